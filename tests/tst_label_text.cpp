/*
 * Tests the painting of text that is too long for its space, in two settings: captions on a wide
 * label row, and font names on small tags. For captions, a label's image must equal, pixel for
 * pixel, a plain drawing of the full string, while visiblePart is checked separately for how much
 * it removes and where it cuts. For tags, the text, font and scale chosen by tagText and tagLayout
 * are measured against the tag's width, and paintTagCaption is judged by the pixels it leaves.
 * Small helpers in an unnamed namespace build the strings, fonts and images, so both sides of a
 * comparison share one setup. Data slots supply the rows, and initTestCase must run first because
 * some rows use the font it registers.
 */
#include "cannot_run_here.h"
#include "platform/label.h"
#include "platform/visible_part.h"
#include "rows/tag_text.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace platform;
using rows::paintTagCaption;
using rows::tagLayout;
using rows::tagText;

// QtTest runs each private slot as a test and finds its rows in the slot of the same name ending
// in _data. Renaming one of a pair without the other leaves QFETCH with no data to fetch.
class TstLabelText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longCaptionPaintsLikeTheWholeText_data();
    void longCaptionPaintsLikeTheWholeText();
    void longCaptionsAreCutBeforeLayout_data();
    void longCaptionsAreCutBeforeLayout();
    void tagsTellLongNamesApart_data();
    void tagsTellLongNamesApart();
    void longNamesAreDrawnNarrowerBeforeCut_data();
    void longNamesAreDrawnNarrowerBeforeCut();
    void styleWordsTakeTheirShortForms_data();
    void styleWordsTakeTheirShortForms();
    void tagsKeepThreeLettersOfEveryWord_data();
    void tagsKeepThreeLettersOfEveryWord();
    void aKeptEndIsNeverShortened_data();
    void aKeptEndIsNeverShortened();
    void invisibleCharactersShowOnTags_data();
    void invisibleCharactersShowOnTags();
    void tagIsOneLine_data();
    void tagIsOneLine();
    void tagNameCannotReorderItself_data();
    void tagNameCannotReorderItself();
};

namespace {

constexpr int kMaxLength = 32767;
const QRect kRow(0, 0, 425, 33);

// Appends whole units until the length is reached, then trims the excess, so the last unit may be
// incomplete: repeated(latin(), 20) gives "The quick brown fox ". Lengths count UTF-16 units, so
// the trim can even leave half a surrogate pair at the end. The unit must not be empty, or the
// loop would never finish.
QString repeated(const QString &unit, qsizetype length = kMaxLength)
{
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

QFont sampleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPointSize(12);
    // Without merging, Qt doesn't borrow glyphs from other fonts for characters this one lacks, so
    // both drawings rest on a single font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage blankRow()
{
    QImage image(kRow.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Gives the label the same font, colour and pixel size as paintedWhole uses. The geometry is
// converted because the label takes twips, while the row is measured in pixels.
QImage paintedByLabel(const QString &caption)
{
    Label label;
    label.setTwipGeometry({0, 0, pixelsToTwips(kRow.width()), pixelsToTwips(kRow.height())});
    label.setFont(sampleFont());
    // The row's white background comes from blankRow, as it does in paintedWhole, so the two
    // images can differ only in their text.
    label.setOpaque(false);
    label.setForeColor(kBlack);
    label.setCaption(caption);
    QImage image = blankRow();
    QPainter painter(&image);
    label.paint(painter, kRow, QFont(), QPalette());
    return image;
}

// The reference image: the complete string goes to QPainter uncut, and the clipping at the image's
// edge decides what is seen.
QImage paintedWhole(const QString &text)
{
    QImage image = blankRow();
    QPainter painter(&image);
    // As on the window's panel; a painter on an image would guess the direction from the text.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(sampleFont());
    painter.setPen(Qt::black);
    painter.drawText(kRow, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

QString hebrew()
{
    return QStringLiteral(u"שלום עולם, מה שלומך? ");
}

QString latin()
{
    return QStringLiteral("The quick brown fox jumps over the lazy dog. ");
}

QString pointedHebrew()
{
    return QStringLiteral(u"שָׁלוֹם עֲלֵיכֶם ");
}

// Collects the distinct graphemes, without order or count, so even a text of 32767 units built
// from one repeated phrase gives a small set. The finder returns -1 once it has passed the end,
// which stops the loop; an empty text gives an empty set.
QSet<QString> graphemes(const QString &text)
{
    QSet<QString> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = finder.toNextBoundary(); end >= 0;
         start = end, end = finder.toNextBoundary())
        found.insert(text.mid(start, end - start));
    return found;
}

// A tag as the panel has it: 113 pixels, white on black, in the interface font.
const QRect kTag(0, 0, 113, 17);

QFont tagFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    return font;
}

// Paints a name through paintTagCaption on a black image of the tag's width. A greater height
// leaves room below the first line, so that a second line would show up instead of being clipped.
QImage paintedTag(const QString &name, int height = kTag.height())
{
    QImage image(kTag.width(), height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(tagFont());
    painter.setPen(Qt::white);
    paintTagCaption(painter, QRect(QPoint(), image.size()), name);
    return image;
}

// The rows and columns of the image that hold anything but the background.
QRect inked(const QImage &image)
{
    // Starts as a null rectangle, which uniting ignores, so the result is the tight bounds of the
    // ink. An image with no ink returns it unchanged: empty, with width 0. Partly lit edge pixels
    // from antialiasing count as ink too.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// In a left-to-right row, a right-to-left run is laid out with its last characters leftmost. What
// is visible may therefore come from far into the string, and keeping only its first characters
// would paint the wrong text. The rows vary where such runs start and end, and how many characters
// it takes to fill the width.
void TstLabelText::longCaptionPaintsLikeTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << repeated(latin());
    QTest::newRow("Hebrew") << repeated(hebrew());
    QTest::newRow("Latin, then Hebrew past the cut")
        << repeated(latin(), 20) + repeated(hebrew(), kMaxLength - 20);
    QTest::newRow("Hebrew, then Latin") << repeated(hebrew(), 1000) + repeated(latin(), 31000);
    // The Hebrew occupies positions 20 to 1819, so the character drawn right after the Latin start
    // is the one at 1819, not the one at 20.
    QTest::newRow("Hebrew ending just past the cut")
        << repeated(latin(), 20) + repeated(hebrew(), 1800) + repeated(latin(), 30000);
    QTest::newRow("Hebrew with points") << repeated(pointedHebrew());
    QTest::newRow("Hebrew with numbers") << repeated(QStringLiteral(u"בשנת 1948, 25% מהם "));
    QTest::newRow("Arabic with its own digits") << repeated(QStringLiteral(u"مرحبا بالعالم ١٢٣ "));
    // Digits after Hebrew belong to the right-to-left run but keep their own left-to-right order,
    // so the number stands to the left of the Hebrew that precedes it in the string.
    QTest::newRow("Latin, then a number inside Hebrew")
        << repeated(latin(), 20) + hebrew() + repeated(QStringLiteral("7"), 30000);
    QTest::newRow("combining marks") << repeated(QStringLiteral(u"e\u0301\u0323"));
    // The first 3000 characters take up no width, so a cut that counted characters instead of
    // measuring them could lose all the visible text.
    QTest::newRow("zero-width spaces first")
        << repeated(QStringLiteral(u"\u200b"), 3000) + repeated(latin(), kMaxLength - 3000);
    QTest::newRow("surrogate pairs") << QStringLiteral("a") + repeated(QStringLiteral(u"𝔄𝔟"));
    // The override is never closed, so it reverses the Latin up to the end of the string and
    // brings the last letters to the left.
    QTest::newRow("right-to-left override")
        << QStringLiteral(u"abc\u202e") + repeated(latin(), kMaxLength - 4);
    QTest::newRow("short") << QStringLiteral("type your sample text here");
}

void TstLabelText::longCaptionPaintsLikeTheWholeText()
{
    QFETCH(QString, text);
    const QImage cut = paintedByLabel(text);
    QCOMPARE(cut, paintedWhole(text));
    // Something was drawn, so the comparison means something.
    QVERIFY(cut != blankRow());
}

void TstLabelText::longCaptionsAreCutBeforeLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << repeated(latin());
    QTest::newRow("Hebrew") << repeated(hebrew());
    QTest::newRow("Latin, then Hebrew") << repeated(latin(), 20) + repeated(hebrew(), 32747);
    QTest::newRow("Hebrew, then Latin") << repeated(hebrew(), 1000) + repeated(latin(), 31000);
    QTest::newRow("Hebrew with points") << repeated(pointedHebrew());
    QTest::newRow("Hebrew with numbers") << repeated(QStringLiteral(u"בשנת 1948, 25% מהם "));
    QTest::newRow("Arabic") << repeated(QStringLiteral(u"مرحبا بالعالم ١٢٣ "));
    QTest::newRow("combining marks") << repeated(QStringLiteral(u"e\u0301\u0323"));
    // The leading letter puts every pair at an odd index, so a cut at an even index would fall
    // between the two halves of a pair.
    QTest::newRow("surrogate pairs") << QStringLiteral("a") + repeated(QStringLiteral(u"𝔄𝔟"));
    // A flag is one grapheme made of two indicators. A part that began at the second indicator
    // would pair them the other way round, giving graphemes that the whole text doesn't have.
    QTest::newRow("regional indicator pairs")
        << QStringLiteral("a") + repeated(QStringLiteral(u"🇩🇪"));
}

void TstLabelText::longCaptionsAreCutBeforeLayout()
{
    QFETCH(QString, text);
    const QString part = visiblePart(text, kRow.width());
    // At most a quarter may remain: of 32767 units, no more than 8191.
    QVERIFY2(part.size() * 4 <= text.size(), qPrintable(QString::number(part.size())));
    // The cuts never split a character or a grapheme.
    const QSet<QString> whole = graphemes(text);
    for (const QString &grapheme : graphemes(part))
        QVERIFY2(whole.contains(grapheme), qPrintable(grapheme));
}

void TstLabelText::tagsTellLongNamesApart_data()
{
    QTest::addColumn<QStringList>("names");
    // The names share their first 18 characters and differ only in the weight at the end, which
    // the first one lacks. Cutting the end off would make them all read alike.
    QTest::newRow("same start, different weights") << QStringList{"Noto Looped Lao UI",
                                                                  "Noto Looped Lao UI Bold",
                                                                  "Noto Looped Lao UI Light",
                                                                  "Noto Looped Lao UI ExtraBold",
                                                                  "Noto Looped Lao UI ExtraLight",
                                                                  "Noto Looped Lao UI SemiBold",
                                                                  "Noto Looped Lao UI Thin"};
    QTest::newRow("same start, different scripts")
        << QStringList{"Noto Kufi Arabic ExtraBold", "Noto Kufi Arabic ExtraLight",
                       "Noto Naskh Arabic ExtraBold", "Noto Nastaliq Urdu ExtraBold"};
    // Neighbouring names differ in one word only, be it family, script, width or weight, so
    // dropping any of these words entirely would make two tags equal.
    QTest::newRow("width and weight both differ") << QStringList{
        "Noto Sans Display SemiCondensed Light",    "Noto Sans Display ExtraCondensed Light",
        "Noto Sans Display SemiCondensed SemiBold", "Noto Sans Display ExtraCondensed SemiBold",
        "Noto Serif Display SemiCondensed Light",   "Noto Sans Devanagari SemiCondensed Light"};
}

// Each name is too long for the tag, and no two tags read the same.
void TstLabelText::tagsTellLongNamesApart()
{
    QFETCH(QStringList, names);
    const QFontMetrics metrics(tagFont());
    QSet<QString> shown;
    for (const QString &name : names) {
        // A name that fits would need no shortening and prove nothing here.
        QVERIFY2(metrics.horizontalAdvance(name) > kTag.width(), qPrintable(name));
        const QString tag = tagText(name, metrics, kTag.width());
        QVERIFY2(metrics.horizontalAdvance(tag) <= kTag.width(), qPrintable(tag));
        QVERIFY2(!shown.contains(tag), qPrintable(name + " shows as " + tag));
        shown.insert(tag);
    }
}

// The tests' fonts are DejaVu's, which has a condensed face; Cantarell has none.
void TstLabelText::initTestCase()
{
    // Registers the font for this process only. If the file can't be loaded, the tests that use
    // Cantarell notice it by asking QFontInfo which family they really got.
    QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"));
}

void TstLabelText::longNamesAreDrawnNarrowerBeforeCut_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("hasCondensedFace");
    QTest::newRow("DejaVu Sans, in its condensed face") << "DejaVu Sans" << true;
    QTest::newRow("Cantarell, scaled") << "Cantarell" << false;
}

// A name a little too long for the tag is shown whole, in the family's
// condensed face where it has one, or else drawn narrower, to 80% at most.
void TstLabelText::longNamesAreDrawnNarrowerBeforeCut()
{
    QFETCH(QString, family);
    QFETCH(bool, hasCondensedFace);
    QFont font(family);
    font.setPointSize(9);
    // Qt silently substitutes another family for a missing one, and the widths measured below
    // would then belong to the wrong font.
    if (QFontInfo(font).family() != family)
        GLYPHORA_CANNOT_RUN_HERE((family + " is not installed (./test.sh installs it)").toUtf8());
    const QString name = QStringLiteral("Noto Sans Mongolian");
    const int natural = QFontMetrics(font).horizontalAdvance(name);
    // Makes sure the name suits the test: too wide at its natural width, yet fitting with a little
    // room at 80%. With a tag of 113 pixels, that means a natural width from 114 to 136, since 136
    // * 0.8 is 108.8, below the limit of 109.
    QVERIFY2(natural > kTag.width() && natural * 0.8 < kTag.width() - 4,
             qPrintable(QString::number(natural)));

    const rows::TagLayout layout = tagLayout(name, font, kTag.width());
    QCOMPARE(layout.text, name);
    QCOMPARE(QFontInfo(layout.font).styleName().contains(QLatin1String("Condensed")),
             hasCondensedFace);
    const int drawn = QFontMetrics(layout.font).horizontalAdvance(name);
    QVERIFY2(drawn * layout.scale <= kTag.width(), qPrintable(QString::number(drawn)));
    // The lower limit is taken from the width in the original font, so it covers a change of face
    // and scaling together. One pixel allows for advances being rounded to whole numbers.
    QVERIFY(drawn * layout.scale >= rows::kNarrowestTag * natural - 1);
    // Without a condensed face, scaling is the only way left to fit the whole name.
    if (!hasCondensedFace)
        QVERIFY(layout.scale < 1);

    // Painted, it spans the narrower width, and differs from the name drawn
    // at full width, which the tag would cut at both ends.
    const auto painted = [&](bool narrower) {
        QImage image(kTag.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        if (narrower)
            rows::paintTagCaption(painter, image.rect(), name);
        else
            painter.drawText(image.rect(), Qt::AlignHCenter | Qt::AlignTop, name);
        return image;
    };
    const QImage tag = painted(true);
    const QRect ink = inked(tag);
    // Ink is slightly narrower than the advance because of the blank space at the sides of the
    // outer letters, hence the 3 pixels of tolerance.
    QVERIFY2(ink.width() >= drawn * layout.scale - 3,
             qPrintable(QStringLiteral("ink %1 to %2").arg(ink.left()).arg(ink.right())));
    QVERIFY(tag != painted(false));
}

void TstLabelText::styleWordsTakeTheirShortForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortened");
    QTest::newRow("Condensed, Black") << "Noto Sans Condensed Black"
                                      << "Noto Sans Cond Blk";
    QTest::newRow("SemiCondensed, ExtraLight") << "Noto Sans SemiCondensed ExtraLight"
                                               << "Noto Sans SemiCond ExtLt";
    QTest::newRow("ExtraCondensed, SemiBold") << "Noto Sans ExtraCondensed SemiBold"
                                              << "Noto Sans ExtCond SemBd";
    // Only the compound weight changes here; a separate "Light" stays as it is, although
    // "ExtraLight" becomes "ExtLt" in another row.
    QTest::newRow("ExtraBold, and Light kept") << "Noto Serif Light ExtraBold"
                                               << "Noto Serif Light ExtBd";
}

// Before any word loses letters, the width and weight words take the short
// forms a reader knows.
void TstLabelText::styleWordsTakeTheirShortForms()
{
    QFETCH(QString, name);
    QFETCH(QString, shortened);
    const QFontMetrics metrics(tagFont());
    // The width is that of the expected text plus one pixel. The full name can't fit, and the
    // short forms alone are enough, so any further loss of letters fails the comparison.
    QCOMPARE(tagText(name, metrics, metrics.horizontalAdvance(shortened) + 1), shortened);
}

void TstLabelText::tagsKeepThreeLettersOfEveryWord_data()
{
    QTest::addColumn<QString>("name");
    // Families of the Noto catalogue (fonts-noto-core and fonts-noto-extra).
    for (const char *name : {
             "NotoSerifTamilSlanted ExtraCondensed Black",
             "NotoSerifTamilSlanted ExtraCondensed ExtraBold",
             "NotoSerifTamilSlanted SemiCondensed ExtraLight",
             "Noto Serif Devanagari ExtraCondensed ExtraLight",
             "Noto Sans Devanagari SemiCondensed ExtraBold",
             "Noto Serif Armenian ExtraCondensed ExtraLight",
             "Noto Sans Malayalam SemiCondensed ExtraLight",
             "Noto Serif Display ExtraCondensed ExtraLight",
             "Noto Sans Display ExtraCondensed SemiBold",
             "Noto Sans Mono Condensed Black",
             "Noto Sans Mono ExtraCondensed ExtraBold",
             "Noto Sans Mono SemiCondensed ExtraLight",
             "Noto Sans Tifinagh Agraw Imazighen",
             "Noto Sans Inscriptional Parthian",
             "Noto Sans Canadian Aboriginal",
             "Noto Sans Anatolian Hieroglyphs",
             "Noto Kufi Arabic Extra Light",
             "Noto Looped Thai Cond ExBd",
             "Noto Sans Hanifi Rohingya SemiBold",
             "WenQuanYi Micro Hei Mono",
         })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every word keeps at least three letters, or all of them if it has fewer, and
// the tag shows every word.
void TstLabelText::tagsKeepThreeLettersOfEveryWord()
{
    QFETCH(QString, name);
    const QStringList words = name.split(QLatin1Char(' '));
    for (const char *family : {"DejaVu Sans", "Cantarell"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(9);
        if (QFontInfo(font).family() != QLatin1String(family))
            continue;
        const rows::TagLayout layout = tagLayout(name, font, kTag.width());
        const QString why = QStringLiteral("%1 shows as %2").arg(family, layout.text);
        // The text may be shortened and also drawn in another face or scaled, so its width has to
        // be measured in the layout's own font and then multiplied by its scale.
        QVERIFY2(QFontMetrics(layout.font).horizontalAdvance(layout.text) * layout.scale <=
                     kTag.width(),
                 qPrintable(why));
        const QStringList shown = layout.text.split(QLatin1Char(' '));
        // A lost or merged word changes the count. This check also has to come before the loop,
        // which uses one index for both lists.
        QCOMPARE(shown.size(), words.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].size() >= std::min<qsizetype>(3, words[i].size()), qPrintable(why));
    }
}

void TstLabelText::aKeptEndIsNeverShortened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "Fold Sans"
                           << " \u00B7 6 styles" << true;
    QTest::newRow("long") << "Noto Sans Arabic UI"
                          << " \u00B7 36 styles" << false;
    QTest::newRow("longer") << "Noto Sans Display ExtraCondensed SemiBold"
                            << " \u00B7 1 style" << false;
    // With no spaces in the name, there are no separate words to shorten, so the letters must come
    // out of a single long one.
    QTest::newRow("one word") << "NotoSerifTamilSlantedExtraCondensed"
                              << " \u00B7 144 styles" << false;
}

// A family's count of styles stays whole on its tag: only the name gives way.
void TstLabelText::aKeptEndIsNeverShortened()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QFETCH(bool, whole);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    if (QFontInfo(font).family() != QLatin1String("DejaVu Sans"))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Sans is not installed (./test.sh installs it)");
    const rows::TagLayout layout = tagLayout(name, font, kTag.width(), kept);
    QVERIFY2(layout.text.endsWith(kept), qPrintable(layout.text));
    QVERIFY(QFontMetrics(layout.font).horizontalAdvance(layout.text) * layout.scale <=
            kTag.width());
    // The layout's text includes the kept end, so removing that many characters leaves the name as
    // shown. This relies on the endsWith check above.
    const QString shownName = layout.text.chopped(kept.size());
    QCOMPARE(shownName == name, whole);
    QVERIFY2(shownName.size() >= 3, qPrintable(layout.text));
}

// Each name is "Twin" with one added character, placed at the start, in the middle or at the end.
void TstLabelText::invisibleCharactersShowOnTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("byte-order mark") << QStringLiteral(u"\uFEFFTwin");
    QTest::newRow("zero-width space") << QStringLiteral(u"Twin\u200B");
    QTest::newRow("word joiner") << QStringLiteral(u"Tw\u2060in");
    QTest::newRow("soft hyphen") << QStringLiteral(u"Tw\u00ADin");
}

// A name that differs from another only in an invisible character has a tag
// of its own.
void TstLabelText::invisibleCharactersShowOnTags()
{
    QFETCH(QString, name);
    const QImage plain = paintedTag(QStringLiteral("Twin"));
    const QImage tag = paintedTag(name);
    // The tag must be wider than the plain one, so the character has to be given visible ink of
    // its own; if it were dropped or drawn with no width, the two images would match.
    QVERIFY(inked(tag).width() > inked(plain).width());
    QVERIFY(tag != plain);
}

void TstLabelText::tagIsOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("line separator") << QStringLiteral(u"Line\u2028Break");
    QTest::newRow("paragraph separator") << QStringLiteral(u"Line\u2029Break");
    QTest::newRow("new line") << QStringLiteral("Line\nBreak");
}

void TstLabelText::tagIsOneLine()
{
    QFETCH(QString, name);
    // Three tag heights make 51 rows, enough for a second line to leave ink where the next check
    // can find it.
    const QImage tag = paintedTag(name, 3 * kTag.height());
    const QRect ink = inked(tag);
    QVERIFY2(ink.bottom() < QFontMetrics(tagFont()).height(),
             qPrintable(QStringLiteral("ink reaches row %1").arg(ink.bottom())));
    // Both words are there, side by side.
    QVERIFY(ink.width() > QFontMetrics(tagFont()).horizontalAdvance(QStringLiteral("Line Brea")));
}

// If obeyed, the closed override would show "evil" as "live", and the open one would turn "evil
// txt" into "txt live". The right-to-left mark would pull the number against the name, as
// "Glyphora12". Unlike the invisible characters tested above, these controls must leave no trace
// on the tag.
void TstLabelText::tagNameCannotReorderItself_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reads");
    QTest::newRow("override") << QStringLiteral(u"Glyphora \u202eevil\u202c txt")
                              << QStringLiteral("Glyphora evil txt");
    QTest::newRow("override left open")
        << QStringLiteral(u"Glyphora \u202eevil txt") << QStringLiteral("Glyphora evil txt");
    QTest::newRow("isolate left open")
        << QStringLiteral(u"\u2067Glyphora evil") << QStringLiteral("Glyphora evil");
    QTest::newRow("marks") << QStringLiteral(u"Glyphora\u200f 12") << QStringLiteral("Glyphora 12");
}

void TstLabelText::tagNameCannotReorderItself()
{
    QFETCH(QString, name);
    QFETCH(QString, reads);
    const QImage tag = paintedTag(name);
    // Two blank images would also be equal, so this rules out a match with nothing drawn.
    QVERIFY(!inked(tag).isEmpty());
    QCOMPARE(tag, paintedTag(reads));
}

// Creates the application object that fonts and painting need, then runs the tests. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstLabelText)
#include "tst_label_text.moc"
