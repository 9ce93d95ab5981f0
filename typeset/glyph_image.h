#pragma once

#include <QImage>

namespace typeset {

// A glyph as drawn: coverage as black of that opacity, or colour, both
// premultiplied ARGB32, placed from the pen position, y upwards as FreeType counts.
struct GlyphImage {
    QImage image;
    int left = 0;
    int top = 0;
    bool coloured = false;
};

} // namespace typeset
