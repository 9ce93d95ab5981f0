#include "cannot_run_here.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "typeset/sample_painter.h"

#include <QClipboard>
#include <QPainter>
#include <QtTest>

using namespace platform;

// Text a person might type or paste into the sample box, from the harmless to
// the hostile: every sample must show it as it is, as plain text.
class TstExtremeText : public QObject {
    Q_OBJECT
private slots:
    void samplesShowTheTextAsTyped_data();
    void samplesShowTheTextAsTyped();
    void rowsShapeOnlyTheStartOfTextThatDrawsNothing_data();
    void rowsShapeOnlyTheStartOfTextThatDrawsNothing();
    void theBoxHoldsWhatARowShapes_data();
    void theBoxHoldsWhatARowShapes();
};

namespace {

// The box holds as much as a row shapes.
constexpr int kLongest = int(typeset::SamplePainter::mostShaped);

QString longText()
{
    return QStringLiteral("The quick brown fox jumps over the lazy dog. ")
        .repeated(kLongest / 45 + 1)
        .left(kLongest);
}

// Three real faces in the first rows, then enough rows to reach far below the view.
QStringList someFonts()
{
    return QStringList{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"} + test::numberedFonts(60);
}

// One key per character, the way a keyboard or an input method sends them;
// QTest::keyClicks would send Latin-1 only.
void typeText(QWidget *box, const QString &text)
{
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

// What the sample should look like: the literal string, drawn in the sample's
// own font and colour over the panel's background.
QImage literalDrawing(const PictureBox &panel, const Label &sample, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(panel.backColor(), panel.palette()));
    QPainter painter(&image);
    painter.setFont(sample.font());
    painter.setPen(toQColor(sample.foreColor(), panel.palette()));
    // A sample stays on one line, where Qt would break at a line or paragraph separator.
    QString text = sample.caption();
    text.replace(QChar::LineSeparator, u' ').replace(QChar::ParagraphSeparator, u' ');
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

} // namespace

void TstExtremeText::samplesShowTheTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    // Typed one key at a time, or pasted at once where no key makes the characters.
    QTest::addColumn<bool>("typed");
    QTest::newRow("as long as the box holds") << longText() << false;
    QTest::newRow("combining marks")
        << QStringLiteral("e\u0301\u0302\u0303 a\u0308 Z") + QString(300, QChar(0x0336)) +
               QStringLiteral(" n\u0303o\u0328")
        << true;
    QTest::newRow("right to left") << QStringLiteral("שלום עולם مرحبا بالعالم") << true;
    QTest::newRow("mixed scripts")
        << QStringLiteral("Glyphora עברית 123 العربية Ελληνικά Кириллица 中文 हिन्दी ไทย") << true;
    QTest::newRow("emoji")
        << QStringLiteral(
               "👍🏽 👨‍👩‍👧‍👦 🇺🇦 ❤️ 1️⃣ 𝔊𝔩𝔶𝔭𝔥")
        << true;
    QTest::newRow("control characters")
        << QStringLiteral("nul[") + QChar(0) +
               QStringLiteral("] new\nline tab\tcr\r bell\a esc\x1b del\x7f "
                              "nel\u0085 ls\u2028 ps\u2029 rlo\u202e end")
        << false;
    QTest::newRow("looks like HTML")
        << QStringLiteral("<b>bold</b> <i>it</i> &amp; &lt; <img src=x> <br> "
                          "<font color=red>red</font> <script>x</script>")
        << true;
}

void TstExtremeText::samplesShowTheTextAsTyped()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    const QStringList fonts = someFonts();
    auto window = test::loadWindow(fonts);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TextBox *box = window->txtPreviewtext;
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (typed) {
        typeText(box, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box->text(), text);

    int following = 0;
    window->lblFontItem->forEachRow(
        [&](const Label &sample) { following += sample.caption() == text ? 1 : 0; });
    QCOMPARE(following, int(fonts.size()));
    QStringList names = fonts;
    names.sort();
    QCOMPARE(test::tagCaptions(*window), names);

    // The samples are drawn with FreeType and HarfBuzz, not Qt: they must match
    // Qt's drawing of the literal text closely, never show it as markup or cut it.
    PictureBox &panel = *window->picHolder;
    const QRgb background = toQColor(panel.backColor(), panel.palette()).rgb();
    for (int r : {1, 2, 3}) {
        const Label &sample = (*window->lblFontItem)[r];
        const QRect rect = sample.pixelRect().translated(panel.contentOrigin());
        const QImage shown = panel.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        const test::ImageDifference d =
            test::compareImages(shown, literalDrawing(panel, sample, rect.size()), background);
        qInfo("%s: mean %.2f, share off %.3f of %d", qPrintable(sample.fontName()),
              d.meanPerChannel, d.shareOfInkOff, d.ink);
        QVERIFY2(d.meanPerChannel <= 3.0 && d.shareOfInkOff <= 0.2, qPrintable(sample.fontName()));
    }
}

void TstExtremeText::rowsShapeOnlyTheStartOfTextThatDrawsNothing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rest");
    // Nothing here advances the pen, so no cut by width would stop before the letters.
    QTest::newRow("zero-width spaces, then letters")
        << QString(20000, QChar(0x200B)) << QStringLiteral("Glyphora");
    QTest::newRow("a letter under thousands of marks, then letters")
        << QStringLiteral("e") + QString(20000, QChar(0x0301)) << QStringLiteral("Glyphora");
    QTest::newRow("letters, then zero-width spaces")
        << QStringLiteral("Glyphora") << QString(20000, QChar(0x200B));
}

// A row lays out a bounded start of its text whatever the text is, so what
// follows a paste of thousands of such characters is never reached.
void TstExtremeText::rowsShapeOnlyTheStartOfTextThatDrawsNothing()
{
    QFETCH(QString, start);
    QFETCH(QString, rest);
    typeset::SamplePainter engine(std::make_shared<typeset::FontFamilies>());
    const QString family = QStringLiteral("DejaVu Sans");
    if (!engine.families().contains(family))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Sans is not installed");
    const auto draw = [&](const QString &text) {
        QImage image(400, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (!engine.paint(painter, image.rect(), family, 12, {}, text, Qt::black))
            image = QImage();
        return image;
    };
    const QImage whole = draw(start + rest);
    QVERIFY(!whole.isNull());
    QCOMPARE(whole, draw(start));
}

// A longer paste or a key past the bound is cut where a grapheme ends, never
// between the halves of a surrogate pair or inside a cluster, and the text
// around the caret stays.
void TstExtremeText::theBoxHoldsWhatARowShapes_data()
{
    QTest::addColumn<QString>("before");
    // Where the paste goes in "before"; -1 replaces all of it.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const QString x = QStringLiteral("x");
    const QString zeroWidth(1, QChar(0x200B));
    const QString family = QStringLiteral("👨‍👩‍👧‍👦");
    QTest::newRow("100,000 zero-width spaces")
        << "" << -1 << zeroWidth.repeated(100000) << zeroWidth.repeated(kLongest);
    QTest::newRow("exactly as many as it holds")
        << "" << -1 << x.repeated(kLongest) << x.repeated(kLongest);
    QTest::newRow("a surrogate pair across the bound")
        << "" << -1 << x.repeated(kLongest - 1) + QStringLiteral("👍 and more")
        << x.repeated(kLongest - 1);
    QTest::newRow("a letter and its marks across the bound")
        << "" << -1 << x.repeated(kLongest - 2) + QStringLiteral("é̂yyy")
        << x.repeated(kLongest - 2);
    QTest::newRow("a letter at the bound, its marks past it")
        << "" << -1 << x.repeated(kLongest - 1) + QStringLiteral("é̂") << x.repeated(kLongest - 1);
    QTest::newRow("a joined emoji across the bound")
        << "" << -1 << x.repeated(kLongest - 5) + family << x.repeated(kLongest - 5);
    QTest::newRow("a letter under more marks than the box holds")
        << "Hello" << -1 << QStringLiteral("e") + QString(20000, QChar(0x0301)) << "Hello";
    QTest::newRow("into the middle")
        << "Hello world" << 6 << x.repeated(2000) << "Hello " + x.repeated(kLongest - 11) + "world";
    QTest::newRow("one more when full")
        << x.repeated(kLongest) << kLongest << "y" << x.repeated(kLongest);
}

void TstExtremeText::theBoxHoldsWhatARowShapes()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    auto window = test::loadWindow(someFonts());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TextBox *box = window->txtPreviewtext;
    box->setText(before);
    if (caret < 0)
        box->selectAll();
    else
        box->setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), after.size());
    QCOMPARE(box->text(), after);
    window->lblFontItem->forEachRow(
        [&](const Label &sample) { QCOMPARE(sample.caption(), after); });
}

QTEST_MAIN(TstExtremeText)
#include "tst_extreme_text.moc"
