#include "typeset/glyph_drawing.h"

#include "typeset/open_face.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace typeset {

void drawGlyphs(QImage &line, OpenFace &face, const std::vector<PlacedGlyph> &glyphs,
                double baseline, const QColor &color, double underlineWidth)
{
    face.fitToLine(line.size());
    QPainter painter(&line);
    // Coverage goes down as black of its opacity and takes the colour in one fill;
    // colour glyphs keep their own and go over it.
    std::vector<std::pair<QPoint, QImage>> coloured;
    for (const PlacedGlyph &placed : glyphs) {
        if (placed.x > line.width())
            continue;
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
        const QPoint at(x + glyph.left, int(baseline - std::lround(placed.y)) - glyph.top);
        if (glyph.coloured)
            coloured.emplace_back(at, glyph.image);
        else
            painter.drawImage(at, glyph.image);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(line.rect(), color);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const auto &[at, image] : coloured)
        painter.drawImage(at, image);
    if (underlineWidth > 0) {
        const int top = int(baseline + std::ceil(face.underlinePosition()));
        const int thickness = std::max(1, int(std::lround(face.underlineThickness())));
        const int width = int(std::floor(std::min<double>(underlineWidth, line.width())));
        painter.fillRect(QRect(0, top, width, thickness), color);
    }
}

} // namespace typeset
