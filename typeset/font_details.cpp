/*
 * Opens the font files behind a family's faces, or one file by name, and turns what FreeType and
 * HarfBuzz report into plain FaceDetails records. The two public functions fill in what is known
 * beforehand and hand each record to readFile, which opens the face and runs the name, design and
 * layout readers over it. These readers add to the same record and some depend on fields set by an
 * earlier step, so their order matters. A failure becomes a sentence in the record's problems, and
 * whatever was filled in before it stays.
 */
#include "typeset/font_details.h"

#include "typeset/face_stream.h"
#include "typeset/font_families.h"
#include "typeset/open_face.h"

#include FT_MULTIPLE_MASTERS_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TYPE1_TABLES_H
#include FT_FONT_FORMATS_H
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <hb-ft.h>
#include <hb-ot.h>

namespace typeset {

namespace {

// A hostile table may list tags by the thousand; a few pages are plenty to show.
constexpr unsigned kTagsMost = 4096;
// A licence runs to a few thousand characters; a name longer than this is junk.
constexpr int kNameLengthMost = 65536;

// Lets a unique_ptr close the face on each way out of a scope. The library and the stream the face
// was opened from must still exist at that moment.
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

// Drops one HarfBuzz reference; the face itself goes when the last one does.
struct HbFaceDeleter {
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
};
using HbFacePtr = std::unique_ptr<hb_face_t, HbFaceDeleter>;

// Unicode values for the upper half of the Mac Roman encoding. Bytes below 0x80 are ASCII and have
// no entry, so a byte c is looked up at c - 0x80.
const char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// Lower suits better: Windows US English, other English, Unicode, Mac English,
// Windows in another language, Mac Roman in another; -1 for what we cannot decode.
int nameRank(const FT_SfntName &name)
{
    // The platform decides what the encoding and language numbers mean, so they are compared only
    // within its case. The records let through must be ones decodeName can read: Mac Roman bytes
    // on the Macintosh platform, big-endian UTF-16 on the other two.
    switch (name.platform_id) {
    case TT_PLATFORM_MICROSOFT:
        if (name.encoding_id != TT_MS_ID_UNICODE_CS && name.encoding_id != TT_MS_ID_SYMBOL_CS &&
            name.encoding_id != TT_MS_ID_UCS_4)
            return -1;
        if (name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES)
            return 0;
        // The low ten bits of a Windows language ID are the primary language, the rest the region.
        // British English, 0x0809, masks to 0x09 and ranks 1; German, 0x0407, masks to 0x07 and
        // ranks 4.
        return (name.language_id & 0x3ff) == 0x09 ? 1 : 4;
    case TT_PLATFORM_APPLE_UNICODE:
        return 2;
    case TT_PLATFORM_MACINTOSH:
        if (name.encoding_id != TT_MAC_ID_ROMAN)
            return -1;
        return name.language_id == TT_MAC_LANGID_ENGLISH ? 3 : 5;
    default:
        return -1;
    }
}

// Expects a record that nameRank accepted: anything not from the Macintosh platform is taken for
// UTF-16 without a further check.
QString decodeName(const FT_SfntName &name)
{
    QString text;
    // The limit is in bytes: 131072 of them make 65536 UTF-16 units.
    const FT_UInt length = std::min<FT_UInt>(name.string_len, 2 * kNameLengthMost);
    if (name.platform_id == TT_PLATFORM_MACINTOSH) {
        text.reserve(int(length));
        for (FT_UInt i = 0; i < length; ++i) {
            const unsigned char c = name.string[i];
            text += QChar(c < 0x80 ? char16_t(c) : kMacRoman[c - 0x80]);
        }
    } else {
        // UTF-16, big-endian; an odd last byte is dropped.
        text.reserve(int(length / 2));
        // Testing i + 1 rather than length - 1 keeps an empty name from wrapping the unsigned
        // length. The bytes 0x00 0x41 give the unit 0x0041; surrogate pairs pass through as two
        // units and meet again in the string.
        for (FT_UInt i = 0; i + 1 < length; i += 2)
            text += QChar(char16_t(name.string[i] << 8 | name.string[i + 1]));
    }
    // NULs go before the trim, since they do not count as blanks and one at the end would shield
    // the spaces in front of it.
    text.remove(QChar(0));
    return text.trimmed();
}

// The best record of each name ID, found in one pass so that many instances
// over many names cost no more than the names.
class NameTable {
public:
    // Keeps the number of the winning record, not its text, so a name is decoded only when asked
    // for. The face is borrowed and must outlive the table. A face without an sfnt name table
    // counts zero records, and text() then gives an empty string for any ID.
    explicit NameTable(FT_Face face) : face_(face)
    {
        const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
        for (FT_UInt i = 0; i < count; ++i) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, i, &name) != 0)
                continue;
            const int rank = nameRank(name);
            if (rank < 0)
                continue;
            // Only a strictly lower rank replaces a record, so among equals the first in the file
            // stays.
            const auto known = best_.constFind(name.name_id);
            if (known == best_.cend() || rank < known->rank)
                best_.insert(name.name_id, {rank, i});
        }
    }
    QString text(FT_UShort id) const
    {
        const auto found = best_.constFind(id);
        FT_SfntName name;
        if (found == best_.cend() || FT_Get_Sfnt_Name(face_, found->record, &name) != 0)
            return {};
        return decodeName(name);
    }

private:
    struct Best {
        int rank;
        FT_UInt record;
    };
    FT_Face face_;
    QHash<FT_UShort, Best> best_;
};

QString freeTypeError(FT_Error error)
{
    // FreeType has these texts only when it was built with them and returns null otherwise; the
    // switch then words the likelier errors for the reader.
    if (const char *text = FT_Error_String(error))
        return QString::fromLatin1(text);
    switch (error) {
    case FT_Err_Unknown_File_Format:
        return QCoreApplication::translate("typeset::FontDetails", "not a format FreeType knows");
    case FT_Err_Invalid_Stream_Read:
    case FT_Err_Invalid_Stream_Seek:
    case FT_Err_Invalid_Stream_Operation:
        return QCoreApplication::translate("typeset::FontDetails", "the file ends too soon");
    case FT_Err_Invalid_Table:
    case FT_Err_Table_Missing:
        return QCoreApplication::translate("typeset::FontDetails", "a table is broken or missing");
    case FT_Err_Invalid_Argument:
        return QCoreApplication::translate("typeset::FontDetails",
                                           "the file has no face with that number");
    default:
        return QCoreApplication::translate("typeset::FontDetails", "FreeType error %1").arg(error);
    }
}

// Needs four readable bytes. It goes through unsigned char because a plain char may be signed, and
// a byte such as 0x80 would then spread its sign over the higher bits.
quint32 bigEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

// A file cut short still opens in FreeType, which reads tables only when asked:
// the sfnt table directory tells what should be there.
QStringList tablesPastTheEnd(const QByteArray &path, int index)
{
    QFile file(QString::fromLocal8Bit(path));
    // An empty list means that no cut table was found, and also that the directory could not be
    // read; the caller reports nothing in either case.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    QByteArray head = file.read(12);
    if (head.size() < 12)
        return {};
    // A collection begins with its own header: the face count at byte 8, then one 4-byte offset
    // per face from byte 12. Face 2 has its offset at 12 + 4 * 2 = 20, and that offset leads to
    // the face's own 12-byte header. A negative index turns into a huge unsigned number and fails
    // the count test.
    if (head.startsWith("ttcf")) {
        const quint32 count = bigEndian32(head.constData() + 8);
        if (quint32(index) >= count || !file.seek(12 + 4 * qint64(index)))
            return {};
        const QByteArray offset = file.read(4);
        if (offset.size() < 4 || !file.seek(bigEndian32(offset.constData())))
            return {};
        head = file.read(12);
        if (head.size() < 12)
            return {};
    }
    const quint32 version = bigEndian32(head.constData());
    // Other signatures, such as WOFF's, come with a directory laid out differently, which the
    // 16-byte records below would misread.
    if (version != 0x00010000 && version != bigEndian32("OTTO") && version != bigEndian32("true"))
        return {};
    // The count is a 16-bit number at byte 4; the cap holds the read to 16 KB whatever the file
    // claims. If the directory itself is cut short, the loop goes over the whole records that did
    // arrive.
    const int tables = std::min(int(quint8(head[4]) << 8 | quint8(head[5])), 1024);
    const QByteArray records = file.read(16 * qint64(tables));
    QStringList cut;
    for (int i = 0; i < records.size() / 16; ++i) {
        const char *record = records.constData() + 16 * i;
        // Offset and length are added in 64 bits, as two 32-bit values could wrap to a small sum.
        // Offsets count from the start of the file, in a collection too, so they compare with the
        // file's size: a table at 1000 of 500 bytes ends at 1500 and is cut in a file of 1400, but
        // whole in one of exactly 1500.
        const qint64 end = qint64(bigEndian32(record + 8)) + bigEndian32(record + 12);
        if (end > size)
            cut << QString::fromLatin1(record, 4);
    }
    return cut;
}

QString formatOf(FT_Face face)
{
    const QByteArray kind(FT_Get_Font_Format(face));
    // FreeType names the driver that opened the face, and its TrueType driver also takes sfnt
    // files that hold only bitmap strikes; those are not scalable.
    if (kind == "TrueType")
        return FT_IS_SCALABLE(face) ? QStringLiteral("TrueType")
                                    : QCoreApplication::translate("typeset::FontDetails", "Bitmap");
    if (kind == "CFF")
        return QStringLiteral("CFF");
    if (kind == "Type 1" || kind == "CID Type 1")
        return QStringLiteral("Type 1");
    if (kind == "BDF" || kind == "PCF" || kind == "Windows FNT")
        return QCoreApplication::translate("typeset::FontDetails", "Bitmap (%1)")
            .arg(QString::fromLatin1(kind));
    // Any other driver's name is shown as FreeType spells it.
    return QString::fromLatin1(kind);
}

// Gives the feature tags when `features` is set, else the script tags, of both layout tables.
std::vector<Tag> layoutTags(hb_face_t *face, bool features)
{
    std::vector<Tag> tags;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        hb_tag_t page[64];
        for (unsigned start = 0; start < kTagsMost;) {
            // HarfBuzz takes the room in the page through count and puts the number of tags
            // written back in it, so it is reset for each page. A page that is not full is the
            // last: 70 tags come as 64 and then 6. A missing table gives 0 and ends at once.
            unsigned count = std::size(page);
            if (features)
                hb_ot_layout_table_get_feature_tags(face, table, start, &count, page);
            else
                hb_ot_layout_table_get_script_tags(face, table, start, &count, page);
            tags.insert(tags.end(), page, page + count);
            if (count < std::size(page))
                break;
            start += count;
        }
    }
    // The same tag may be in both tables or several times in one; unique drops only neighbours, so
    // the sort must come first.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

QString axisName(const FT_Var_Axis &axis)
{
    for (const SettingName &known : axisNames()) {
        if (known.tag == Tag(axis.tag))
            return QString::fromLatin1(known.caption);
    }
    return axis.name ? QString::fromUtf8(axis.name) : QString();
}

// Adds the axes and named instances of a face that has them, and leaves the record alone
// otherwise.
void readDesign(FT_Face face, const NameTable &names, FaceDetails &details)
{
    FT_MM_Var *variations = nullptr;
    if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &variations) != 0)
        return;
    for (FT_UInt i = 0; i < variations->num_axis; ++i) {
        const FT_Var_Axis &axis = variations->axis[i];
        // Axis values are 16.16 fixed-point numbers: a weight of 400 is stored as 26214400, and
        // 26214400 / 65536.0 gives 400.
        details.axes.push_back({Tag(axis.tag), axisName(axis), axis.minimum / 65536.0,
                                axis.def / 65536.0, axis.maximum / 65536.0});
    }
    for (FT_UInt i = 0; i < variations->num_namedstyles; ++i) {
        // An instance points to its name by name ID. Where no usable record has that ID, the
        // instance is numbered from one, so the third becomes "Instance 3" and the list keeps its
        // length and order.
        const QString name = names.text(FT_UShort(variations->namedstyle[i].strid));
        details.instances
            << (name.isEmpty()
                    ? QCoreApplication::translate("typeset::FontDetails", "Instance %1").arg(i + 1)
                    : name);
    }
    // FreeType allocated the description and the caller must free it, with the library that the
    // face belongs to.
    FT_Done_MM_Var(face->glyph->library, variations);
}

// Reads details.variable, which must be set before the call.
void readNames(FT_Face face, const NameTable &names, FaceDetails &details)
{
    details.version = names.text(TT_NAME_ID_VERSION_STRING);
    details.manufacturer = names.text(TT_NAME_ID_MANUFACTURER);
    details.designer = names.text(TT_NAME_ID_DESIGNER);
    details.licence = names.text(TT_NAME_ID_LICENSE);
    PS_FontInfoRec info;
    // Type 1 fonts have no sfnt name table but may state a version in their own font info, where
    // the field can be null.
    if (details.version.isEmpty() && FT_Get_PS_Font_Info(face, &info) == 0 && info.version)
        details.version = QString::fromLatin1(info.version);
    if (details.variable) {
        // The instances were folded into one face: it is named for its default.
        QString style = names.text(TT_NAME_ID_TYPOGRAPHIC_SUBFAMILY);
        if (style.isEmpty())
            style = names.text(TT_NAME_ID_FONT_SUBFAMILY);
        if (!style.isEmpty())
            details.style = style;
    }
}

// fontconfig says "unknown" for none, and passes on a vendor ID such as "????" as it is.
bool meaningfulFoundry(const QString &foundry)
{
    return foundry != QLatin1String("unknown") &&
           std::any_of(foundry.begin(), foundry.end(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

// Expects `file` and `index` to be set, and `foundry` and `colour` where fontconfig told them.
// Both early returns leave glyphCount at -1, which marks a file that could not be read.
void readFile(FT_Library library, FaceDetails &details)
{
    const QByteArray path = details.file.toLocal8Bit();
    FaceStream stream;
    // Cleared so that a failure which sets no error number is not blamed on an older one; zero
    // afterwards selects the "empty or not a file" wording. The value is copied at once, before
    // later calls can change it.
    errno = 0;
    if (!stream.open(path.constData())) {
        const int error = errno;
        details.problems << QCoreApplication::translate("typeset::FontDetails",
                                                        "The file could not be read: %1")
                                .arg(error ? QString::fromLocal8Bit(std::strerror(error))
                                           : QCoreApplication::translate(
                                                 "typeset::FontDetails",
                                                 "it is empty or not a file"));
        return;
    }
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream.stream();
    FT_Face opened = nullptr;
    if (const FT_Error error = FT_Open_Face(library, &args, details.index, &opened)) {
        details.problems << QCoreApplication::translate(
                                "typeset::FontDetails",
                                "The file could not be opened as a font: %1")
                                .arg(freeTypeError(error));
        return;
    }
    // Declared after the stream, so it is destroyed first: FreeType may still use the stream until
    // the face is closed.
    const FacePtr face(opened);
    details.glyphCount = int(face->num_glyphs);
    details.variable = FT_HAS_MULTIPLE_MASTERS(face.get());
    // Keeps a yes from fontconfig's listing even where FreeType sees no colour in the face.
    details.colour = details.colour || FT_HAS_COLOR(face.get());
    QStringList format{formatOf(face.get())};
    if (details.variable)
        format << QCoreApplication::translate("typeset::FontDetails", "variable");
    if (details.colour)
        format << QCoreApplication::translate("typeset::FontDetails", "colour");
    details.format = format.join(QLatin1String(", "));
    const NameTable names(face.get());
    readNames(face.get(), names, details);
    // Runs after readNames, so the font's own manufacturer name wins over the foundry.
    if (details.manufacturer.isEmpty() && meaningfulFoundry(details.foundry))
        details.manufacturer = details.foundry;
    readDesign(face.get(), names, details);
    // The HarfBuzz face holds a reference of its own to the FreeType face, so each deleter gives
    // back just what it took.
    const HbFacePtr shaping(hb_ft_face_create_referenced(face.get()));
    details.scripts = layoutTags(shaping.get(), false);
    details.features = layoutTags(shaping.get(), true);
    // Only sfnt files have a table directory to check. The file is opened a second time here,
    // since FreeType can open a face without noticing that its later tables are cut off.
    if (FT_IS_SFNT(face.get())) {
        const QStringList cut = tablesPastTheEnd(path, details.index);
        if (!cut.isEmpty())
            details.problems << QCoreApplication::translate(
                                    "typeset::FontDetails",
                                    "The file is cut short: these tables end past "
                                    "its end and could not be read whole: %1")
                                    .arg(cut.join(QLatin1String(", ")));
    }
}

} // namespace

FamilyDetails readFamilyDetails(const FontFamilies &families, const QString &family, int first)
{
    FamilyDetails details;
    details.family = family;
    std::vector<FontFamilies::ListedFace> listed = families.listedFaces(family);
    details.faceCount = int(listed.size());
    // A page start past the end moves back to the last face: with 45 faces, 100 becomes 44 and one
    // face is read, while 40 reads the five from 40 to 44. The inner max keeps the upper bound at
    // 0 for a family with no faces, where the loop then does not run.
    details.firstFace = std::clamp(first, 0, std::max(0, details.faceCount - 1));
    const int end = std::min(details.faceCount, details.firstFace + kFacesAPage);
    // One library serves the whole page; readFile closes its face before returning, so none
    // outlives it.
    const FreeTypeLibrary library;
    for (int i = details.firstFace; i < end; ++i) {
        FontFamilies::ListedFace &one = listed[std::size_t(i)];
        FaceDetails face;
        face.style = one.style;
        face.file = QString::fromLocal8Bit(one.file);
        face.index = one.index;
        face.foundry = one.foundry;
        // The listing is this function's own copy, so its languages can be moved out.
        face.languages = std::move(one.languages);
        face.colour = one.colour;
        if (library.get())
            readFile(library.get(), face);
        else
            face.problems << QCoreApplication::translate("typeset::FontDetails",
                                                         "FreeType would not start");
        details.faces.push_back(std::move(face));
    }
    return details;
}

FaceDetails readFaceFile(const QString &file, int index)
{
    // Languages and foundry come from fontconfig's listing and stay empty here, so the
    // manufacturer has no fallback. The style is filled in only for a variable face, from its name
    // table.
    FaceDetails face;
    face.file = file;
    face.index = index;
    const FreeTypeLibrary library;
    if (library.get())
        readFile(library.get(), face);
    return face;
}

} // namespace typeset
