#include "typeset/open_face.h"

#include FT_ADVANCES_H
#include FT_MULTIPLE_MASTERS_H
#include FT_TRUETYPE_TABLES_H
#include <algorithm>
#include <cmath>
#include <cstring>
#include <hb-ft.h>
#include <hb-ot.h>

namespace typeset {

FreeTypeLibrary::FreeTypeLibrary()
{
    if (FT_Init_FreeType(&library_) != 0)
        library_ = nullptr;
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (library_)
        FT_Done_FreeType(library_);
}

namespace {

// The strike to draw a bitmap face from: for colour the smallest at least as large
// (it is scaled down), otherwise the nearest.
int chooseStrike(FT_Face face, double pixelSize, bool colour)
{
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const double size = face->available_sizes[i].y_ppem / 64.0;
        const double bestSize = face->available_sizes[best].y_ppem / 64.0;
        if (colour) {
            if ((bestSize < pixelSize && size > bestSize) || (size >= pixelSize && size < bestSize))
                best = i;
        } else if (std::abs(size - pixelSize) < std::abs(bestSize - pixelSize)) {
            best = i;
        }
    }
    return best;
}

// Qt takes a glyph's design advance cut down to 1/64 pixel, where HarfBuzz's
// FreeType functions round it; over a line that moves glyphs by a quarter pixel.
hb_position_t designAdvance(hb_font_t *, void *face, hb_codepoint_t glyph, void *)
{
    FT_Fixed advance = 0;
    if (FT_Get_Advance(static_cast<FT_Face>(face), glyph, FT_LOAD_NO_HINTING, &advance) != 0)
        return 0;
    return hb_position_t(advance >> 10);
}

hb_font_funcs_t *designAdvanceFuncs()
{
    static hb_font_funcs_t *funcs = [] {
        hb_font_funcs_t *made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, designAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

// Tags read a page at a time up to `most`: a hostile table may list them by the
// thousand, and no face needs more than a few pages.
template <typename Read> std::vector<hb_tag_t> readTags(unsigned most, Read read)
{
    std::vector<hb_tag_t> tags;
    hb_tag_t page[64];
    for (unsigned start = 0; start < most;) {
        unsigned count = std::size(page);
        read(start, &count, page);
        tags.insert(tags.end(), page, page + count);
        if (count < std::size(page))
            break;
        start += count;
    }
    return tags;
}

// The features of `table` with lookups, under each script it lists and under DFLT
// for those it does not, in the language system HarfBuzz selects there for the
// language it shapes in, as hb-ot-map does.
FaceAbilities::Layout readLayout(hb_face_t *face, hb_tag_t table)
{
    constexpr unsigned kScriptsMost = 256;
    constexpr unsigned kFeaturesMost = 1024;
    hb_tag_t languages[HB_OT_MAX_TAGS_PER_LANGUAGE];
    unsigned languageCount = std::size(languages);
    hb_ot_tags_from_script_and_language(HB_SCRIPT_UNKNOWN, hb_language_get_default(), nullptr,
                                        nullptr, &languageCount, languages);

    FaceAbilities::Layout layout;
    const auto readUnder = [&](unsigned script, Tag named) {
        unsigned language = HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX;
        hb_ot_layout_script_select_language(face, table, script, languageCount, languages,
                                            &language);
        std::vector<hb_tag_t> tags =
            readTags(kFeaturesMost, [&](unsigned start, unsigned *count, hb_tag_t *page) {
                hb_ot_layout_language_get_feature_tags(face, table, script, language, start, count,
                                                       page);
            });
        std::sort(tags.begin(), tags.end());
        tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
        for (const hb_tag_t tag : tags) {
            unsigned feature = 0;
            unsigned none = 0;
            if (hb_ot_layout_language_find_feature(face, table, script, language, tag, &feature) &&
                hb_ot_layout_feature_get_lookups(face, table, feature, 0, &none, nullptr) > 0)
                layout.features.push_back({Tag(tag), named});
        }
    };
    layout.scripts = readTags(kScriptsMost, [&](unsigned start, unsigned *count, hb_tag_t *page) {
        hb_ot_layout_table_get_script_tags(face, table, start, count, page);
    });
    for (unsigned i = 0; i < layout.scripts.size(); ++i)
        readUnder(i, layout.scripts[i]);
    // With no tag of the text's script listed, HarfBuzz takes DFLT, dflt or latn.
    unsigned fallback = HB_OT_LAYOUT_NO_SCRIPT_INDEX;
    hb_tag_t chosen = HB_TAG_NONE;
    hb_ot_layout_table_select_script(face, table, 0, nullptr, &fallback, &chosen);
    if (fallback != HB_OT_LAYOUT_NO_SCRIPT_INDEX)
        readUnder(fallback, kDefaultScript);
    std::sort(layout.scripts.begin(), layout.scripts.end());
    std::sort(layout.features.begin(), layout.features.end());
    layout.features.erase(std::unique(layout.features.begin(), layout.features.end()),
                          layout.features.end());
    return layout;
}

} // namespace

std::shared_ptr<FaceFile> FaceFile::open(FT_Library library, const FaceChoice &choice,
                                         const Instance &instance)
{
    std::shared_ptr<FaceFile> file(new FaceFile);
    if (!file->file_.open(choice.file.constData()))
        return nullptr;
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = file->file_.stream();
    if (FT_Open_Face(library, &args, choice.index, &file->face_) != 0) {
        file->face_ = nullptr;
        return nullptr;
    }
    // Before any size, so that the metrics are the instance's.
    if (!instance.isEmpty() && !file->setCoordinates(instance))
        return nullptr;
    file->tables_ = hb_ft_face_create_referenced(file->face_);
    return file;
}

FaceFile::~FaceFile()
{
    // HarfBuzz's tables hold a reference on the FreeType face; both go before the file.
    if (tables_)
        hb_face_destroy(tables_);
    if (face_)
        FT_Done_Face(face_);
}

bool FaceFile::setCoordinates(const Instance &instance)
{
    std::vector<FT_Fixed> coords(std::size_t(instance.size()) / sizeof(int32_t));
    for (std::size_t i = 0; i < coords.size(); ++i) {
        int32_t value;
        std::memcpy(&value, instance.constData() + i * sizeof(value), sizeof(value));
        coords[i] = value;
    }
    return FT_Set_Var_Design_Coordinates(face_, FT_UInt(coords.size()), coords.data()) == 0;
}

std::unique_ptr<OpenFace> OpenFace::open(FT_Library library, const FaceChoice &choice,
                                         double pixelSize, const Instance &instance)
{
    std::shared_ptr<FaceFile> file = FaceFile::open(library, choice, instance);
    if (!file)
        return nullptr;
    return open(std::move(file), choice, pixelSize);
}

std::unique_ptr<OpenFace> OpenFace::open(std::shared_ptr<FaceFile> file, const FaceChoice &choice,
                                         double pixelSize)
{
    std::unique_ptr<OpenFace> face(new OpenFace);
    if (!file || !face->load(std::move(file), choice, pixelSize))
        return nullptr;
    return face;
}

bool OpenFace::load(std::shared_ptr<FaceFile> file, const FaceChoice &choice, double pixelSize)
{
    file_ = std::move(file);
    face_ = file_->face();
    if (FT_New_Size(face_, &size_) != 0) {
        size_ = nullptr;
        return false;
    }
    FT_Activate_Size(size_);
    if (!setSize(pixelSize))
        return false;
    settle(choice);
    if (!makeShaper())
        return false;
    unitScale_ = bitmapScale_ / 64.0;
    measure(pixelSize);
    // Until told the line, one as wide as a long sample and two ems tall.
    line_ = QSize(int(std::ceil(64 * pixelSize)), int(std::ceil(2 * pixelSize)));
    return true;
}

bool OpenFace::setInstance(const Instance &instance, double pixelSize)
{
    glyphs_.clear();
    missingMarkBlank_.reset();
    if (hb_) {
        hb_font_destroy(hb_);
        hb_ = nullptr;
    }
    FT_Activate_Size(size_);
    if (!file_->setCoordinates(instance) || !setSize(pixelSize) || !makeShaper())
        return false;
    measure(pixelSize);
    return true;
}

bool OpenFace::setSize(double pixelSize)
{
    if (FT_IS_SCALABLE(face_))
        return FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72) == 0;
    if (face_->num_fixed_sizes <= 0)
        return false;
    const bool colour = FT_HAS_COLOR(face_);
    const int strike = chooseStrike(face_, pixelSize, colour);
    if (FT_Select_Size(face_, strike) != 0)
        return false;
    // Colour strikes are scaled so that their bitmaps are as tall as the size asked
    // for, as Qt does; plain bitmaps keep their own size.
    if (colour && face_->available_sizes[strike].height > 0)
        bitmapScale_ = pixelSize / face_->available_sizes[strike].height;
    return true;
}

// How glyphs are loaded and rendered, as fontconfig's settings for the face ask.
void OpenFace::settle(const FaceChoice &choice)
{
    const FaceRendering &r = choice.rendering;
    loadFlags_ = FT_LOAD_DEFAULT;
    if (!r.embeddedBitmap)
        loadFlags_ |= FT_LOAD_NO_BITMAP;
    // Hinting the first glyph of a face whose glyphs may have 32,000 points took
    // 35 ms, against 0.2 ms unhinted; such glyphs are refused when drawn anyway.
    const auto *maxp = static_cast<const TT_MaxProfile *>(FT_Get_Sfnt_Table(face_, FT_SFNT_MAXP));
    const bool manyPoints = maxp && maxp->maxPoints > kPointsMost;
    if (r.hinting == FaceRendering::Hinting::None || manyPoints)
        loadFlags_ |= FT_LOAD_NO_HINTING;
    else if (!r.antialias)
        loadFlags_ |= FT_LOAD_TARGET_MONO;
    else if (r.hinting == FaceRendering::Hinting::Slight)
        loadFlags_ |= FT_LOAD_TARGET_LIGHT;
    else
        loadFlags_ |= FT_LOAD_TARGET_NORMAL;
    if (r.autohint)
        loadFlags_ |= FT_LOAD_FORCE_AUTOHINT;
    if (FT_HAS_COLOR(face_))
        loadFlags_ |= FT_LOAD_COLOR;
    renderMode_ = r.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    embolden_ = r.embolden || choice.syntheticBold;
    oblique_ = choice.syntheticItalic;
    transformed_ = r.transformed();
    const double *m = r.matrix;
    matrix_ = {FT_Fixed(m[0] * 65536), FT_Fixed(m[1] * 65536), FT_Fixed(m[2] * 65536),
               FT_Fixed(m[3] * 65536)};
    fractional_ = FT_IS_SCALABLE(face_) && (r.hinting == FaceRendering::Hinting::None ||
                                            r.hinting == FaceRendering::Hinting::Slight);
}

bool OpenFace::makeShaper()
{
    // HarfBuzz's FreeType font reads the face at this size; the file's own
    // tables take the place of the copy it would read for itself.
    hb_ = hb_ft_font_create_referenced(face_);
    if (!hb_)
        return false;
    hb_font_set_face(hb_, file_->tables());
    hb_ft_font_changed(hb_);
    // When the face's own hinting program fails, HarfBuzz would take every advance
    // as zero; glyphs are then drawn unhinted too (see loadGlyph).
    FT_Int32 shaperFlags = loadFlags_;
    const FT_Int32 probe = (loadFlags_ & ~FT_LOAD_COLOR) | FT_LOAD_NO_BITMAP;
    const FT_Error error = FT_IS_SCALABLE(face_) ? FT_Load_Glyph(face_, 0, probe) : 0;
    if (hintingFailed(error))
        shaperFlags = (loadFlags_ & ~FT_LOAD_FORCE_AUTOHINT) | FT_LOAD_NO_HINTING;
    // Advances of strike glyphs come from their headers: decoding a 4096-pixel
    // PNG for each letter took 20 s a row.
    hb_ft_font_set_load_flags(hb_, shaperFlags | FT_LOAD_BITMAP_METRICS_ONLY);
    if (fractional_) {
        hb_font_t *designed = hb_font_create_sub_font(hb_);
        hb_font_set_funcs(designed, designAdvanceFuncs(), face_, nullptr);
        hb_font_destroy(hb_);
        hb_ = designed;
    }
    return true;
}

FaceDesign OpenFace::design() const
{
    FT_Activate_Size(size_);
    FaceDesign design;
    FT_MM_Var *variations = nullptr;
    if (FT_HAS_MULTIPLE_MASTERS(face_) && FT_Get_MM_Var(face_, &variations) == 0) {
        std::vector<FT_Fixed> coords(variations->num_axis);
        const bool read =
            FT_Get_Var_Design_Coordinates(face_, variations->num_axis, coords.data()) == 0;
        for (FT_UInt i = 0; i < variations->num_axis; ++i) {
            const FT_Var_Axis &axis = variations->axis[i];
            design.axes.push_back({Tag(axis.tag), axis.minimum / 65536.0, axis.def / 65536.0,
                                   axis.maximum / 65536.0});
            design.opened.push_back(read ? coords[i] / 65536.0 : axis.def / 65536.0);
            design.abilities.axes.push_back(Tag(axis.tag));
        }
        FT_Done_MM_Var(face_->glyph->library, variations);
    }
    hb_face_t *face = hb_font_get_face(hb_);
    design.abilities.substitution = readLayout(face, HB_OT_TAG_GSUB);
    design.abilities.positioning = readLayout(face, HB_OT_TAG_GPOS);
    std::sort(design.abilities.axes.begin(), design.abilities.axes.end());
    design.abilities.axes.erase(
        std::unique(design.abilities.axes.begin(), design.abilities.axes.end()),
        design.abilities.axes.end());
    return design;
}

Instance instanceFor(const FaceDesign &design, const TypeSettings &settings, double pointSize)
{
    if (design.axes.empty() || (settings.axes.empty() && !settings.opticalSizeFollows))
        return {};
    std::vector<double> coords = design.opened;
    bool moved = false;
    for (std::size_t i = 0; i < design.axes.size(); ++i) {
        const FaceDesign::AxisRange &axis = design.axes[i];
        std::optional<double> wanted;
        const auto set =
            std::lower_bound(settings.axes.begin(), settings.axes.end(), axis.tag,
                             [](const TypeSettings::Axis &a, Tag tag) { return a.tag < tag; });
        if (set != settings.axes.end() && set->tag == axis.tag)
            wanted = set->value;
        else if (axis.tag == makeTag("opsz") && settings.opticalSizeFollows)
            wanted = pointSize;
        // A broken face may give its range upside down; then it has none to set.
        if (!wanted || !(axis.minimum <= axis.maximum) || !std::isfinite(*wanted))
            continue;
        const double value = std::clamp(*wanted, axis.minimum, axis.maximum);
        if (std::lround(value * 65536) != std::lround(coords[i] * 65536)) {
            coords[i] = value;
            moved = true;
        }
    }
    if (!moved)
        return {};
    Instance instance;
    for (const double value : coords) {
        const auto fixed = int32_t(std::lround(value * 65536));
        instance.append(reinterpret_cast<const char *>(&fixed), sizeof(fixed));
    }
    return instance;
}

OpenFace::~OpenFace()
{
    glyphs_.clear();
    // The HarfBuzz font holds a reference on the FreeType face; both go before the
    // file, which closes with the last size drawn from it.
    if (hb_)
        hb_font_destroy(hb_);
    if (size_)
        FT_Done_Size(size_);
}

void OpenFace::fitToLine(QSize line)
{
    if (line == line_ || line.isEmpty())
        return;
    line_ = line;
    glyphs_.clear();
}

GlyphImage OpenFace::glyph(unsigned index, int subpixel)
{
    const unsigned key = index * 4 + unsigned(subpixel & 3);
    if (const GlyphImage *kept = glyphs_.object(key))
        return *kept;
    FT_Activate_Size(size_);
    auto *made = new GlyphImage(render(index, subpixel));
    const GlyphImage copy = *made;
    const qsizetype bytes = made->image.sizeInBytes();
    glyphs_.insert(key, made, std::max<qsizetype>(1, bytes / kBytesPerGlyph));
    return copy;
}

} // namespace typeset
