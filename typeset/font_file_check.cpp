#include "typeset/font_file_check.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace typeset {

namespace {

// WOFF2 lists no more tables than an sfnt can hold; each entry takes at most 15 bytes.
constexpr std::size_t kTablesMost = 0xffff;

bool readAt(int fd, off_t offset, std::vector<unsigned char> &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

quint32 big32(const unsigned char *b)
{
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

quint16 big16(const unsigned char *b)
{
    return quint16(b[0] << 8 | b[1]);
}

// WOFF: a 44-byte header, then 20 bytes a table with its inflated length at 12.
std::optional<quint64> woffInflated(int fd, const std::vector<unsigned char> &head)
{
    const quint16 tables = big16(&head[12]);
    std::vector<unsigned char> directory(std::size_t(tables) * 20);
    if (!readAt(fd, 44, directory))
        return std::nullopt;
    quint64 inflated = 12 + 16 * quint64(tables);
    for (std::size_t t = 0; t < tables; ++t)
        inflated += (quint64(big32(&directory[t * 20 + 12])) + 3) & ~quint64(3);
    return std::max(inflated, quint64(big32(&head[16])));
}

// WOFF2's UIntBase128: at most five bytes, no leading zeros, within 32 bits.
std::optional<quint32> base128(const std::vector<unsigned char> &bytes, std::size_t &at)
{
    quint64 value = 0;
    for (int i = 0; i < 5 && at < bytes.size(); ++i) {
        const unsigned char b = bytes[at++];
        if (i == 0 && b == 0x80)
            return std::nullopt;
        value = value << 7 | (b & 0x7f);
        if (value > 0xffffffffu)
            return std::nullopt;
        if (!(b & 0x80))
            return quint32(value);
    }
    return std::nullopt;
}

// WOFF2: a 48-byte header, then a flags byte a table, an optional tag, its
// length once inflated and, if transformed, its length as compressed; the one
// compressed stream inflates to the sum of the lengths as stored.
std::optional<quint64> woff2Inflated(int fd, const std::vector<unsigned char> &head)
{
    const quint16 tables = big16(&head[12]);
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size <= 48)
        return std::nullopt;
    std::vector<unsigned char> directory(
        std::size_t(std::min<off_t>(st.st_size - 48, off_t(tables) * 15)));
    if (!readAt(fd, 48, directory))
        return std::nullopt;
    quint64 tablesInflated = 12 + 16 * quint64(tables);
    quint64 streamInflated = 0;
    std::size_t at = 0;
    for (std::size_t t = 0; t < tables && t < kTablesMost; ++t) {
        if (at >= directory.size())
            return std::nullopt;
        const unsigned char flags = directory[at++];
        if ((flags & 0x3f) == 0x3f)
            at += 4;
        const std::optional<quint32> length = base128(directory, at);
        if (!length)
            return std::nullopt;
        const unsigned tag = flags & 0x3f;
        const unsigned transform = flags >> 6;
        // glyf (10) and loca (11) are transformed unless marked 3; the rest unless 0.
        const bool transformed = (tag == 10 || tag == 11) ? transform != 3 : transform != 0;
        quint32 stored = *length;
        if (transformed) {
            const std::optional<quint32> transformLength = base128(directory, at);
            if (!transformLength)
                return std::nullopt;
            stored = *transformLength;
        }
        tablesInflated += (quint64(*length) + 3) & ~quint64(3);
        streamInflated += stored;
    }
    return std::max({tablesInflated, streamInflated, quint64(big32(&head[16]))});
}

} // namespace

FileFault checkFontDescriptor(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return FileFault::Unopened;
    if (!S_ISREG(st.st_mode))
        return FileFault::NotRegular;
    std::vector<unsigned char> head(48);
    if (st.st_size < off_t(head.size()) || !readAt(fd, 0, head))
        return FileFault::None;
    std::optional<quint64> inflated = 0;
    if (big32(head.data()) == 0x774f4646) // wOFF
        inflated = woffInflated(fd, head);
    else if (big32(head.data()) == 0x774f4632) // wOF2
        inflated = woff2Inflated(fd, head);
    return inflated && *inflated <= kInflatedMost ? FileFault::None : FileFault::Inflates;
}

FileFault checkFontFile(const QByteArray &path)
{
    // Some devices act on being opened, so only a regular file is.
    struct stat st;
    if (stat(path.constData(), &st) != 0)
        return FileFault::Unopened;
    if (!S_ISREG(st.st_mode))
        return FileFault::NotRegular;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileFault::Unopened;
    const FileFault fault = checkFontDescriptor(fd);
    ::close(fd);
    return fault;
}

} // namespace typeset
