/*
 * Tells whether a face is fixed-pitch by trying its own flag, then PANOSE, then its measured
 * advances, and stops at the first that says yes. A call stats the file first and reuses the
 * remembered answer while size and modification time match; otherwise the face is opened through a
 * FaceStream and the new answer replaces the old.
 */
#include "typeset/face_pitch.h"

#include "typeset/face_stream.h"
#include "typeset/open_face.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include <sys/stat.h>
#include <type_traits>

namespace typeset {

namespace {

// PANOSE's family kind for Latin text, whose fourth digit is the proportion.
constexpr FT_Byte kLatinText = 2;
constexpr FT_Byte kMonospaced = 9;

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FaceOwner = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

bool panoseMonospaced(FT_Face face)
{
    // FreeType gives version 0xFFFF to an OS/2 table the face lacks.
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return os2 && os2->version != 0xFFFF && os2->panose[0] == kLatinText &&
           os2->panose[3] == kMonospaced;
}

// Unscaled, so that hinting cannot round two advances apart.
bool asciiAdvancesEqual(FT_Face face)
{
    // Negative until the first advance is known: 600 then 600 goes on, 600 then 602 ends it. The
    // final test also turns down advances that are all zero.
    FT_Fixed first = -1;
    for (FT_ULong c = 0x21; c < 0x7F; ++c) {
        const FT_UInt glyph = FT_Get_Char_Index(face, c);
        FT_Fixed advance = 0;
        if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            return false;
        if (first >= 0 && advance != first)
            return false;
        first = advance;
    }
    return first > 0;
}

} // namespace

FacePitch::FacePitch() : library_(std::make_unique<FreeTypeLibrary>()) {}

FacePitch::~FacePitch() = default;

FacePitch &FacePitch::ofTheRun()
{
    static FacePitch pitch;
    return pitch;
}

bool FacePitch::fixedPitch(const QByteArray &file, int index)
{
    struct stat status = {};
    if (stat(file.constData(), &status) != 0)
        return false;
    // The index keeps the faces of one collection apart, as in `mono.ttc#0` and `mono.ttc#1`.
    const QByteArray key = file + '#' + QByteArray::number(index);
    const auto known = known_.constFind(key);
    const Known now{status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    if (known != known_.cend() && known->size == now.size && known->seconds == now.seconds &&
        known->nanoseconds == now.nanoseconds)
        return known->fixed;
    Known made = now;
    made.fixed = read(file, index);
    known_.insert(key, made);
    return made.fixed;
}

bool FacePitch::read(const QByteArray &file, int index)
{
    ++facesRead_;
    // Declared before the face's owner, hence destroyed after it: FT_Done_Face still needs the
    // stream.
    FaceStream stream;
    if (!library_->get() || !stream.open(file.constData()))
        return false;
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream.stream();
    FT_Face opened = nullptr;
    if (FT_Open_Face(library_->get(), &args, index, &opened) != 0)
        return false;
    const FaceOwner face(opened);
    return FT_IS_FIXED_WIDTH(opened) || panoseMonospaced(opened) || asciiAdvancesEqual(opened);
}

} // namespace typeset
