#pragma once

#include "typeset/face_choice.h"
#include "typeset/face_design.h"
#include "typeset/face_stream.h"
#include "typeset/glyph_image.h"

#include FT_SIZES_H

#include <QCache>
#include <QSize>
#include <hb.h>
#include <memory>
#include <optional>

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

// A face file open once at one instance of its axes: FreeType's face and
// HarfBuzz's tables, shared by every size drawn from it. A CJK face's tables
// cost 2.6 MiB; a size of it costs only its metrics and glyphs.
class FaceFile {
public:
    // Null when the file does not open as a face, or not at those coordinates.
    static std::shared_ptr<FaceFile> open(FT_Library library, const FaceChoice &choice,
                                          const Instance &instance = {});
    ~FaceFile();
    FaceFile(const FaceFile &) = delete;
    FaceFile &operator=(const FaceFile &) = delete;

    // False once the file has been rewritten, truncated or removed since it was opened.
    bool unchanged() const { return file_.unchanged(); }
    off_t bytes() const { return file_.size(); }
    FT_Face face() const { return face_; }
    hb_face_t *tables() const { return tables_; }
    // Moves the face to other coordinates, for every size drawn from it.
    bool setCoordinates(const Instance &instance);

private:
    FaceFile() = default;
    FaceStream file_;
    FT_Face face_ = nullptr;
    hb_face_t *tables_ = nullptr;
};

// One face file drawn at one pixel size, with the glyphs drawn from it lately.
class OpenFace {
public:
    // Glyph images kept, least recently used dropped first; an image larger than
    // kBytesPerGlyph counts as several, so one face keeps a few megabytes at most.
    static constexpr int kGlyphsKept = 1024;
    static constexpr int kBytesPerGlyph = 8192;
    // A glyph taller than this many lines, or wider than the line, is not drawn.
    static constexpr int kLinesTallest = 8;
    // Strike bitmaps with more pixels are not decoded: FreeType takes about 85 ns a
    // pixel for a PNG here, so 5 ms for this, 85 ms for a 1024-pixel square.
    static constexpr int kBitmapPixelsMost = 256 * 256;
    // An outline of more points than this and than its box has pixels is not drawn:
    // 32,000 points in a 16-pixel em took 40 ms, thirty ordinary rows.
    static constexpr long kPointsMost = 4096;
    // COLR layers drawn for one glyph at most.
    static constexpr int kLayersMost = 256;

    static std::unique_ptr<OpenFace> open(FT_Library library, const FaceChoice &choice,
                                          double pixelSize, const Instance &instance = {});
    // A size of a file already open, sharing its face and tables.
    static std::unique_ptr<OpenFace> open(std::shared_ptr<FaceFile> file, const FaceChoice &choice,
                                          double pixelSize);
    ~OpenFace();
    OpenFace(const OpenFace &) = delete;
    OpenFace &operator=(const OpenFace &) = delete;

    // Moves the face to another instance of its axes, as if opened there: the
    // glyphs kept go. False, and the face unfit to draw, when FreeType refuses.
    // The file moves for every size drawn from it.
    bool setInstance(const Instance &instance, double pixelSize);

    // False once the file has been rewritten, truncated or removed since it was opened.
    bool unchanged() const { return file_->unchanged(); }
    const std::shared_ptr<FaceFile> &file() const { return file_; }
    // The face and the shaper at this size: FreeType's face draws at whichever
    // of its sizes was made current last, so each use makes this one current.
    FT_Face face() const
    {
        FT_Activate_Size(size_);
        return face_;
    }
    hb_font_t *shaper() const
    {
        FT_Activate_Size(size_);
        return hb_;
    }
    // From HarfBuzz's units to device pixels.
    double unitScale() const { return unitScale_; }
    double ascent() const { return ascent_; }
    double underlinePosition() const { return underlinePosition_; }
    double underlineThickness() const { return underlineThickness_; }
    // The height of a lower-case letter, in device pixels.
    double xHeight() const { return xHeight_; }
    // What synthetic bold adds to each advance, in device pixels.
    double emboldenAdvance() const { return emboldenAdvance_; }
    // Whether glyphs go at fractional pixel positions; `subpixel` counts quarters.
    bool fractionalPositions() const { return fractional_; }

    // Glyphs are drawn on lines of this size, so only that much of each is made;
    // a new size lets the kept images go.
    void fitToLine(QSize line);
    // A copy, sharing the image: the entry it came from may go on the next call.
    // Empty when the glyph cannot be drawn or would be too large to.
    GlyphImage glyph(unsigned index, int subpixel);
    int glyphsKept() const { return int(glyphs_.size()); }
    // Its axes, from FreeType's variation data, and its features under each
    // script, as HarfBuzz selects them from the GSUB and GPOS tables to shape.
    FaceDesign design() const;
    // Whether the face's own missing-glyph mark draws no ink at all; decided on
    // first use and kept for as long as the face is open.
    bool missingMarkBlank();

private:
    OpenFace() = default;
    // Whether loading failed in the face's own hinting program.
    static bool hintingFailed(FT_Error error);
    bool load(std::shared_ptr<FaceFile> file, const FaceChoice &choice, double pixelSize);
    bool setSize(double pixelSize);
    void settle(const FaceChoice &choice);
    bool makeShaper();
    void measure(double pixelSize);
    GlyphImage render(unsigned index, int subpixel);
    // In whole pixels from the pen position, y upwards.
    struct PixelBox {
        long left = 0;
        long bottom = 0;
        long right = 0;
        long top = 0;
    };
    FT_Error loadGlyph(unsigned index, FT_Int32 flags);
    bool bitmapTooLarge(unsigned index);
    std::optional<PixelBox> layerBox(unsigned index);
    bool tooLarge(const PixelBox &box) const;
    PixelBox reach() const;
    GlyphImage renderClipped(const PixelBox &box, FT_Render_Mode mode);

    std::shared_ptr<FaceFile> file_;
    FT_Face face_ = nullptr;
    FT_Size size_ = nullptr;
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
    double xHeight_ = 0;
    double emboldenAdvance_ = 0;
    std::optional<bool> missingMarkBlank_;
    QSize line_;
    QCache<unsigned, GlyphImage> glyphs_{kGlyphsKept};
};

} // namespace typeset
