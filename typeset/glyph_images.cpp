#include "typeset/open_face.h"

#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace typeset {

namespace {

// FreeType's bitmap as premultiplied ARGB32: coverage as black of that opacity,
// ready for QPainter to lay over the line.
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

} // namespace

// Loads, fakes what the face lacks, and renders one glyph; an empty image when
// FreeType cannot.
GlyphImage OpenFace::render(unsigned index, int subpixel)
{
    GlyphImage glyph;
    if (FT_Load_Glyph(face_, index, loadFlags_) != 0)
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
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, renderMode_) != 0)
        return glyph;
    glyph.coloured = slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    glyph.image = imageOf(slot->bitmap);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    if (bitmapScale_ != 1 && !glyph.image.isNull()) {
        const int width = std::max(1, int(std::lround(glyph.image.width() * bitmapScale_)));
        const int height = std::max(1, int(std::lround(glyph.image.height() * bitmapScale_)));
        glyph.image =
            glyph.image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        glyph.left = int(std::lround(glyph.left * bitmapScale_));
        glyph.top = int(std::lround(glyph.top * bitmapScale_));
    }
    return glyph;
}

} // namespace typeset
