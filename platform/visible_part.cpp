#include "platform/visible_part.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {

char32_t codePointAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

qsizetype codePointBefore(const QString &text, qsizetype i)
{
    return i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate() ? i - 2
                                                                                         : i - 1;
}

// Marks, controls and format characters may have no width at all.
bool takesRoom(char32_t c)
{
    return QChar::isPrint(c) && !QChar::isMark(c);
}

// Walks whole graphemes of text[from, to), from its start or from its end,
// until `count` of those that take room have passed; returns where it stopped.
qsizetype pastGraphemes(const QString &text, qsizetype from, qsizetype to, qsizetype count,
                        bool fromEnd)
{
    // A window twice the count nearly always holds them; otherwise look at all of it.
    for (qsizetype span = std::min(to - from, count * 2);; span = to - from) {
        const qsizetype start = fromEnd ? to - span : from;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + start, span);
        if (fromEnd)
            finder.toEnd();
        qsizetype here = fromEnd ? span : 0;
        qsizetype counted = 0;
        while (counted < count) {
            const qsizetype next = fromEnd ? finder.toPreviousBoundary() : finder.toNextBoundary();
            // The grapheme at a window's inner edge may go on past it.
            if (next < 0 || (next == (fromEnd ? 0 : span) && span < to - from))
                break;
            counted += takesRoom(codePointAt(text, start + std::min(here, next))) ? 1 : 0;
            here = next;
        }
        if (counted == count)
            return start + here;
        if (span == to - from)
            return fromEnd ? from : to;
    }
}

bool isExplicitDirection(QChar::Direction d)
{
    switch (d) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool isStrongRightToLeft(QChar::Direction d)
{
    return d == QChar::DirR || d == QChar::DirAL;
}

} // namespace

QString visiblePart(const QString &text, int widthPixels)
{
    // At the sizes labels use, nothing that takes room is narrower than a quarter pixel.
    const qsizetype budget = qsizetype(std::max(widthPixels, 0)) * 4 + 16;
    if (text.size() <= budget)
        return text;
    const qsizetype cut = pastGraphemes(text, 0, text.size(), budget, false);

    // The cut waits while a right-to-left run is open; it ends at a left-to-right character.
    qsizetype runStart = -1;
    qsizetype i = 0;
    while (i < text.size() && !(i >= cut && runStart < 0)) {
        const char32_t c = codePointAt(text, i);
        const QChar::Direction d = QChar::direction(c);
        // Explicit embeddings are left to Qt: such a text is painted whole.
        if (isExplicitDirection(d))
            return text;
        if (d == QChar::DirL && i >= cut)
            break;
        if (d == QChar::DirL)
            runStart = -1;
        else if (runStart < 0 && (isStrongRightToLeft(d) || d == QChar::DirAN))
            runStart = i;
        i += c > 0xFFFF ? 2 : 1;
    }
    if (runStart < 0)
        return text.left(i);
    // The cut fell in a right-to-left run, which shows its far end first. Keep the
    // run's last graphemes, from a right-to-left letter so they resolve as before.
    const qsizetype runEnd = i;
    qsizetype tail = pastGraphemes(text, runStart, runEnd, budget, true);
    while (tail > runStart && !isStrongRightToLeft(QChar::direction(codePointAt(text, tail))))
        tail = codePointBefore(text, tail);
    if (tail <= runStart)
        return text.left(runEnd);
    return text.left(runStart).append(QStringView(text).sliced(tail, runEnd - tail));
}

} // namespace platform
