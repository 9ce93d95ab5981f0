#include "typeset/open_face.h"

#include FT_BITMAP_H
#include FT_COLOR_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

namespace typeset {

namespace {

// FreeType's bitmap as premultiplied ARGB32: coverage as black of that opacity,
// the one form the line blends.
QImage imageOf(const FT_Bitmap &bitmap)
{
    const int width = int(bitmap.width);
    const int height = int(bitmap.rows);
    if (width <= 0 || height <= 0 || !bitmap.buffer)
        return {};
    const bool colour = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    if (!colour && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY &&
        bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const unsigned char *row =
            bitmap.pitch >= 0
                ? bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch
                : bitmap.buffer + std::ptrdiff_t(height - 1 - y) * -std::ptrdiff_t(bitmap.pitch);
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (colour) {
            for (int x = 0; x < width; ++x)
                pixels[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int levels = std::max<int>(bitmap.num_grays - 1, 1);
            for (int x = 0; x < width; ++x)
                pixels[x] = qRgba(0, 0, 0, row[x] * 255 / levels);
        } else {
            for (int x = 0; x < width; ++x)
                pixels[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? qRgba(0, 0, 0, 255) : 0;
        }
    }
    return image;
}

// A colour strike scaled to `width` by `height`, read where FreeType decoded it:
// its premultiplied BGRA is Qt's ARGB32 on a little-endian machine, so only the
// scaled image is ever made.
QImage scaledImageOf(const FT_Bitmap &bitmap, int width, int height)
{
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA ||
        bitmap.pitch <= 0 || !bitmap.buffer) {
        const QImage image = imageOf(bitmap);
        return image.isNull()
                   ? image
                   : image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QImage decoded(static_cast<const uchar *>(bitmap.buffer), int(bitmap.width),
                         int(bitmap.rows), bitmap.pitch, QImage::Format_ARGB32_Premultiplied);
    return decoded.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(pixels[x]) != 0)
                return true;
    }
    return false;
}

long clampedPixels(double pixels)
{
    return long(std::clamp(pixels, -double(1 << 24), double(1 << 24)));
}

} // namespace

bool OpenFace::hintingFailed(FT_Error error)
{
    // The TrueType interpreter's own errors, Invalid_Opcode to Too_Many_Instruction_Defs.
    const int base = FT_ERROR_BASE(error);
    return base >= 0x80 && base <= 0x8D;
}

// Hinting that fails stops every glyph of a face with a broken font program, so
// such glyphs are tried unhinted and then with the autohinter.
FT_Error OpenFace::loadGlyph(unsigned index, FT_Int32 flags)
{
    FT_Error error = FT_Load_Glyph(face_, index, flags);
    if (!hintingFailed(error))
        return error;
    error = FT_Load_Glyph(face_, index, (flags & ~FT_LOAD_FORCE_AUTOHINT) | FT_LOAD_NO_HINTING);
    if (error == 0)
        return error;
    return FT_Load_Glyph(face_, index, (flags & ~FT_LOAD_NO_HINTING) | FT_LOAD_FORCE_AUTOHINT);
}

// What of a glyph a line can show wherever the pen is on it, with a line's room
// above and below for marks placed off the baseline.
OpenFace::PixelBox OpenFace::reach() const
{
    const long baseline = std::lround(ascent_);
    return {-line_.width(), baseline - 2 * line_.height(), line_.width(),
            baseline + line_.height()};
}

bool OpenFace::tooLarge(const PixelBox &box) const
{
    return box.right - box.left > line_.width() ||
           box.top - box.bottom > long(kLinesTallest) * line_.height();
}

// Decoding a strike bitmap costs its full size whatever it is scaled to, so its
// size is read from the header first.
bool OpenFace::bitmapTooLarge(unsigned index)
{
    if (!FT_HAS_FIXED_SIZES(face_) || (loadFlags_ & FT_LOAD_NO_BITMAP))
        return false;
    if (FT_Load_Glyph(face_, index, loadFlags_ | FT_LOAD_BITMAP_METRICS_ONLY) != 0)
        return false;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP)
        return false;
    const double width = slot->bitmap.width, rows = slot->bitmap.rows;
    if (width * rows > kBitmapPixelsMost)
        return true;
    const long left = clampedPixels(slot->bitmap_left * bitmapScale_);
    const long top = clampedPixels(slot->bitmap_top * bitmapScale_);
    return tooLarge({left, top - clampedPixels(rows * bitmapScale_),
                     left + clampedPixels(width * bitmapScale_), top});
}

// FreeType draws a COLR glyph's layers itself, each as large as its outline; this
// is the box they cover together, too large when there are too many of them.
std::optional<OpenFace::PixelBox> OpenFace::layerBox(unsigned index)
{
    if (!(loadFlags_ & FT_LOAD_COLOR))
        return std::nullopt;
    FT_LayerIterator iterator = {};
    FT_UInt layer = 0, colour = 0;
    int layers = 0;
    FT_BBox all = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    while (FT_Get_Color_Glyph_Layer(face_, index, &layer, &colour, &iterator)) {
        if (++layers > kLayersMost)
            return PixelBox{LONG_MIN / 2, LONG_MIN / 2, LONG_MAX / 2, LONG_MAX / 2};
        if (loadGlyph(layer, loadFlags_ & ~FT_LOAD_COLOR) != 0 ||
            face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        FT_BBox box;
        FT_Outline_Get_CBox(&face_->glyph->outline, &box);
        all = {std::min(all.xMin, box.xMin), std::min(all.yMin, box.yMin),
               std::max(all.xMax, box.xMax), std::max(all.yMax, box.yMax)};
    }
    if (layers == 0)
        return std::nullopt;
    if (all.xMin > all.xMax)
        return PixelBox{};
    return PixelBox{
        clampedPixels(std::floor(all.xMin / 64.0)), clampedPixels(std::floor(all.yMin / 64.0)),
        clampedPixels(std::ceil(all.xMax / 64.0)), clampedPixels(std::ceil(all.yMax / 64.0))};
}

// Renders only the part of the loaded outline inside `reach()`, into a bitmap of
// that part's size.
GlyphImage OpenFace::renderClipped(const PixelBox &box, FT_Render_Mode mode)
{
    GlyphImage glyph;
    const PixelBox limit = reach();
    const PixelBox part{std::max(box.left, limit.left), std::max(box.bottom, limit.bottom),
                        std::min(box.right, limit.right), std::min(box.top, limit.top)};
    if (part.right <= part.left || part.top <= part.bottom)
        return glyph;
    const bool mono = mode == FT_RENDER_MODE_MONO;
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    bitmap.width = unsigned(part.right - part.left);
    bitmap.rows = unsigned(part.top - part.bottom);
    bitmap.pitch = mono ? int((bitmap.width + 7) / 8) : int(bitmap.width);
    bitmap.pixel_mode = mono ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY;
    bitmap.num_grays = mono ? 2 : 256;
    std::vector<unsigned char> buffer(std::size_t(bitmap.pitch) * bitmap.rows);
    bitmap.buffer = buffer.data();
    FT_Outline *outline = &face_->glyph->outline;
    FT_Outline_Translate(outline, -part.left * 64, -part.bottom * 64);
    if (FT_Outline_Get_Bitmap(face_->glyph->library, outline, &bitmap) != 0)
        return glyph;
    glyph.image = imageOf(bitmap);
    glyph.left = int(part.left);
    glyph.top = int(part.top);
    return glyph;
}

// Loads, fakes what the face lacks, and renders one glyph; an empty image when
// FreeType cannot, or when the glyph would be too large to draw.
GlyphImage OpenFace::render(unsigned index, int subpixel)
{
    GlyphImage glyph;
    if (bitmapTooLarge(index))
        return glyph;
    const std::optional<PixelBox> layers = layerBox(index);
    if (layers && tooLarge(*layers))
        return glyph;
    // FreeType draws each colour layer as the load's target asks and blends them as
    // 8-bit coverage: a mono target reads past each layer's end.
    const FT_Int32 flags =
        layers ? (loadFlags_ & ~FT_LOAD_TARGET_(15)) | FT_LOAD_TARGET_NORMAL : loadFlags_;
    if (loadGlyph(index, flags) != 0)
        return glyph;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden_)
            FT_GlyphSlot_Embolden(slot);
        if (oblique_)
            FT_GlyphSlot_Oblique(slot);
        if (transformed_)
            FT_Outline_Transform(&slot->outline, &matrix_);
        if (subpixel)
            FT_Outline_Translate(&slot->outline, subpixel * 16, 0);
    } else if (slot->format == FT_GLYPH_FORMAT_BITMAP && embolden_ &&
               slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        FT_GlyphSlot_Embolden(slot);
    }
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && !layers) {
        FT_BBox cbox;
        FT_Outline_Get_CBox(&slot->outline, &cbox);
        const PixelBox box{clampedPixels(std::floor(cbox.xMin / 64.0)),
                           clampedPixels(std::floor(cbox.yMin / 64.0)),
                           clampedPixels(std::ceil(cbox.xMax / 64.0)),
                           clampedPixels(std::ceil(cbox.yMax / 64.0))};
        const long points = slot->outline.n_points;
        if (tooLarge(box) ||
            (points > kPointsMost && points > (box.right - box.left) * (box.top - box.bottom)))
            return glyph;
        const PixelBox limit = reach();
        if (box.left < limit.left || box.bottom < limit.bottom || box.right > limit.right ||
            box.top > limit.top)
            return renderClipped(box, renderMode_);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, renderMode_) != 0)
        return glyph;
    glyph.coloured = slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    if (bitmapScale_ == 1) {
        glyph.image = imageOf(slot->bitmap);
        return glyph;
    }
    const int width = std::max(1, int(std::lround(slot->bitmap.width * bitmapScale_)));
    const int height = std::max(1, int(std::lround(slot->bitmap.rows * bitmapScale_)));
    if (slot->bitmap.width > 0 && slot->bitmap.rows > 0)
        glyph.image = scaledImageOf(slot->bitmap, width, height);
    glyph.left = int(std::lround(glyph.left * bitmapScale_));
    glyph.top = int(std::lround(glyph.top * bitmapScale_));
    return glyph;
}

// An empty outline, a bitmap of no size and one of clear pixels all leave a
// missing character invisible; the mark is drawn once here to tell.
bool OpenFace::missingMarkBlank()
{
    if (!missingMarkBlank_)
        missingMarkBlank_ = !hasInk(glyph(0, 0).image);
    return *missingMarkBlank_;
}

} // namespace typeset
