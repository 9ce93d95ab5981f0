#include "typeset/face_class.h"

#include "typeset/face_stream.h"
#include "typeset/open_face.h"

#include FT_TRUETYPE_TABLES_H
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace typeset {

namespace {

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FaceOwner = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// A cache larger than this is not ours, or not worth reading: 200,000 faces fit.
constexpr qint64 kCacheMostBytes = 64 * 1024 * 1024;
constexpr int kCacheMostEntries = 200000;
const QByteArray kCacheHeader = QByteArrayLiteral("glyphora face classes 2\n");

// PANOSE's family kinds and the serif styles of Latin text.
enum Panose : FT_Byte {
    kLatinText = 2,
    kHandWritten = 3,
    kDecorative = 4,
    kPictorial = 5,
    kSquareSerif = 6,
    kNormalSans = 11,
    kRoundedSans = 15,
};

std::optional<FaceClass> fromPanose(const TT_OS2 &os2)
{
    switch (os2.panose[0]) {
    case kHandWritten:
        return FaceClass::Script;
    case kDecorative:
        return FaceClass::Display;
    case kPictorial:
        return FaceClass::Symbols;
    case kLatinText:
        break;
    default:
        return std::nullopt;
    }
    const FT_Byte serif = os2.panose[1];
    if (serif == kSquareSerif)
        return FaceClass::SlabSerif;
    if (serif >= kNormalSans && serif <= kRoundedSans)
        return FaceClass::SansSerif;
    // 0 and 1 say "any" and "no fit": nothing.
    if (serif >= 2 && serif < kNormalSans)
        return FaceClass::Serif;
    return std::nullopt;
}

// The IBM family classes of the OS/2 table, in its high byte.
std::optional<FaceClass> fromFamilyClass(const TT_OS2 &os2)
{
    switch (os2.sFamilyClass >> 8) {
    case 1: // oldstyle
    case 2: // transitional
    case 3: // modern
    case 4: // clarendon
    case 7: // freeform
        return FaceClass::Serif;
    case 5:
        return FaceClass::SlabSerif;
    case 8:
        return FaceClass::SansSerif;
    case 9:
        return FaceClass::Display;
    case 10:
        return FaceClass::Script;
    case 12:
        return FaceClass::Symbols;
    default:
        return std::nullopt;
    }
}

bool onlySymbolCmap(FT_Face face)
{
    bool symbol = false;
    for (int i = 0; i < face->num_charmaps; ++i) {
        if (face->charmaps[i]->encoding == FT_ENCODING_UNICODE)
            return false;
        symbol = symbol || face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL;
    }
    return symbol;
}

// A glyph drawn large and unhinted, as ink or none.
struct Ink {
    int width = 0;
    int rows = 0;
    std::vector<bool> on;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < rows && on[std::size_t(y * width + x)];
    }
    // The first run of ink on row `y`, from the left: its start and its width.
    std::pair<int, int> firstRun(int y) const
    {
        int x = 0;
        while (x < width && !at(x, y))
            ++x;
        const int start = x;
        while (x < width && at(x, y))
            ++x;
        return {start, x - start};
    }
    // The first run of ink in column `x`, from `from` going up or down.
    int runInColumn(int x, int from, int step) const
    {
        int y = from;
        while (y >= 0 && y < rows && !at(x, y))
            y += step;
        int length = 0;
        while (y >= 0 && y < rows && at(x, y)) {
            y += step;
            ++length;
        }
        return length;
    }
};

constexpr int kMeasuredPixels = 200;

std::optional<Ink> inkOf(FT_Face face, char32_t code)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    // Too small to measure, or far larger than a letter at this size.
    if (bitmap.rows < 20 || bitmap.width < 4 || bitmap.rows > 4 * kMeasuredPixels ||
        bitmap.width > 4 * kMeasuredPixels)
        return std::nullopt;
    Ink ink;
    ink.width = int(bitmap.width);
    ink.rows = int(bitmap.rows);
    ink.on.resize(std::size_t(ink.width * ink.rows));
    for (int y = 0; y < ink.rows; ++y) {
        const unsigned char *row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < ink.width; ++x)
            ink.on[std::size_t(y * ink.width + x)] = row[x] >= 128;
    }
    return ink;
}

struct Foot {
    bool serif = false;
    // The serif's height beside its stem, over the stem's width.
    double thickness = 0;
};

// A stem's width a third of the way down, against the ink just above the foot.
std::optional<Foot> footOf(FT_Face face, char32_t code)
{
    const std::optional<Ink> ink = inkOf(face, code);
    if (!ink)
        return std::nullopt;
    const auto [stemStart, stem] = ink->firstRun(ink->rows * 3 / 10);
    const int footRow = ink->rows - 1 - std::max(1, ink->rows * 3 / 100);
    const auto [footStart, foot] = ink->firstRun(footRow);
    if (stem <= 0 || foot <= 0)
        return std::nullopt;
    Foot made;
    made.serif = foot > stem * 14 / 10 && footStart < stemStart;
    if (made.serif) {
        const int column = (footStart + stemStart) / 2;
        made.thickness = double(ink->runInColumn(column, ink->rows - 1, -1)) / stem;
    }
    return made;
}

// The o's thickest stroke, at its side, over its thinnest, at its foot.
std::optional<double> contrastOf(FT_Face face)
{
    const std::optional<Ink> ink = inkOf(face, U'o');
    if (!ink)
        return std::nullopt;
    const int side = ink->firstRun(ink->rows / 2).second;
    const int foot = ink->runInColumn(ink->width / 2, ink->rows - 1, -1);
    if (side <= 0 || foot <= 0)
        return std::nullopt;
    return double(side) / foot;
}

// Serifs on two of the three letters that have feet, and slabs where those
// are as thick as a good part of the stem on a face of even strokes.
FaceClass measured(FT_Face face)
{
    if (FT_Set_Pixel_Sizes(face, 0, kMeasuredPixels) != 0)
        return FaceClass::Unclassified;
    int feet = 0;
    int serifs = 0;
    double thickness = 0;
    for (const char32_t letter : {U'I', U'l', U'H'}) {
        const std::optional<Foot> foot = footOf(face, letter);
        if (!foot)
            continue;
        ++feet;
        if (foot->serif) {
            ++serifs;
            thickness += foot->thickness;
        }
    }
    if (feet < 2)
        return FaceClass::Unclassified;
    if (serifs * 2 <= feet)
        return FaceClass::SansSerif;
    const std::optional<double> contrast = contrastOf(face);
    if (thickness / serifs >= 0.5 && contrast && *contrast < 1.8)
        return FaceClass::SlabSerif;
    return FaceClass::Serif;
}

QByteArray keyOf(const QByteArray &file, int index)
{
    return file + '#' + QByteArray::number(index);
}

} // namespace

FaceClasses::FaceClasses(QString cacheFile)
    : cacheFile_(std::move(cacheFile)), library_(std::make_unique<FreeTypeLibrary>())
{
}

FaceClasses::~FaceClasses()
{
    if (folderDescriptor_ >= 0)
        close(folderDescriptor_);
}

bool FaceClasses::status(const QByteArray &file, struct stat *status)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash <= 0)
        return ::stat(file.constData(), status) == 0;
    const QByteArray folder = file.left(slash);
    if (folder != folder_) {
        if (folderDescriptor_ >= 0)
            close(folderDescriptor_);
        folder_ = folder;
        folderDescriptor_ = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (folderDescriptor_ < 0)
        return ::stat(file.constData(), status) == 0;
    return fstatat(folderDescriptor_, file.constData() + slash + 1, status, 0) == 0;
}

QString FaceClasses::defaultCacheFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/glyphora/face-classes");
}

FaceClasses &FaceClasses::ofTheRun()
{
    static FaceClasses classes(defaultCacheFile());
    return classes;
}

std::optional<FaceClasses::Read> FaceClasses::known(const QByteArray &file, int index)
{
    load();
    struct stat status = {};
    if (!this->status(file, &status))
        return Read{};
    const auto known = known_.constFind(keyOf(file, index));
    if (known != known_.cend() && known->size == status.st_size &&
        known->seconds == status.st_mtim.tv_sec && known->nanoseconds == status.st_mtim.tv_nsec)
        return known->read;
    return std::nullopt;
}

FaceClasses::Read FaceClasses::classOf(const QByteArray &file, int index)
{
    if (const std::optional<Read> answer = known(file, index))
        return *answer;
    struct stat status = {};
    if (!this->status(file, &status))
        return {};
    Known made{status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, read(file, index)};
    if (known_.size() < kCacheMostEntries)
        known_.insert(keyOf(file, index), made);
    changed_ = true;
    return made.read;
}

FaceClasses::Read FaceClasses::read(const QByteArray &file, int index)
{
    ++facesRead_;
    FaceStream stream;
    if (!library_->get() || !stream.open(file.constData()))
        return {};
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream.stream();
    FT_Face opened = nullptr;
    if (FT_Open_Face(library_->get(), &args, index, &opened) != 0)
        return {};
    const FaceOwner face(opened);
    if (onlySymbolCmap(opened))
        return {FaceClass::Symbols};
    if (const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(opened, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF) {
        if (const std::optional<FaceClass> said = fromPanose(*os2))
            return {said};
        if (const std::optional<FaceClass> said = fromFamilyClass(*os2))
            return {said};
    }
    return {std::nullopt, measured(opened)};
}

// One line a face: the class it says (-1 for none), the class measured, size,
// seconds, nanoseconds, then the key percent-encoded.
// The file is anyone's to write who runs as the user: a line out of order
// throws away the whole of it, and it is written again.
namespace {

// The cache file's bytes, when it is a regular file of a sane size: a FIFO or a
// device in its place is never waited on.
std::optional<QByteArray> cacheBytes(const QString &path, qint64 most)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    QFile in;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > most ||
        !in.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return in.read(most + 1);
}

} // namespace

std::optional<QHash<QByteArray, FaceClasses::Known>> FaceClasses::readCache() const
{
    const std::optional<QByteArray> bytes = cacheBytes(cacheFile_, kCacheMostBytes);
    if (!bytes)
        return std::nullopt;
    const QByteArray &all = *bytes;
    if (!all.startsWith(kCacheHeader) || all.size() > kCacheMostBytes || !all.endsWith('\n'))
        return std::nullopt;
    QHash<QByteArray, Known> read;
    qsizetype at = kCacheHeader.size();
    while (at < all.size()) {
        const qsizetype end = all.indexOf('\n', at);
        const QList<QByteArray> fields = all.mid(at, end - at).split(' ');
        at = end + 1;
        bool ok[5] = {};
        if (fields.size() != 6 || read.size() >= kCacheMostEntries)
            return std::nullopt;
        const int said = fields[0].toInt(&ok[0]);
        const int measured = fields[1].toInt(&ok[1]);
        Known known{fields[2].toLongLong(&ok[2]),
                    fields[3].toLongLong(&ok[3]),
                    fields[4].toLong(&ok[4]),
                    {}};
        const QByteArray key = QByteArray::fromPercentEncoding(fields[5]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || said < -1 ||
            said >= kFaceClassCount || measured < 0 || measured >= kFaceClassCount ||
            !key.startsWith('/') || !key.contains('#'))
            return std::nullopt;
        if (said >= 0)
            known.read.said = FaceClass(said);
        known.read.measured = FaceClass(measured);
        read.insert(key, known);
    }
    return read;
}

void FaceClasses::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (cacheFile_.isEmpty())
        return;
    if (std::optional<QHash<QByteArray, Known>> read = readCache())
        known_ = std::move(*read);
}

// Under a lock, and over what another Glyphora wrote since this one read the
// file, so neither loses the other's faces. A link in the cache's place is
// replaced by a file of its own, never written through.
void FaceClasses::save()
{
    if (!changed_ || cacheFile_.isEmpty())
        return;
    changed_ = false;
    QDir().mkpath(QFileInfo(cacheFile_).absolutePath());
    QLockFile lock(cacheFile_ + QLatin1String(".lock"));
    if (!lock.tryLock(2000))
        return;
    if (std::optional<QHash<QByteArray, Known>> theirs = readCache()) {
        for (auto it = theirs->cbegin(); it != theirs->cend(); ++it) {
            if (known_.size() >= kCacheMostEntries)
                break;
            if (!known_.contains(it.key()))
                known_.insert(it.key(), it.value());
        }
    }
    if (QFileInfo(cacheFile_).isSymLink())
        QFile::remove(cacheFile_);
    QSaveFile out(cacheFile_);
    if (!out.open(QIODevice::WriteOnly))
        return;
    QByteArray text = kCacheHeader;
    for (auto it = known_.cbegin(); it != known_.cend(); ++it) {
        const Read &read = it->read;
        text += QByteArray::number(read.said ? int(*read.said) : -1) + ' ' +
                QByteArray::number(int(read.measured)) + ' ' + QByteArray::number(it->size) + ' ' +
                QByteArray::number(it->seconds) + ' ' + QByteArray::number(it->nanoseconds) + ' ' +
                it.key().toPercentEncoding("/#") + '\n';
    }
    out.write(text);
    out.commit();
}

} // namespace typeset
