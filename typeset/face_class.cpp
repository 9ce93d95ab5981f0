#include "typeset/face_class.h"

#include "typeset/face_reading.h"

#include FT_TRUETYPE_TABLES_H
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVarLengthArray>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace typeset {

namespace {

// A cache larger than this is not ours, or not worth reading: 200,000 faces fit.
constexpr qint64 kCacheMostBytes = 64 * 1024 * 1024;
constexpr int kCacheMostEntries = 200000;
const QByteArray kCacheHeader = QByteArrayLiteral("glyphora face classes 3\n");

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

// A folder changed this recently may change again within the same tick of its
// clock and keep its time: its faces are checked one by one next time too.
constexpr long long kFolderSettledSeconds = 2;
constexpr long long kUntrusted = -1;

} // namespace

struct FaceClasses::Folder {
    struct Face {
        int index = 0;
        FileStamp stamp;
        Read read;
    };
    // The folder's time when its faces were last checked; kUntrusted when none was.
    long long seconds = kUntrusted;
    long nanoseconds = 0;
    // Checked against the folder's time in this run, or found missing.
    bool checked = false;
    bool missing = false;
    // By file name: most files hold one face.
    QHash<QByteArray, QVarLengthArray<Face, 1>> faces;

    const Face *find(const QByteArray &name, int index) const
    {
        const auto file = faces.constFind(name);
        if (file == faces.cend())
            return nullptr;
        for (const Face &face : *file)
            if (face.index == index)
                return &face;
        return nullptr;
    }
};

struct FaceClasses::Folders {
    QHash<QByteArray, Folder> byPath;
    int count = 0;
};

namespace {

// The file's folder and name, as views into `file`; nothing for a relative path.
std::optional<std::pair<QByteArray, QByteArray>> splitPath(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (!file.startsWith('/') || slash + 1 >= file.size())
        return std::nullopt;
    const qsizetype folderLength = slash == 0 ? 1 : slash;
    return std::pair{
        QByteArray::fromRawData(file.constData(), folderLength),
        QByteArray::fromRawData(file.constData() + slash + 1, file.size() - slash - 1)};
}

bool settled(const struct stat &status)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return status.st_mtim.tv_sec + kFolderSettledSeconds <= now.tv_sec;
}

} // namespace

FaceClasses::FaceClasses(QString cacheFile)
    : cacheFile_(std::move(cacheFile)), reader_(std::make_unique<FaceReader>()),
      folders_(std::make_unique<Folders>())
{
}

FaceClasses::~FaceClasses() = default;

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

int FaceClasses::facesRead() const
{
    return reader_->facesRead();
}

// A folder whose time has changed since its faces were checked has each face's
// file checked for its size and time once, through the folder, and the stale ones
// dropped; then the folder is trusted for the run.
FaceClasses::Folder *FaceClasses::checked(const QByteArray &path)
{
    auto found = folders_->byPath.find(path);
    if (found != folders_->byPath.end() && found->checked)
        return found->missing ? nullptr : &*found;
    // `path` may be a view into a longer path, with no end of its own.
    const QByteArray owned(path.constData(), path.size());
    if (found == folders_->byPath.end())
        found = folders_->byPath.insert(owned, Folder{});
    Folder &folder = *found;
    folder.checked = true;
    const int descriptor = ::open(owned.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status = {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        changed_ = changed_ || !folder.faces.isEmpty();
        folders_->count -= int(folder.faces.size());
        folder.faces.clear();
        folder.missing = true;
        return nullptr;
    }
    if (folder.seconds != kUntrusted && folder.seconds == status.st_mtim.tv_sec &&
        folder.nanoseconds == status.st_mtim.tv_nsec) {
        ::close(descriptor);
        return &folder;
    }
    for (auto file = folder.faces.begin(); file != folder.faces.end();) {
        struct stat faceStatus = {};
        const bool there = fstatat(descriptor, file.key().constData(), &faceStatus, 0) == 0;
        const FileStamp now = FileStamp::of(faceStatus);
        const qsizetype before = file->size();
        file->removeIf([&](const Folder::Face &face) { return !there || face.stamp != now; });
        folders_->count -= int(before - file->size());
        file = file->isEmpty() ? folder.faces.erase(file) : std::next(file);
    }
    ::close(descriptor);
    folder.seconds = settled(status) ? status.st_mtim.tv_sec : kUntrusted;
    folder.nanoseconds = status.st_mtim.tv_nsec;
    changed_ = true;
    return &folder;
}

std::optional<FaceClasses::Read> FaceClasses::known(const QByteArray &file, int index)
{
    load();
    const auto path = splitPath(file);
    if (!path)
        return FileStamp::of(file) ? std::nullopt : std::optional<Read>(Read{});
    const Folder *folder = checked(path->first);
    if (!folder)
        return Read{};
    if (const Folder::Face *face = folder->find(path->second, index))
        return face->read;
    if (!FileStamp::of(file))
        return Read{};
    return std::nullopt;
}

FaceClasses::Read FaceClasses::classOf(const QByteArray &file, int index)
{
    if (const std::optional<Read> answer = known(file, index))
        return *answer;
    const std::optional<FileStamp> stamp = FileStamp::of(file);
    if (!stamp)
        return {};
    const Read made = read(file, index);
    const auto path = splitPath(file);
    if (path && folders_->count < kCacheMostEntries) {
        if (Folder *folder = checked(path->first)) {
            folder->faces[QByteArray(path->second.constData(), path->second.size())].append(
                {index, *stamp, made});
            ++folders_->count;
            changed_ = true;
        }
    }
    return made;
}

FaceClasses::Read FaceClasses::read(const QByteArray &file, int index)
{
    const std::unique_ptr<FaceReader::Opened> opened = reader_->open(file, index);
    if (!opened)
        return {};
    const FT_Face face = opened->face();
    if (onlySymbolCmap(face))
        return {FaceClass::Symbols};
    if (const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF) {
        if (const std::optional<FaceClass> said = fromPanose(*os2))
            return {said};
        if (const std::optional<FaceClass> said = fromFamilyClass(*os2))
            return {said};
    }
    return {std::nullopt, measured(face)};
}

// A line a folder, "F seconds nanoseconds path", then a line a face in it: the
// class it says (-1 for none), the class measured, size, seconds, nanoseconds,
// index and file name. Paths and names are percent-encoded. The file is
// anyone's to write who runs as the user: a line out of order throws away the
// whole of it, and it is written again.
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

// Reads one line's fields in place: numbers each followed by one space, and a
// last word followed by the line's end. Splitting into lists was most of a load.
class LineReader {
public:
    LineReader(const char *at, const char *end) : at_(at), end_(end) {}
    bool atEnd() const { return at_ == end_; }
    bool startsWith(char c) const { return at_ != end_ && *at_ == c; }
    template <typename Number> bool number(Number *value)
    {
        const auto [next, error] = std::from_chars(at_, end_, *value);
        if (error != std::errc() || next == end_ || *next != ' ')
            return false;
        at_ = next + 1;
        return true;
    }
    bool skip(char c)
    {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }
    // The rest of the line, decoded; empty when it holds a space or is empty.
    QByteArray word()
    {
        const char *start = at_;
        while (at_ != end_ && *at_ != '\n' && *at_ != ' ')
            ++at_;
        if (at_ == end_ || *at_ != '\n' || at_ == start)
            return {};
        QByteArray raw(start, at_ - start);
        ++at_;
        return raw.contains('%') ? QByteArray::fromPercentEncoding(raw) : raw;
    }

private:
    const char *at_;
    const char *end_;
};

bool classInRange(int value, int least)
{
    return value >= least && value < kFaceClassCount;
}

std::optional<FaceClasses::Read> readOf(int said, int measured)
{
    if (!classInRange(said, -1) || !classInRange(measured, 0))
        return std::nullopt;
    FaceClasses::Read read;
    if (said >= 0)
        read.said = FaceClass(said);
    read.measured = FaceClass(measured);
    return read;
}

} // namespace

void FaceClasses::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (cacheFile_.isEmpty())
        return;
    if (std::optional<Folders> read = readCache(cacheFile_))
        *folders_ = std::move(*read);
}

std::optional<FaceClasses::Folders> FaceClasses::readCache(const QString &cacheFile)
{
    const std::optional<QByteArray> bytes = cacheBytes(cacheFile, kCacheMostBytes);
    if (!bytes || !bytes->startsWith(kCacheHeader) || bytes->size() > kCacheMostBytes ||
        !bytes->endsWith('\n'))
        return std::nullopt;
    Folders read;
    Folder *folder = nullptr;
    LineReader line(bytes->constData() + kCacheHeader.size(), bytes->constData() + bytes->size());
    while (!line.atEnd()) {
        if (line.skip('F')) {
            Folder made;
            if (!line.skip(' ') || !line.number(&made.seconds) || !line.number(&made.nanoseconds))
                return std::nullopt;
            const QByteArray path = line.word();
            if (!path.startsWith('/') || read.byPath.contains(path) || made.seconds < kUntrusted)
                return std::nullopt;
            folder = &*read.byPath.insert(path, std::move(made));
            continue;
        }
        Folder::Face face;
        int said = 0;
        int measured = 0;
        if (!folder || read.count >= kCacheMostEntries || !line.number(&said) ||
            !line.number(&measured) || !line.number(&face.stamp.size) ||
            !line.number(&face.stamp.seconds) || !line.number(&face.stamp.nanoseconds) ||
            !line.number(&face.index))
            return std::nullopt;
        const QByteArray name = line.word();
        const std::optional<Read> classes = readOf(said, measured);
        if (name.isEmpty() || name.contains('/') || !classes || folder->find(name, face.index))
            return std::nullopt;
        face.read = *classes;
        folder->faces[name].append(face);
        ++read.count;
    }
    return read;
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
    if (std::optional<Folders> theirs = readCache(cacheFile_))
        merge(std::move(*theirs));
    if (QFileInfo(cacheFile_).isSymLink())
        QFile::remove(cacheFile_);
    QSaveFile out(cacheFile_);
    if (!out.open(QIODevice::WriteOnly))
        return;
    QByteArray text = kCacheHeader;
    for (auto folder = folders_->byPath.cbegin(); folder != folders_->byPath.cend(); ++folder) {
        if (folder->faces.isEmpty())
            continue;
        text += "F " + QByteArray::number(folder->seconds) + ' ' +
                QByteArray::number(qlonglong(folder->nanoseconds)) + ' ' +
                folder.key().toPercentEncoding("/") + '\n';
        for (auto file = folder->faces.cbegin(); file != folder->faces.cend(); ++file) {
            const QByteArray name = file.key().toPercentEncoding();
            for (const Folder::Face &face : *file) {
                text += QByteArray::number(face.read.said ? int(*face.read.said) : -1) + ' ' +
                        QByteArray::number(int(face.read.measured)) + ' ' +
                        QByteArray::number(face.stamp.size) + ' ' +
                        QByteArray::number(face.stamp.seconds) + ' ' +
                        QByteArray::number(qlonglong(face.stamp.nanoseconds)) + ' ' +
                        QByteArray::number(face.index) + ' ' + name + '\n';
            }
        }
    }
    out.write(text);
    out.commit();
}

// Their faces are added where ours have none; a folder both checked at other
// times is trusted by neither, and checked face by face next time.
void FaceClasses::merge(Folders theirs)
{
    for (auto folder = theirs.byPath.begin(); folder != theirs.byPath.end(); ++folder) {
        Folder &ours = folders_->byPath[folder.key()];
        if (ours.seconds != folder->seconds || ours.nanoseconds != folder->nanoseconds) {
            if (ours.faces.isEmpty() && !ours.checked) {
                ours.seconds = folder->seconds;
                ours.nanoseconds = folder->nanoseconds;
            } else {
                ours.seconds = kUntrusted;
            }
        }
        for (auto file = folder->faces.cbegin(); file != folder->faces.cend(); ++file) {
            for (const Folder::Face &face : *file) {
                if (folders_->count >= kCacheMostEntries)
                    return;
                if (ours.find(file.key(), face.index))
                    continue;
                ours.faces[file.key()].append(face);
                ++folders_->count;
            }
        }
    }
}

} // namespace typeset
