#pragma once

#include "typeset/face_choice.h"
#include "typeset/face_stream.h"
#include "typeset/glyph_image.h"

#include <QCache>
#include <hb.h>
#include <memory>

namespace typeset {

// FreeType's library handle, owned here.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary &) = delete;
    FreeTypeLibrary &operator=(const FreeTypeLibrary &) = delete;
    // Null when FreeType would not start.
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// One face file open at one pixel size, with the glyphs drawn from it lately.
class OpenFace {
public:
    // Glyph images kept, least recently used dropped first.
    static constexpr int kGlyphsKept = 1024;

    static std::unique_ptr<OpenFace> open(FT_Library library, const FaceChoice &choice,
                                          double pixelSize);
    ~OpenFace();
    OpenFace(const OpenFace &) = delete;
    OpenFace &operator=(const OpenFace &) = delete;

    // False once the file has been rewritten, truncated or removed since it was opened.
    bool unchanged() const { return file_.unchanged(); }
    FT_Face face() const { return face_; }
    hb_font_t *shaper() const { return hb_; }
    FT_Int32 loadFlags() const { return loadFlags_; }
    // From HarfBuzz's units to device pixels.
    double unitScale() const { return unitScale_; }
    double ascent() const { return ascent_; }
    double underlinePosition() const { return underlinePosition_; }
    double underlineThickness() const { return underlineThickness_; }
    // What synthetic bold adds to each advance, in device pixels.
    double emboldenAdvance() const { return emboldenAdvance_; }
    // Whether glyphs go at fractional pixel positions; `subpixel` counts quarters.
    bool fractionalPositions() const { return fractional_; }

    // A copy, sharing the image: the entry it came from may go on the next call.
    GlyphImage glyph(unsigned index, int subpixel);
    int glyphsKept() const { return int(glyphs_.size()); }

private:
    OpenFace() = default;
    bool load(FT_Library library, const FaceChoice &choice, double pixelSize);
    bool setSize(double pixelSize);
    void settle(const FaceChoice &choice);
    bool makeShaper();
    void measure(double pixelSize);
    GlyphImage render(unsigned index, int subpixel);

    FaceStream file_;
    FT_Face face_ = nullptr;
    hb_font_t *hb_ = nullptr;
    FT_Int32 loadFlags_ = 0;
    FT_Render_Mode renderMode_ = FT_RENDER_MODE_NORMAL;
    bool embolden_ = false;
    bool oblique_ = false;
    bool transformed_ = false;
    FT_Matrix matrix_ = {};
    bool fractional_ = false;
    double bitmapScale_ = 1;
    double unitScale_ = 1.0 / 64;
    double ascent_ = 0;
    double underlinePosition_ = 1;
    double underlineThickness_ = 1;
    double emboldenAdvance_ = 0;
    QCache<unsigned, GlyphImage> glyphs_{kGlyphsKept};
};

} // namespace typeset
