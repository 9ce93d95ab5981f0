/*
 * Blanks line-breaking characters one for one, keeping the length.
 */
#include "typeset/one_line.h"

namespace typeset {

QString oneLine(const QString &text)
{
    // "\r\n" becomes two spaces.
    QString line = text;
    for (QChar &c : line) {
        if (breaksLine(c.unicode()))
            c = u' ';
    }
    return line;
}

} // namespace typeset
