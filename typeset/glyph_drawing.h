#pragma once

#include "typeset/shaping.h"

#include <QColor>
#include <vector>

class QImage;

namespace typeset {

class OpenFace;

// Draws the placed glyphs of `face` onto the transparent `line` in `color`, with
// their baseline at `baseline`, underlined up to `width` if asked.
void drawGlyphs(QImage &line, OpenFace &face, const std::vector<PlacedGlyph> &glyphs,
                double baseline, const QColor &color, double underlineWidth);

} // namespace typeset
