/*
 * Tells whether a face is fixed-pitch, from memory where it can and from the face itself
 * otherwise. A question takes the file's stamp, looks the face up by file and index, and on a miss
 * opens it. Three tests then run in turn, the flag, PANOSE and the ASCII advances, and the first
 * that holds settles it.
 */
#include "typeset/face_pitch.h"

#include "typeset/face_reading.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

namespace typeset {

namespace {

// PANOSE's family kind for Latin text, whose fourth digit is the proportion.
constexpr FT_Byte kLatinText = 2;
constexpr FT_Byte kMonospaced = 9;

bool panoseMonospaced(FT_Face face)
{
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return os2 && os2->version != 0xFFFF && os2->panose[0] == kLatinText &&
           os2->panose[3] == kMonospaced;
}

// Unscaled, so that hinting cannot round two advances apart.
bool asciiAdvancesEqual(FT_Face face)
{
    // -1 means no advance seen yet, which zero could not, being an advance a glyph may have.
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
    // Advances that are all zero are equal too, but make no fixed pitch.
    return first > 0;
}

} // namespace

FacePitch::FacePitch()
    : reader_(std::make_unique<FaceReader>()), known_(std::make_unique<FaceMemo<bool>>())
{
}

FacePitch::~FacePitch() = default;

FacePitch &FacePitch::ofTheRun()
{
    static FacePitch pitch;
    return pitch;
}

int FacePitch::facesRead() const
{
    return reader_->facesRead();
}

bool FacePitch::fixedPitch(const QByteArray &file, int index)
{
    // Taken before the reading: a file replaced meanwhile then fails the next comparison and is
    // read again.
    const std::optional<FileStamp> stamp = FileStamp::of(file);
    if (!stamp)
        return false;
    const QByteArray key = faceKey(file, index);
    if (const std::optional<bool> known = known_->find(key, *stamp))
        return *known;
    const bool fixed = read(file, index);
    known_->insert(key, *stamp, fixed);
    return fixed;
}

bool FacePitch::read(const QByteArray &file, int index)
{
    const std::unique_ptr<FaceReader::Opened> opened = reader_->open(file, index);
    if (!opened)
        return false;
    const FT_Face face = opened->face();
    return FT_IS_FIXED_WIDTH(face) || panoseMonospaced(face) || asciiAdvancesEqual(face);
}

} // namespace typeset
