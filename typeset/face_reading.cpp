/*
 * Opens faces through FreeType for a short reading, and makes the stamp and key under which the
 * results are remembered.
 */
#include "typeset/face_reading.h"

#include "typeset/open_face.h"

#include <sys/stat.h>

namespace typeset {

FileStamp FileStamp::of(const struct stat &status)
{
    return {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::optional<FileStamp> FileStamp::of(const QByteArray &file)
{
    struct stat status = {};
    if (::stat(file.constData(), &status) != 0)
        return std::nullopt;
    return of(status);
}

QByteArray faceKey(const QByteArray &file, int index)
{
    return file + '#' + QByteArray::number(index);
}

// This body runs before the members go, so FreeType lets go of the face while its stream still
// stands.
FaceReader::Opened::~Opened()
{
    if (face_)
        FT_Done_Face(face_);
}

FaceReader::FaceReader() : library_(std::make_unique<FreeTypeLibrary>()) {}

FaceReader::~FaceReader() = default;

std::unique_ptr<FaceReader::Opened> FaceReader::open(const QByteArray &file, int index)
{
    // Failed attempts count too.
    ++facesRead_;
    std::unique_ptr<Opened> opened(new Opened);
    if (!library_->get() || !opened->stream_.open(file.constData()))
        return nullptr;
    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = opened->stream_.stream();
    if (FT_Open_Face(library_->get(), &args, index, &opened->face_) != 0) {
        // Null keeps the destructor from releasing a face that never opened.
        opened->face_ = nullptr;
        return nullptr;
    }
    return opened;
}

} // namespace typeset
