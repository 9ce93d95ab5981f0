#include "typeset/face_cache.h"

#include "typeset/open_face.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

namespace typeset {

namespace {

QByteArray statKey(const struct stat &st)
{
    return QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_ino)) +
           ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// Descriptors left to the rest of the program. Paging under Xvfb with accessibility
// on, the window held 13 besides its faces (X and D-Bus sockets, Qt's event and
// wake-up descriptors, the icon cache); the rest is for files opened in passing.
constexpr rlim_t kDescriptorsForTheRest = 16;

// Each open face holds a descriptor: as many as the process's limit leaves room for.
std::size_t facesTheLimitAllows()
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return limit.rlim_cur > kDescriptorsForTheRest + 1
               ? std::size_t(limit.rlim_cur - kDescriptorsForTheRest)
               : 1;
}

} // namespace

FaceCache::FaceCache(std::size_t capacity)
    : library_(std::make_unique<FreeTypeLibrary>()), asked_(std::max<std::size_t>(capacity, 1)),
      faces_(qsizetype(asked_))
{
}

std::size_t FaceCache::capacity() const
{
    return std::min(asked_, facesTheLimitAllows());
}

FaceCache::~FaceCache()
{
    // The faces go before the library they were opened with.
    faces_.clear();
}

OpenFace *FaceCache::face(const FaceChoice &choice, double pixelSize, const QByteArray &instance)
{
    if (!library_->get())
        return nullptr;
    const FaceKey key{choice, pixelSize, instance};
    if (OpenFace *open = faces_.object(key)) {
        if (open->unchanged())
            return open;
        faces_.remove(key);
        return nullptr;
    }
    struct stat st;
    if (stat(choice.file.constData(), &st) != 0)
        return nullptr;
    if (const QByteArray *failed = failed_.object(key); failed && *failed == statKey(st))
        return nullptr;
    if (!instance.isEmpty()) {
        if (OpenFace *moved = takeOver(key))
            return moved;
    }
    // The limit may have changed since; room is made before opening, so that the
    // descriptors held never pass the bound, even while a face opens.
    const qsizetype bound = qsizetype(capacity());
    const qsizetype before = faces_.size();
    faces_.setMaxCost(bound - 1);
    faces_.setMaxCost(bound);
    errno = 0;
    std::unique_ptr<OpenFace> face = open(key);
    if (!face) {
        // Wanting descriptors says nothing of the file: it is tried again next time.
        if (errno != EMFILE && errno != ENFILE)
            failed_.insert(key, new QByteArray(statKey(st)));
        return nullptr;
    }
    OpenFace *opened = face.get();
    faces_.insert(key, face.release());
    trimWhenDue(int(before + 1 - faces_.size()));
    return opened;
}

// A closed face leaves its tables and glyphs as holes in the heap, which malloc
// keeps unless asked; once in a while, give them back.
void FaceCache::trimWhenDue(int facesClosed)
{
    closedSinceTrim_ += facesClosed;
    closedBytesSinceTrim_ += closedFileBytes();
    if (closedSinceTrim_ >= kClosedPerTrim || closedBytesSinceTrim_ >= kClosedBytesPerTrim) {
        closedSinceTrim_ = 0;
        closedBytesSinceTrim_ = 0;
        malloc_trim(0);
    }
}

void FaceCache::close(const QByteArray &file, int index, double keptPixelSize)
{
    int closed = 0;
    for (const FaceKey &key : faces_.keys()) {
        if (key.choice.file == file && key.choice.index == index &&
            key.pixelSize != keptPixelSize) {
            faces_.remove(key);
            ++closed;
        }
    }
    trimWhenDue(closed);
}

std::size_t FaceCache::openFiles() const
{
    return std::size_t(std::count_if(files_.cbegin(), files_.cend(),
                                     [](const FileHeld &held) { return !held.file.expired(); }));
}

qint64 FaceCache::closedFileBytes()
{
    qint64 bytes = 0;
    files_.removeIf([&bytes](const auto &entry) {
        if (!entry.value().file.expired())
            return false;
        bytes += entry.value().bytes;
        return true;
    });
    return bytes;
}

std::unique_ptr<OpenFace> FaceCache::open(const FaceKey &key)
{
    const FileKey fileKey{key.choice.file, key.choice.index, key.instance};
    std::shared_ptr<FaceFile> file = files_.value(fileKey).file.lock();
    if (!file || !file->unchanged()) {
        file = FaceFile::open(library_->get(), key.choice, key.instance);
        if (!file)
            return nullptr;
        files_.insert(fileKey, {file, qint64(file->bytes())});
    }
    return OpenFace::open(std::move(file), key.choice, key.pixelSize);
}

OpenFace *FaceCache::takeOver(const FaceKey &key)
{
    FaceKey asOpened = key;
    asOpened.instance.clear();
    if (lastInstance_.size() >= kInstancesRemembered)
        lastInstance_.clear();
    QByteArray &last = lastInstance_[asOpened];
    FaceKey previous = asOpened;
    previous.instance = std::exchange(last, key.instance);
    if (previous.instance.isEmpty() || previous.instance == key.instance)
        return nullptr;
    // Another size drawn from the same file stays where it is, so the file
    // moves only when this size alone holds it.
    OpenFace *held = faces_.object(previous);
    if (!held || held->file().use_count() > 1)
        return nullptr;
    // Another size open at this instance already has its file: this size draws
    // from it, and the file of the instance before closes with its only face.
    const FileKey target{key.choice.file, key.choice.index, key.instance};
    if (const std::shared_ptr<FaceFile> shared = files_.value(target).file.lock();
        shared && shared->unchanged()) {
        faces_.remove(previous);
        return nullptr;
    }
    std::unique_ptr<OpenFace> face(faces_.take(previous));
    files_.remove(FileKey{previous.choice.file, previous.choice.index, previous.instance});
    if (!face->unchanged() || !face->setInstance(key.instance, key.pixelSize))
        return nullptr;
    files_.insert(target, {face->file(), qint64(face->file()->bytes())});
    OpenFace *moved = face.get();
    faces_.insert(key, face.release());
    return moved;
}

std::optional<FaceDesign> FaceCache::design(const FaceChoice &choice, double pixelSize)
{
    if (OpenFace *open = faces_.object(FaceKey{choice, pixelSize, {}}); open && open->unchanged())
        return open->design();
    if (!library_->get())
        return std::nullopt;
    // The face opened here counts against the bound while it is open.
    const qsizetype bound = qsizetype(capacity());
    faces_.setMaxCost(std::max<qsizetype>(0, bound - 1));
    const std::unique_ptr<OpenFace> face = open(FaceKey{choice, pixelSize, {}});
    std::optional<FaceDesign> design;
    if (face)
        design = face->design();
    faces_.setMaxCost(bound);
    return design;
}

} // namespace typeset
