#pragma once

#include "platform/font_families.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <list>
#include <memory>
#include <sys/types.h>
#include <unordered_map>

namespace platform {

// A glyph as drawn: coverage (Alpha8) or colour (premultiplied ARGB32), placed
// from the pen position, y upwards as FreeType counts.
struct GlyphImage {
    QImage image;
    int left = 0;
    int top = 0;
};

// The part of a face's file read last, kept for the reads that follow it.
struct FileBlock {
    static constexpr unsigned long kAlignment = 4096;
    int fd = -1;
    unsigned long start = 0;
    unsigned long length = 0;
    unsigned char data[16384];
};

// One face file open at one pixel size, read through a descriptor of its own so
// that a file changed on disk shows as read errors rather than a dead mapping.
class OpenFace {
public:
    static std::unique_ptr<OpenFace> open(FT_Library library, const FaceChoice &choice,
                                          double pixelSize);
    ~OpenFace();
    OpenFace(const OpenFace &) = delete;
    OpenFace &operator=(const OpenFace &) = delete;

    // False once the file has been rewritten, truncated or removed since it was opened.
    bool unchanged() const;
    hb_font_t *shaper() const { return hb_; }
    // From HarfBuzz's units to device pixels.
    double unitScale() const { return unitScale_; }
    double ascent() const { return ascent_; }
    double underlinePosition() const { return underlinePosition_; }
    double underlineThickness() const { return underlineThickness_; }
    // What synthetic bold adds to each advance, in device pixels.
    double emboldenAdvance() const { return emboldenAdvance_; }
    // Whether glyphs go at fractional pixel positions; `subpixel` counts quarters.
    bool fractionalPositions() const { return fractional_; }
    const GlyphImage &glyph(unsigned index, int subpixel);

private:
    OpenFace() = default;
    bool load(FT_Library library, const FaceChoice &choice, double pixelSize);
    static hb_font_funcs_t *designAdvanceFuncs();
    void measure(double pixelSize);

    int fd_ = -1;
    off_t size_ = 0;
    struct timespec mtime_ = {};
    std::unique_ptr<FileBlock> block_;
    FT_StreamRec stream_ = {};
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
    std::unordered_map<unsigned, GlyphImage> glyphs_;
};

// The faces drawn lately, least recently used closed first.
class FaceCache {
public:
    explicit FaceCache(std::size_t capacity);
    ~FaceCache();
    FaceCache(const FaceCache &) = delete;
    FaceCache &operator=(const FaceCache &) = delete;

    // The face open for this choice at this size; null when it does not open, or
    // when its file changed since (it is closed then).
    OpenFace *face(const FaceChoice &choice, double pixelSize);
    std::size_t openFaces() const { return faces_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    using Entry = std::pair<QByteArray, std::unique_ptr<OpenFace>>;
    FT_Library library_ = nullptr;
    std::size_t capacity_;
    std::list<Entry> faces_;
    QHash<QByteArray, std::list<Entry>::iterator> index_;
    // Files that would not open, with the size and time they had: tried again only once changed.
    QHash<QByteArray, QByteArray> failed_;
    static constexpr int kClosedPerTrim = 16;
    int closedSinceTrim_ = 0;
};

} // namespace platform
