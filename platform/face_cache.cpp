/*
 * Opens font files through FreeType, draws their glyphs into QImages and keeps a bounded number of
 * faces open, newest use first. FaceCache::face turns a choice and size into a key, returns the
 * face it holds if the file is unchanged, and otherwise opens one with OpenFace::open. That runs
 * load, which sets up file, size, flags and HarfBuzz font in that order and ends with measure.
 * Glyphs are rendered on first request and kept in the face. A returned face belongs to the cache
 * and may be closed by a later call to face; a glyph reference may end with a later call to glyph.
 */
#include "platform/face_cache.h"

#include <malloc.h>

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <hb-ft.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Glyphs kept per face before its glyph cache starts afresh.
constexpr std::size_t maxGlyphsPerFace = 1024;

// Loops because pread may return fewer bytes than asked. The result is below count at the end of
// the file or on an error, and callers cannot tell which.
unsigned long readFile(int fd, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, buffer + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

// FreeType reads a face a few bytes at a time: served from one block of the
// file, opening a face takes a handful of system calls instead of hundreds.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char *buffer,
                     unsigned long count)
{
    // A zero count is a seek, which fails only past the end.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    auto *block = static_cast<FileBlock *>(stream->descriptor.pointer);
    // With a block held from 4096 to 20480, a request for 600 bytes at 20000 ends at 20600 and
    // misses. The block is then refilled from 16384, the multiple of 4096 below the offset.
    const bool held = offset >= block->start && offset + count <= block->start + block->length;
    if (!held) {
        const unsigned long start = offset & ~(FileBlock::kAlignment - 1);
        // A request that would not fit the block once its start is aligned goes straight to
        // FreeType's buffer, and the held block stays valid.
        if (offset - start + count > sizeof block->data)
            return readFile(block->fd, offset, buffer, count);
        block->start = start;
        block->length = readFile(block->fd, start, block->data, sizeof block->data);
    }
    // A refill near the end of the file may come up short. Testing this first also keeps the
    // unsigned subtraction below from wrapping round.
    if (offset >= block->start + block->length)
        return 0;
    const unsigned long available = std::min(count, block->start + block->length - offset);
    std::memcpy(buffer, block->data + (offset - block->start), available);
    return available;
}

// Given no buffer and a zero length, FreeType only reports the table's size, so nothing is loaded
// to find out whether it exists.
bool hasTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
}

// The strike to draw a bitmap face from: for colour the smallest at least as large
// (it is scaled down), otherwise the nearest.
int chooseStrike(FT_Face face, double pixelSize, bool colour)
{
    // Starts from strike 0, so the face must have at least one; load checks that before calling.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const double size = face->available_sizes[i].y_ppem / 64.0;
        const double bestSize = face->available_sizes[best].y_ppem / 64.0;
        // For strikes of 20, 32 and 64 and a size of 30, 32 replaces 20 because 20 is too small,
        // and 64 is refused because 32 already suffices. At size 100 none is large enough, and the
        // largest, 64, wins.
        if (colour) {
            if ((bestSize < pixelSize && size > bestSize) || (size >= pixelSize && size < bestSize))
                best = i;
        } else if (std::abs(size - pixelSize) < std::abs(bestSize - pixelSize)) {
            // The comparison is strict, so a tie keeps the earlier strike: between 12 and 14, size
            // 13 stays with 12.
            best = i;
        }
    }
    return best;
}

// Identifies one state of a file. A new size, inode or modification time gives a different key,
// which is what lets FaceCache::face retry a file that failed before.
QByteArray statKey(const struct stat &st)
{
    return QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_ino)) +
           ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// Returns a null image for glyphs without pixels, such as a space, and for pixel modes other than
// colour, grey and mono.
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
    QImage image(width, height,
                 colour ? QImage::Format_ARGB32_Premultiplied : QImage::Format_Alpha8);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        // With a negative pitch the top row is stored last: for 3 rows and a pitch of -4, row 0 is
        // read from byte 8.
        const unsigned char *row =
            bitmap.pitch >= 0
                ? bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch
                : bitmap.buffer + std::ptrdiff_t(height - 1 - y) * -std::ptrdiff_t(bitmap.pitch);
        uchar *out = image.scanLine(y);
        if (colour) {
            // FreeType stores blue, green, red, alpha, already premultiplied, so the values are
            // only reordered to suit the image format.
            auto *pixels = reinterpret_cast<QRgb *>(out);
            for (int x = 0; x < width; ++x)
                pixels[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Stretches the grey range to 0..255: with 17 greys there are 16 levels, and a value
            // of 8 becomes 127. The lower bound of 1 prevents a division by zero.
            const int levels = std::max<int>(bitmap.num_grays - 1, 1);
            for (int x = 0; x < width; ++x)
                out[x] = uchar(row[x] * 255 / levels);
        } else {
            // Mono rows hold eight pixels a byte, highest bit first: pixel 10 is bit 0x20 of byte
            // 1.
            for (int x = 0; x < width; ++x)
                out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    return image;
}

} // namespace

// When load fails halfway, destroying the object releases whatever it had acquired, so load can
// simply return false at any step.
std::unique_ptr<OpenFace> OpenFace::open(FT_Library library, const FaceChoice &choice,
                                         double pixelSize)
{
    std::unique_ptr<OpenFace> face(new OpenFace);
    if (!face->load(library, choice, pixelSize))
        return nullptr;
    return face;
}

bool OpenFace::load(FT_Library library, const FaceChoice &choice, double pixelSize)
{
    fd_ = ::open(choice.file.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    // The descriptor is examined, not the path, so the size and time recorded belong to the very
    // file being read.
    if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
        return false;
    size_ = st.st_size;
    mtime_ = st.st_mtim;
    block_ = std::make_unique<FileBlock>();
    block_->fd = fd_;
    // FreeType keeps using stream_ and the block after opening, so both must stay at the same
    // address for as long as face_ lives.
    stream_.descriptor.pointer = block_.get();
    stream_.size = static_cast<unsigned long>(st.st_size);
    stream_.read = readAt;
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream_;
    if (FT_Open_Face(library, &args, choice.index, &face_) != 0) {
        face_ = nullptr;
        return false;
    }
    const FaceRendering &r = choice.rendering;
    const bool colour = FT_HAS_COLOR(face_);
    if (FT_IS_SCALABLE(face_)) {
        // At 72 dpi a point is a pixel, and FreeType counts in 1/64: 13.5 pixels become 864. A
        // width of 0 means the same as the height.
        if (FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72) != 0)
            return false;
    } else {
        if (face_->num_fixed_sizes <= 0)
            return false;
        const int strike = chooseStrike(face_, pixelSize, colour);
        if (FT_Select_Size(face_, strike) != 0)
            return false;
        // Colour strikes are scaled so that their bitmaps are as tall as the size asked
        // for, as Qt does; plain bitmaps keep their own size.
        if (colour && face_->available_sizes[strike].height > 0)
            bitmapScale_ = pixelSize / face_->available_sizes[strike].height;
    }
    loadFlags_ = FT_LOAD_DEFAULT;
    if (!r.embeddedBitmap)
        loadFlags_ |= FT_LOAD_NO_BITMAP;
    // One branch only, because the load targets are values of a single field inside the flags;
    // combining two would name a different target. Absent hinting takes precedence over mono.
    if (r.hinting == FaceRendering::Hinting::None)
        loadFlags_ |= FT_LOAD_NO_HINTING;
    else if (!r.antialias)
        loadFlags_ |= FT_LOAD_TARGET_MONO;
    else if (r.hinting == FaceRendering::Hinting::Slight)
        loadFlags_ |= FT_LOAD_TARGET_LIGHT;
    else
        loadFlags_ |= FT_LOAD_TARGET_NORMAL;
    if (r.autohint)
        loadFlags_ |= FT_LOAD_FORCE_AUTOHINT;
    if (colour)
        loadFlags_ |= FT_LOAD_COLOR;
    renderMode_ = r.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    embolden_ = r.embolden || choice.syntheticBold;
    oblique_ = choice.syntheticItalic;
    const double *m = r.matrix;
    transformed_ = m[0] != 1 || m[1] != 0 || m[2] != 0 || m[3] != 1;
    // FreeType wants 16.16 fixed point, in the same xx, xy, yx, yy order: a slant of 0.2 becomes
    // 13107.
    matrix_ = {FT_Fixed(m[0] * 65536), FT_Fixed(m[1] * 65536), FT_Fixed(m[2] * 65536),
               FT_Fixed(m[3] * 65536)};
    // Slight hinting fits glyphs to the grid only vertically, so they can still sit between pixels
    // horizontally. Medium and full hinting need whole positions.
    fractional_ = FT_IS_SCALABLE(face_) && (r.hinting == FaceRendering::Hinting::None ||
                                            r.hinting == FaceRendering::Hinting::Slight);
    // Has to follow the size selection, since HarfBuzz takes its scale from the face's current
    // size. The load flags then make its measurements agree with the glyphs drawn.
    hb_ = hb_ft_font_create_referenced(face_);
    if (!hb_)
        return false;
    hb_ft_font_set_load_flags(hb_, loadFlags_);
    // The sub-font replaces only the horizontal advance and asks its parent for the rest. It holds
    // its own reference to the parent, so ours is dropped and the destructor has one font to
    // destroy.
    if (fractional_) {
        hb_font_t *designed = hb_font_create_sub_font(hb_);
        hb_font_set_funcs(designed, designAdvanceFuncs(), face_, nullptr);
        hb_font_destroy(hb_);
        hb_ = designed;
    }
    // A colour strike 128 high asked for at 32 pixels has a bitmapScale_ of 0.25, so a HarfBuzz
    // advance of 8192, or 128 pixels, comes out as 32.
    unitScale_ = bitmapScale_ / 64.0;
    measure(pixelSize);
    return true;
}

namespace {

// Qt takes a glyph's design advance cut down to 1/64 pixel, where HarfBuzz's
// FreeType functions round it; over a line that moves glyphs by a quarter pixel.
hb_position_t designAdvance(hb_font_t *, void *face, hb_codepoint_t glyph, void *)
{
    // The advance arrives in 1/65536 pixel and the shift cuts it to 1/64: 523960 gives 511, where
    // rounding would give 512. A glyph that cannot be measured gets no width.
    FT_Fixed advance = 0;
    if (FT_Get_Advance(static_cast<FT_Face>(face), glyph, FT_LOAD_NO_HINTING, &advance) != 0)
        return 0;
    return hb_position_t(advance >> 10);
}

} // namespace

// Built on first use and shared by all faces, which works because the FreeType face is passed with
// each font, not stored in these functions.
hb_font_funcs_t *OpenFace::designAdvanceFuncs()
{
    static hb_font_funcs_t *funcs = [] {
        hb_font_funcs_t *made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, designAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

// Relies on the selected size, bitmapScale_ and embolden_, so load calls it last. The ascent
// starts from the size's metrics, and font tables override it only for faces without embedded
// bitmaps.
void OpenFace::measure(double pixelSize)
{
    const FT_Size_Metrics &metrics = face_->size->metrics;
    ascent_ = metrics.ascender / 64.0 * bitmapScale_;
    const bool bitmaps =
        hasTable(face_, TTAG_EBLC) || hasTable(face_, TTAG_CBLC) || hasTable(face_, TTAG_sbix);
    if (FT_IS_SFNT(face_) && !bitmaps && face_->units_per_EM > 0) {
        // Like Qt: the OS/2 table's ascent when it has one, else the horizontal header's.
        const double scale = pixelSize / face_->units_per_EM;
        const auto *hhea =
            static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
        const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        if (hhea)
            ascent_ = hhea->Ascender * scale;
        // FreeType marks a missing OS/2 table with version 0xFFFF. Bit 7 asks for the typographic
        // ascent; otherwise a Windows ascent of 1900 in a 2048-unit face at 16 pixels gives 14.84.
        // If both Windows values are zero, the earlier ascent stands.
        if (os2 && os2->version != 0xFFFF) {
            if (os2->fsSelection & (1 << 7))
                ascent_ = os2->sTypoAscender * scale;
            else if (os2->usWinAscent != 0 || os2->usWinDescent != 0)
                ascent_ = os2->usWinAscent * scale;
        }
    }
    if (FT_IS_SCALABLE(face_)) {
        // Fonts give the stroke's centre, counted upwards; this stores its top edge, counted
        // downwards. In a 1000-unit face at 20 pixels, position -100 and thickness 50 give a
        // thickness of 1 and a position of 1.5.
        underlineThickness_ = FT_MulFix(face_->underline_thickness, metrics.y_scale) / 64.0;
        underlinePosition_ =
            -FT_MulFix(face_->underline_position, metrics.y_scale) / 64.0 - underlineThickness_ / 2;
    } else {
        // Bitmap faces give no underline: Qt's rule of thumb, so such rows look as they did.
        const int score = int(400 * pixelSize);
        // At 12 pixels the score is 4800, which divides to 0 and is raised to 2, for a position of
        // about 1.17. At 60 pixels, 24000 gives 3.
        int thickness = score / 7000;
        if (thickness < 2 && score >= 1050)
            thickness = 2;
        underlineThickness_ = std::max(1, thickness);
        underlinePosition_ = (underlineThickness_ * 2 + 3) / 6;
    }
    underlineThickness_ = std::max(1.0, underlineThickness_);
    // FreeType's emboldening widens each advance by this much.
    if (embolden_ && FT_IS_SCALABLE(face_))
        emboldenAdvance_ = FT_MulFix(face_->units_per_EM, metrics.y_scale) / 24 / 64.0;
}

// Runs after a failed load too, hence the checks. stream_ and block_ are still alive here, as
// members are destroyed only after this body.
OpenFace::~OpenFace()
{
    // The HarfBuzz font holds a reference on the FreeType face; both go before the file.
    if (hb_)
        hb_font_destroy(hb_);
    if (face_)
        FT_Done_Face(face_);
    if (fd_ >= 0)
        ::close(fd_);
}

// Asks about the open descriptor, so a file replaced by renaming another over it shows up as a
// link count of zero, unless another hard link remains.
bool OpenFace::unchanged() const
{
    struct stat st;
    return fstat(fd_, &st) == 0 && st.st_nlink > 0 && st.st_size == size_ &&
           st.st_mtim.tv_sec == mtime_.tv_sec && st.st_mtim.tv_nsec == mtime_.tv_nsec;
}

const GlyphImage &OpenFace::glyph(unsigned index, int subpixel)
{
    // Four slots per glyph, one for each quarter pixel: glyph 10 at three quarters is key 43.
    const unsigned key = index * 4 + unsigned(subpixel & 3);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // Emptying the map ends every reference handed out earlier. Plain insertions do not.
    if (glyphs_.size() >= maxGlyphsPerFace)
        glyphs_.clear();
    // The entry exists before loading, so a glyph that fails stays as an empty image and is not
    // tried again on each draw.
    GlyphImage &glyph = glyphs_[key];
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
        // Shifted last, so that the matrix does not alter the offset. Outlines count in 1/64
        // pixel: a subpixel of 3 moves the glyph by 48, or 0.75.
        if (subpixel)
            FT_Outline_Translate(&slot->outline, subpixel * 16, 0);
    } else if (slot->format == FT_GLYPH_FORMAT_BITMAP && embolden_ &&
               slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        FT_GlyphSlot_Embolden(slot);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, renderMode_) != 0)
        return glyph;
    glyph.image = imageOf(slot->bitmap);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // The offsets shrink with the image to keep it on the baseline: at 0.25 a 136 by 128 bitmap
    // becomes 34 by 32, and a top of 120 becomes 30.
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

// At least one, because with zero the eviction loop in face would go on to take entries from an
// empty list.
FaceCache::FaceCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1))
{
    if (FT_Init_FreeType(&library_) != 0)
        library_ = nullptr;
}

FaceCache::~FaceCache()
{
    // Faces go first: closing the library also destroys its remaining faces, and the OpenFace
    // destructors would then release them a second time.
    faces_.clear();
    if (library_)
        FT_Done_FreeType(library_);
}

OpenFace *FaceCache::face(const FaceChoice &choice, double pixelSize)
{
    if (!library_)
        return nullptr;
    const double *m = choice.rendering.matrix;
    const FaceRendering &r = choice.rendering;
    QByteArray key = choice.file;
    // A path cannot contain a null byte, so it cannot run into the fields after it. Both sources
    // of bold share one digit because load treats them alike.
    key += '\0' + QByteArray::number(choice.index) + ':' + QByteArray::number(pixelSize) + ':' +
           QByteArray::number(int(r.hinting)) + QByteArray::number(int(r.antialias)) +
           QByteArray::number(int(r.autohint)) + QByteArray::number(int(r.embeddedBitmap)) +
           QByteArray::number(int(r.embolden || choice.syntheticBold)) +
           QByteArray::number(int(choice.syntheticItalic));
    for (int i = 0; i < 4; ++i)
        key += ':' + QByteArray::number(m[i]);

    if (auto found = index_.find(key); found != index_.end()) {
        auto entry = found.value();
        if (entry->second->unchanged()) {
            // Splicing moves the entry to the front without invalidating the iterators stored in
            // index_.
            faces_.splice(faces_.begin(), faces_, entry);
            return entry->second.get();
        }
        // The caller gets null this once; the entry is gone, so the next call opens the file as it
        // now is.
        faces_.erase(entry);
        index_.erase(found);
        return nullptr;
    }
    struct stat st;
    if (stat(choice.file.constData(), &st) != 0)
        return nullptr;
    if (auto failed = failed_.constFind(key); failed != failed_.cend() && *failed == statKey(st))
        return nullptr;
    std::unique_ptr<OpenFace> face = OpenFace::open(library_, choice, pixelSize);
    if (!face) {
        // Bounds the memory spent on failures; forgetting them costs only another attempt at each.
        if (failed_.size() > 4096)
            failed_.clear();
        failed_.insert(key, statKey(st));
        return nullptr;
    }
    // Evicts before inserting, so the count never exceeds the capacity. The index entry is removed
    // first because its key lives in the list entry.
    while (faces_.size() >= capacity_) {
        index_.remove(faces_.back().first);
        faces_.pop_back();
        // A closed face leaves its tables and glyphs as holes in the heap, which
        // malloc keeps unless asked; once in a while, give them back.
        if (++closedSinceTrim_ == kClosedPerTrim) {
            closedSinceTrim_ = 0;
            malloc_trim(0);
        }
    }
    faces_.emplace_front(key, std::move(face));
    index_.insert(key, faces_.begin());
    return faces_.front().second.get();
}

} // namespace platform
