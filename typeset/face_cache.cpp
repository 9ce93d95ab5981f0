#include "typeset/face_cache.h"

#include "typeset/open_face.h"

#include <algorithm>
#include <malloc.h>
#include <sys/stat.h>

namespace typeset {

namespace {

QByteArray statKey(const struct stat &st)
{
    return QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_ino)) +
           ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

} // namespace

FaceCache::FaceCache(std::size_t capacity)
    : library_(std::make_unique<FreeTypeLibrary>()),
      faces_(qsizetype(std::max<std::size_t>(capacity, 1)))
{
}

FaceCache::~FaceCache()
{
    // The faces go before the library they were opened with.
    faces_.clear();
}

OpenFace *FaceCache::face(const FaceChoice &choice, double pixelSize)
{
    if (!library_->get())
        return nullptr;
    const FaceKey key{choice, pixelSize};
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
    std::unique_ptr<OpenFace> face = OpenFace::open(library_->get(), choice, pixelSize);
    if (!face) {
        failed_.insert(key, new QByteArray(statKey(st)));
        return nullptr;
    }
    OpenFace *opened = face.get();
    const qsizetype before = faces_.size();
    faces_.insert(key, face.release());
    // A closed face leaves its tables and glyphs as holes in the heap, which
    // malloc keeps unless asked; once in a while, give them back.
    closedSinceTrim_ += int(before + 1 - faces_.size());
    if (closedSinceTrim_ >= kClosedPerTrim) {
        closedSinceTrim_ = 0;
        malloc_trim(0);
    }
    return opened;
}

} // namespace typeset
