#include "typeset/glyph_drawing.h"

#include "typeset/open_face.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace typeset {

namespace {

// Lays coverage, black of some opacity, over `target` in the premultiplied colour `ink`.
void blendCoverage(QImage &target, const QImage &coverage, int left, int top, QRgb ink)
{
    const QRect area = QRect(left, top, coverage.width(), coverage.height()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y - top));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const unsigned a = qAlpha(in[x - left]);
            if (a == 0)
                continue;
            const QRgb src = a == 255 ? ink
                                      : qRgba(qRed(ink) * a / 255, qGreen(ink) * a / 255,
                                              qBlue(ink) * a / 255, qAlpha(ink) * a / 255);
            const unsigned keep = 255 - qAlpha(src);
            const QRgb dst = out[x];
            out[x] =
                qRgba(qRed(src) + qRed(dst) * keep / 255, qGreen(src) + qGreen(dst) * keep / 255,
                      qBlue(src) + qBlue(dst) * keep / 255, qAlpha(src) + qAlpha(dst) * keep / 255);
        }
    }
}

void blendColour(QImage &target, const QImage &colour, int left, int top)
{
    const QRect area = QRect(left, top, colour.width(), colour.height()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(colour.constScanLine(y - top));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb src = in[x - left];
            const unsigned keep = 255 - qAlpha(src);
            const QRgb dst = out[x];
            out[x] =
                qRgba(qRed(src) + qRed(dst) * keep / 255, qGreen(src) + qGreen(dst) * keep / 255,
                      qBlue(src) + qBlue(dst) * keep / 255, qAlpha(src) + qAlpha(dst) * keep / 255);
        }
    }
}

// A one-pixel outline of `width` by `height`, as coverage.
// The outline of `box` where it meets `shown`, the part of the line it falls on.
QImage hollowBox(const QRect &box, const QRect &shown)
{
    QImage outline(shown.size(), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    const QRgb solid = qRgba(0, 0, 0, 255);
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(outline.scanLine(y - shown.top()));
        if (y == box.top() || y == box.bottom()) {
            std::fill(pixels, pixels + shown.width(), solid);
            continue;
        }
        for (const int x : {box.left(), box.right()}) {
            if (x >= shown.left() && x <= shown.right())
                pixels[x - shown.left()] = solid;
        }
    }
    return outline;
}

// Where the face's own mark for a missing character is blank, a box of its x-height
// on the baseline, within the glyph's advance less a gap, and never thinner than half
// as wide as tall so that a mark of no advance still shows. Only the part on the line
// is made: a hostile face's x-height or advance can be far larger than any row.
void drawMissingBox(QImage &line, const OpenFace &face, const PlacedGlyph &placed, int baseline,
                    QRgb ink)
{
    constexpr double kLargest = 1 << 16;
    const int height = std::max(3, int(std::lround(std::clamp(face.xHeight(), 0.0, kLargest))));
    const double advance = std::clamp(placed.advance, 0.0, kLargest);
    const int gap = std::max(1, int(std::lround(advance / 10)));
    const int width = std::max({int(std::lround(advance)) - 2 * gap, (height + 1) / 2, 3});
    const int left = int(std::lround(std::clamp(placed.x, -kLargest, kLargest))) + gap;
    const QRect box(left, baseline - height, width, height);
    const QRect shown = box & line.rect();
    if (!shown.isEmpty())
        blendCoverage(line, hollowBox(box, shown), shown.left(), shown.top(), ink);
}

} // namespace

// Blended here, not through a QPainter on the line: starting a painter for each row
// took a keystroke at 20,000 families from 0.81 ms to 1.1-1.3 ms.
void drawGlyphs(QImage &line, OpenFace &face, const std::vector<PlacedGlyph> &glyphs,
                double baseline, const QColor &color, double underlineWidth)
{
    face.fitToLine(line.size());
    const QRgb ink = color.rgba64().premultiplied().toArgb32();
    for (const PlacedGlyph &placed : glyphs) {
        if (placed.x > line.width())
            continue;
        if (placed.index == 0 && face.missingMarkBlank()) {
            drawMissingBox(line, face, placed, int(baseline - std::lround(placed.y)), ink);
            continue;
        }
        int x = int(std::lround(placed.x));
        int subpixel = 0;
        if (face.fractionalPositions()) {
            // Quarter pixels, rounded down, as Qt's glyph cache places them.
            const double left = std::floor(placed.x);
            x = int(left);
            subpixel = std::clamp(int(std::floor((placed.x - left) * 4)), 0, 3);
        }
        const GlyphImage glyph = face.glyph(placed.index, subpixel);
        if (glyph.image.isNull())
            continue;
        const int gx = x + glyph.left;
        const int gy = int(baseline - std::lround(placed.y)) - glyph.top;
        if (glyph.coloured)
            blendColour(line, glyph.image, gx, gy);
        else
            blendCoverage(line, glyph.image, gx, gy, ink);
    }
    if (underlineWidth > 0) {
        const int top = int(baseline + std::ceil(face.underlinePosition()));
        const int thickness = std::max(1, int(std::lround(face.underlineThickness())));
        QImage bar(int(std::floor(std::min<double>(underlineWidth, line.width()))), thickness,
                   QImage::Format_ARGB32_Premultiplied);
        bar.fill(qRgba(0, 0, 0, 255));
        blendCoverage(line, bar, 0, top, ink);
    }
}

} // namespace typeset
