#include "typeset/face_stream.h"

#include "typeset/font_file_check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace typeset {

// The part of a face's file read last, kept for the reads that follow it.
struct FileBlock {
    static constexpr unsigned long kAlignment = 4096;
    int fd = -1;
    unsigned long start = 0;
    unsigned long length = 0;
    unsigned char data[16384];
};

namespace {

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
    const bool held = offset >= block->start && offset + count <= block->start + block->length;
    if (!held) {
        const unsigned long start = offset & ~(FileBlock::kAlignment - 1);
        if (offset - start + count > sizeof block->data)
            return readFile(block->fd, offset, buffer, count);
        block->start = start;
        block->length = readFile(block->fd, start, block->data, sizeof block->data);
    }
    if (offset >= block->start + block->length)
        return 0;
    const unsigned long available = std::min(count, block->start + block->length - offset);
    std::memcpy(buffer, block->data + (offset - block->start), available);
    return available;
}

} // namespace

FaceStream::FaceStream() = default;

FaceStream::~FaceStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FaceStream::open(const char *path)
{
    // Opening a FIFO in a font's place would wait for a writer: without blocking,
    // it opens at once and fails the check that follows.
    fd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    struct stat st;
    // FreeType would inflate a WOFF whole before reading a table of it.
    const FileFault fault = checkFontDescriptor(fd_);
    if (fstat(fd_, &st) != 0 || fault != FileFault::None || st.st_size <= 0) {
        ::close(fd_);
        fd_ = -1;
        errno = fault == FileFault::Inflates ? EFBIG : 0;
        return false;
    }
    size_ = st.st_size;
    mtime_ = st.st_mtim;
    block_ = std::make_unique<FileBlock>();
    block_->fd = fd_;
    stream_.descriptor.pointer = block_.get();
    stream_.size = static_cast<unsigned long>(st.st_size);
    stream_.read = readAt;
    return true;
}

// Garbage of the same size with its time set back passes for the file opened; only
// reading the whole file would tell, and that on every draw.
bool FaceStream::unchanged() const
{
    struct stat st;
    return fstat(fd_, &st) == 0 && st.st_nlink > 0 && st.st_size == size_ &&
           st.st_mtim.tv_sec == mtime_.tv_sec && st.st_mtim.tv_nsec == mtime_.tv_nsec;
}

} // namespace typeset
