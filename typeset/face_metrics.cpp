#include "typeset/open_face.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <algorithm>

namespace typeset {

namespace {

bool hasTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
}

// The face's own x-height when its OS/2 table gives one, else the top of its 'x',
// else half the ascent, as for a face with no Latin letters.
double xHeightOf(FT_Face face, double pixelSize, double bitmapScale, double ascent)
{
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->version >= 2 && os2->sxHeight > 0 &&
        face->units_per_EM > 0)
        return os2->sxHeight * pixelSize / face->units_per_EM;
    const FT_UInt x = FT_Get_Char_Index(face, 'x');
    if (x != 0 && FT_Load_Glyph(face, x, FT_LOAD_NO_HINTING) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_CBox(&slot->outline, &box);
            if (box.yMax > 0)
                return box.yMax / 64.0;
        } else if (slot->format == FT_GLYPH_FORMAT_BITMAP && slot->bitmap_top > 0) {
            return slot->bitmap_top * bitmapScale;
        }
    }
    return ascent / 2;
}

} // namespace

// The ascent, underline and emboldening that Qt would take for this face.
void OpenFace::measure(double pixelSize)
{
    const FT_Size_Metrics &metrics = face_->size->metrics;
    ascent_ = metrics.ascender / 64.0 * bitmapScale_;
    const bool bitmaps =
        hasTable(face_, TTAG_EBLC) || hasTable(face_, TTAG_CBLC) || hasTable(face_, TTAG_sbix);
    if (FT_IS_SFNT(face_) && !bitmaps && face_->units_per_EM > 0) {
        // Like Qt: the OS/2 table's ascent when it has one, else the horizontal header's.
        const double scale = pixelSize / face_->units_per_EM;
        const auto *hhea =
            static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
        const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        if (hhea)
            ascent_ = hhea->Ascender * scale;
        if (os2 && os2->version != 0xFFFF) {
            if (os2->fsSelection & (1 << 7))
                ascent_ = os2->sTypoAscender * scale;
            else if (os2->usWinAscent != 0 || os2->usWinDescent != 0)
                ascent_ = os2->usWinAscent * scale;
        }
    }
    if (FT_IS_SCALABLE(face_)) {
        underlineThickness_ = FT_MulFix(face_->underline_thickness, metrics.y_scale) / 64.0;
        underlinePosition_ =
            -FT_MulFix(face_->underline_position, metrics.y_scale) / 64.0 - underlineThickness_ / 2;
    } else {
        // Bitmap faces give no underline: Qt's rule of thumb, so such rows look as they did.
        const int score = int(400 * pixelSize);
        int thickness = score / 7000;
        if (thickness < 2 && score >= 1050)
            thickness = 2;
        underlineThickness_ = std::max(1, thickness);
        underlinePosition_ = (underlineThickness_ * 2 + 3) / 6;
    }
    underlineThickness_ = std::max(1.0, underlineThickness_);
    xHeight_ = xHeightOf(face_, pixelSize, bitmapScale_, ascent_);
    // FreeType's emboldening widens each advance by this much.
    if (embolden_ && FT_IS_SCALABLE(face_))
        emboldenAdvance_ = FT_MulFix(face_->units_per_EM, metrics.y_scale) / 24 / 64.0;
}

} // namespace typeset
