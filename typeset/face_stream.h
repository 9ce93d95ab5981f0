#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <memory>
#include <sys/types.h>
#include <time.h>

namespace typeset {

struct FileBlock;

// A face's file read through a descriptor of its own, a block at a time, so a
// file changed on disk shows as read errors rather than a dead mapping.
class FaceStream {
public:
    FaceStream();
    ~FaceStream();
    FaceStream(const FaceStream &) = delete;
    FaceStream &operator=(const FaceStream &) = delete;

    // False when `path` is no regular file with something in it, or a WOFF that
    // inflates past kInflatedMost (errno EFBIG); otherwise errno is then
    // open(2)'s, so that a want of descriptors can be told from a bad file.
    bool open(const char *path);
    // What FreeType reads the face through; it stays valid as long as this does.
    FT_Stream stream() { return &stream_; }
    // False once the file has been rewritten, truncated or removed since it was opened.
    bool unchanged() const;
    // Its size in bytes as opened.
    off_t size() const { return size_; }

private:
    int fd_ = -1;
    off_t size_ = 0;
    struct timespec mtime_ = {};
    std::unique_ptr<FileBlock> block_;
    FT_StreamRec stream_ = {};
};

} // namespace typeset
