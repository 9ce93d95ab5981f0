#pragma once

#include <QString>

namespace typeset {

// Whether Qt breaks a line at `c`, even in a single line, or moves to a tab stop.
constexpr bool breaksLine(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

// A name or a sample is one line: what would break it shows as a space, as Qt
// shows a line break in a single line.
QString oneLine(const QString &text);

} // namespace typeset
