#include "rows/tag_text.h"

#include "typeset/one_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextBoundaryFinder>
#include <vector>

namespace rows {

namespace {

// Embeddings, overrides, isolates and marks: a name may not steer the order of
// what is drawn.
bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// Qt breaks lines at U+2028 and U+2029 even when asked for a single line: they
// show as spaces, as in the samples; direction controls go.
QString oneLine(const QString &name)
{
    QString line = typeset::oneLine(name);
    line.removeIf([](QChar c) { return isDirectionControl(c.unicode()); });
    return line;
}

// The first `count` user-perceived characters, so an accent stays on its letter.
QString leading(const QString &text, int count)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count && end < text.size(); ++i)
        end = graphemes.toNextBoundary();
    return text.left(end);
}

// "SemiCondensed" is two parts, "Semi" and "Condensed".
std::vector<QString> camelParts(const QString &word)
{
    std::vector<QString> parts(1);
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (i > 0 && word[i].isUpper() && word[i - 1].isLower())
            parts.emplace_back();
        parts.back() += word[i];
    }
    return parts;
}

// A word kept to 4, 3, 2 and then 1 character of each of its parts.
constexpr int kLevels = 5;
QString shortened(const QString &word, int level)
{
    if (level == 0)
        return word;
    const int keep = kLevels - level;
    QString out;
    for (const QString &part : camelParts(word))
        out += leading(part, keep);
    return out;
}

struct Word {
    QString full;
    int level = 0;
    QString shown() const { return shortened(full, level); }
    // The next level that shortens the word, or -1 once it is as short as it gets.
    int nextLevel() const
    {
        for (int l = level + 1; l < kLevels; ++l)
            if (shortened(full, l) != shown())
                return l;
        return -1;
    }
};

QString joined(const std::vector<Word> &words)
{
    QStringList shown;
    for (const Word &w : words)
        shown << w.shown();
    return shown.join(QChar(u' '));
}

} // namespace

// Cutting the name at one place loses whole words, and rows like "Noto Sans
// Display SemiCondensed Bold" differ in three. Shortening the longest word
// first keeps a trace of every word, and so of every difference.
QString tagText(const QString &name, const QFontMetrics &metrics, int width)
{
    // Asked the way elidedText asks it, which can differ from the rounded advance.
    const auto fits = [&](const QString &text) {
        return metrics.elidedText(text, Qt::ElideRight, width) == text;
    };
    const QString line = oneLine(name);
    std::vector<Word> words;
    for (const QString &w : line.split(QChar(u' '), Qt::SkipEmptyParts))
        words.push_back({w});
    // A single word shortened would keep only its start, and a name of a great
    // many words would cost a shortening pass per word on every paint.
    if (words.size() < 2 || words.size() > 64 || fits(line))
        return metrics.elidedText(line, Qt::ElideMiddle, width);
    QString text = joined(words);
    while (!fits(text)) {
        Word *longest = nullptr;
        int longestWidth = 0;
        for (Word &word : words) {
            const int w = metrics.horizontalAdvance(word.shown());
            if (w > longestWidth && word.nextLevel() >= 0) {
                longest = &word;
                longestWidth = w;
            }
        }
        if (!longest)
            break;
        longest->level = longest->nextLevel();
        text = joined(words);
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void paintTagCaption(QPainter &painter, const QRect &rect, const QString &name)
{
    const QString text = tagText(name, painter.fontMetrics(), rect.width());
    // Each name is a paragraph of its own whose direction its first strong letter
    // gives, as an isolate would. Isolate characters themselves are missing from
    // most faces, and Qt would search every installed family for them.
    const int direction =
        text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | direction, text);
}

} // namespace rows
