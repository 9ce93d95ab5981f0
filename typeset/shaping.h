#pragma once

#include "typeset/type_settings.h"
#include <cstdint>

#include <hb.h>
#include <vector>

namespace typeset {

class OpenFace;

// A glyph of the face, placed on the line in device pixels from its start.
struct PlacedGlyph {
    unsigned index;
    double x;
    double y;
    // How far it moves the pen, in device pixels.
    double advance;
};

// The script each character of `text` is shaped in: marks, digits and punctuation
// take the script of the letters before them, or else after them; Common for text
// without letters.
std::vector<hb_script_t> runScripts(const std::vector<uint32_t> &text);

// Lays `text` out on one left-to-right line in `face` until `width` device
// pixels are filled, in visual order; returns the pen position reached.
// The features the settings turn on or off, as HarfBuzz takes them, each over the
// whole text.
std::vector<hb_feature_t> shapingFeatures(const TypeSettings &settings);

// `features` go to HarfBuzz as they are, over the whole text.
double shape(OpenFace &face, const std::vector<uint32_t> &text, double width,
             std::vector<PlacedGlyph> &glyphs, const std::vector<hb_feature_t> &features = {});

} // namespace typeset
