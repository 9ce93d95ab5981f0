#include "rows/tag_text.h"

#include "typeset/one_line.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rows {

namespace {

// Embeddings, overrides, isolates and marks: a name may not steer the order of
// what is drawn.
bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// Format characters draw nothing, so "Twin" and "\uFEFFTwin" would look alike.
// Joiners change the letters around them, and the prepended concatenation
// marks have glyphs of their own: they stay as they are.
bool isInvisibleFormat(char32_t c)
{
    if (QChar::category(c) != QChar::Other_Format || isDirectionControl(c))
        return false;
    return c != 0x200C && c != 0x200D && !(c >= 0x0600 && c <= 0x0605) && c != 0x06DD &&
           c != 0x070F && c != 0x0890 && c != 0x0891 && c != 0x08E2 && c != 0x110BD && c != 0x110CD;
}

// The dotted circle HarfBuzz itself draws where a mark has nothing to sit on;
// most interface fonts have it.
constexpr char16_t kInvisibleMark = 0x25CC;

// Qt breaks lines at U+2028 and U+2029 even when asked for a single line: they
// show as spaces, as in the samples; direction controls go, and invisible
// format characters show as the mark.
QString oneLine(const QString &name)
{
    QString line;
    for (char32_t c : typeset::oneLine(name).toUcs4()) {
        if (isDirectionControl(c))
            continue;
        if (isInvisibleFormat(c))
            line += QChar(kInvisibleMark);
        else
            line += QString::fromUcs4(&c, 1);
    }
    return line;
}

// The usual short forms of the width and weight words of family names.
QString styleShortForm(const QString &word)
{
    static const std::pair<QLatin1StringView, QLatin1StringView> forms[] = {
        {QLatin1StringView("Condensed"), QLatin1StringView("Cond")},
        {QLatin1StringView("SemiCondensed"), QLatin1StringView("SemiCond")},
        {QLatin1StringView("ExtraCondensed"), QLatin1StringView("ExtCond")},
        {QLatin1StringView("ExtraLight"), QLatin1StringView("ExtLt")},
        {QLatin1StringView("SemiBold"), QLatin1StringView("SemBd")},
        {QLatin1StringView("ExtraBold"), QLatin1StringView("ExtBd")},
        {QLatin1StringView("Black"), QLatin1StringView("Blk")},
    };
    for (const auto &[full, shortForm] : forms)
        if (word.compare(full, Qt::CaseInsensitive) == 0)
            return shortForm;
    return word;
}

// A word loses letters from the ends of its parts: "SemiCondensed" is "Semi"
// and "Condensed", so each keeps its start.
struct Part {
    QString text;
    // Where each user-perceived character ends, so an accent stays on its letter.
    std::vector<qsizetype> ends;
    int kept = 0;
    QString shown() const { return text.left(ends[kept - 1]); }
};

struct Word {
    std::vector<Part> parts;
    int letters() const
    {
        int count = 0;
        for (const Part &part : parts)
            count += part.kept;
        return count;
    }
    QString shown() const
    {
        QString text;
        for (const Part &part : parts)
            text += part.shown();
        return text;
    }
    // Down to `letters`, a letter at a time from its longest part, the later
    // one of two as long; every part keeps its first letter.
    void cutTo(int letters)
    {
        for (int now = this->letters(); now > letters; --now) {
            Part *longest = nullptr;
            for (Part &part : parts)
                if (part.kept > 1 && (!longest || part.kept >= longest->kept))
                    longest = &part;
            if (!longest)
                return;
            --longest->kept;
        }
    }
};

std::vector<Word> words(const QString &line)
{
    std::vector<Word> out;
    for (const QString &w : line.split(QChar(u' '), Qt::SkipEmptyParts)) {
        const QString text = styleShortForm(w);
        Word &word = out.emplace_back();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == 0 || (text[i].isUpper() && text[i - 1].isLower()))
                word.parts.emplace_back();
            word.parts.back().text += text[i];
        }
        for (Part &part : word.parts) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part.text);
            for (qsizetype end = graphemes.toNextBoundary(); end > 0;
                 end = graphemes.toNextBoundary())
                part.ends.push_back(end);
            part.kept = int(part.ends.size());
        }
    }
    return out;
}

QString joined(const std::vector<Word> &words)
{
    QStringList shown;
    for (const Word &word : words)
        shown << word.shown();
    return shown.join(QChar(u' '));
}

} // namespace

// Cutting the name at one place loses whole words, and rows like "Noto Sans
// Display SemiCondensed Bold" differ in three. Cutting the longest words first,
// a letter at a time, keeps at least three letters of every word for as long
// as another word is longer, and so a trace of every difference.
QString tagText(const QString &name, const QFontMetrics &metrics, int width)
{
    // Asked the way elidedText asks it, which can differ from the rounded advance.
    const auto fits = [&](const QString &text) {
        return metrics.elidedText(text, Qt::ElideRight, width) == text;
    };
    const QString line = oneLine(name);
    std::vector<Word> cut = words(line);
    // A single word cut would keep only its start, and a name of a great many
    // words would cost a pass per length on every paint.
    if (cut.size() < 2 || cut.size() > 64 || fits(line))
        return metrics.elidedText(line, Qt::ElideMiddle, width);
    QString text = joined(cut);
    // Every word longer than `longest` letters cut to it, until the name fits;
    // then, from the step before, the widest of the longest words one at a time.
    int longest = 0;
    for (const Word &word : cut)
        longest = std::max(longest, word.letters());
    std::vector<Word> before;
    while (!fits(text) && longest > 1) {
        before = cut;
        --longest;
        for (Word &word : cut)
            word.cutTo(longest);
        text = joined(cut);
    }
    if (!before.empty() && fits(text)) {
        std::vector<Word *> longestWords;
        for (Word &word : before)
            if (word.letters() > longest)
                longestWords.push_back(&word);
        std::stable_sort(longestWords.begin(), longestWords.end(), [&](Word *a, Word *b) {
            return metrics.horizontalAdvance(a->shown()) > metrics.horizontalAdvance(b->shown());
        });
        for (Word *word : longestWords) {
            word->cutTo(longest);
            const QString tried = joined(before);
            if (fits(tried)) {
                text = tried;
                break;
            }
        }
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

std::optional<QFont> condensedFace(const QFont &font)
{
    QFont asked = font;
    asked.setStretch(QFont::Condensed);
    const QFontInfo regular(font);
    const QFontInfo narrow(asked);
    if (narrow.family() == regular.family() && narrow.styleName() == regular.styleName())
        return std::nullopt;
    // Asked by stretch, Qt squeezes whatever face it finds to that stretch; by
    // its style name, the face is drawn as it was designed.
    QFont condensed = font;
    condensed.setStyleName(narrow.styleName());
    return condensed;
}

TagLayout tagLayout(const QString &name, const QFont &font, int width, const QString &kept)
{
    const QFontMetrics metrics(font);
    const QString line = oneLine(name) + kept;
    if (metrics.elidedText(line, Qt::ElideRight, width) == line)
        return {font, 1, line};
    const QFont face = condensedFace(font).value_or(font);
    const QFontMetrics faceMetrics(face);
    const qreal faceWidth = faceMetrics.horizontalAdvance(line);
    if (faceMetrics.elidedText(line, Qt::ElideRight, width) == line)
        return {face, 1, line};
    // A condensed face may be squeezed further, but no name ends narrower than
    // 80% of its width in the interface font.
    const qreal narrowest =
        std::min<qreal>(1, kNarrowestTag * metrics.horizontalAdvance(line) / faceWidth);
    const qreal scale = std::max(narrowest, width / faceWidth);
    const int room = int(std::floor(width / scale)) - faceMetrics.horizontalAdvance(kept);
    return {face, scale, tagText(name, faceMetrics, std::max(0, room)) + kept};
}

void paintTagCaption(QPainter &painter, const QRect &rect, const QString &name, const QString &kept)
{
    const TagLayout layout = tagLayout(name, painter.font(), rect.width(), kept);
    // Each name is a paragraph of its own whose direction its first strong letter
    // gives, as an isolate would. Isolate characters themselves are missing from
    // most faces, and Qt would search every installed family for them.
    const int direction =
        layout.text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | direction;
    if (layout.scale == 1 && layout.font == painter.font()) {
        painter.drawText(rect, flags, layout.text);
        return;
    }
    painter.save();
    painter.setFont(layout.font);
    const qreal centre = rect.left() + rect.width() / 2.0;
    painter.translate(centre, 0);
    painter.scale(layout.scale, 1);
    const qreal wide = rect.width() / layout.scale;
    painter.drawText(QRectF(-wide / 2, rect.top(), wide, rect.height()), flags, layout.text);
    painter.restore();
}

} // namespace rows
