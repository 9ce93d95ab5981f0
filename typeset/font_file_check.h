#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace typeset {

// What a font file is found to be before any library reads it.
enum class FileFault {
    None,
    // Missing, or not to be opened; errno tells why.
    Unopened,
    // A FIFO, socket or device: opening one for reading could wait for good.
    NotRegular,
    // A WOFF or WOFF2 whose tables say they fill more than kInflatedMost once
    // inflated, or whose table sizes cannot be read.
    Inflates,
};

// FreeType inflates a WOFF or WOFF2 file whole, into memory, when it opens it,
// and again on every open. The largest font installed here is 11 MB and the
// largest CJK collections are near 30 MB: twice that is room enough.
constexpr quint64 kInflatedMost = quint64(64) << 20;

// Reads only the head of the file: a FIFO is opened without waiting for a writer.
FileFault checkFontFile(const QByteArray &path);
// The same for a file open already, regular or not.
FileFault checkFontDescriptor(int fd);

} // namespace typeset
