#include "platform/check_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "rows/tag_text.h"
#include "test_support.h"
#include "typeset/sample_painter.h"
#include "windows/installed_fonts.h"

#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

using namespace platform;
using test::startProgram;

// Starts the program on the font folders that fixtures/make_font_fixtures.py
// makes. Each row needs its own fontconfig configuration, so CTest runs every
// row in a process of its own with FONTCONFIG_FILE pointing into that fixture.
class TstHostileFonts : public QObject {
    Q_OBJECT
private slots:
    void startsWithARowPerFont_data();
    void startsWithARowPerFont();
    void tagsShowNamesAsPlainText_data();
    void tagsShowNamesAsPlainText();
    void tooltipsShowNamesAsPlainText_data();
    void tooltipsShowNamesAsPlainText();
};

namespace {

const QString kIntact = QStringLiteral("Glyphora Intact");
const QString kLongName =
    (QStringLiteral("Glyphora ") + QStringLiteral("Long Family Name ").repeated(12)).left(199) +
    QLatin1Char('Z');

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

void addFixtureColumns()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("drawnInOwnFace");
}

// The fixture is the folder that holds the fonts.conf in use.
void skipUnlessRunningUnder(const char *fixture)
{
    const QString config = qEnvironmentVariable("FONTCONFIG_FILE");
    if (QFileInfo(config).dir().dirName() != QLatin1String(fixture))
        QSKIP("this row runs under its own fixture's fonts.conf (see tests/CMakeLists.txt)");
}

QImage shown(PictureBox &panel, const Label &label)
{
    const QRect rect = label.pixelRect().translated(panel.contentOrigin());
    return panel.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TstHostileFonts::startsWithARowPerFont_data()
{
    addFixtureColumns();
    // fontconfig names a font after its file when its name table is lost or empty.
    QTest::newRow("truncated") << QStringList{kIntact, "GlyphoraTruncated"} << QStringList{kIntact};
    QTest::newRow("cut-glyphs") << QStringList{kIntact, "Glyphora Cut Glyphs"}
                                << QStringList{kIntact};
    QTest::newRow("zero-bytes") << QStringList{kIntact} << QStringList{kIntact};
    QTest::newRow("not-a-font") << QStringList{kIntact} << QStringList{kIntact};
    QTest::newRow("empty-name") << QStringList{kIntact, "NoName", QStringLiteral("\u200B")}
                                << QStringList{kIntact, "NoName", QStringLiteral("\u200B")};
    QTest::newRow("markup") << QStringList{"<b>x</b>"} << QStringList{"<b>x</b>"};
    QTest::newRow("ampersand") << QStringList{"Salt & Pepper &amp; Co"}
                               << QStringList{"Salt & Pepper &amp; Co"};
    const QStringList html = {QStringLiteral("<h1>BIG</h1><img src=\"big.png\">"),
                              QStringLiteral("Fish &lt;&amp;&gt; Chips")};
    QTest::newRow("html") << html << html;
    const QStringList rightToLeft = {QStringLiteral("גליפורה עברית"),
                                     QStringLiteral("غليفورا عربي"),
                                     QStringLiteral("Glyphora עברית mixed")};
    QTest::newRow("right-to-left") << rightToLeft << rightToLeft;
    QTest::newRow("long-name") << QStringList{kLongName} << QStringList{kLongName};
    // Files of one family name from several foundries make one row, drawn in
    // the face fontconfig prefers for that name.
    const QStringList twins = {"Glyphora Twin"};
    QTest::newRow("duplicates") << twins << twins;
}

void TstHostileFonts::startsWithARowPerFont()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, drawnInOwnFace);
    skipUnlessRunningUnder(QTest::currentDataTag());

    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(sorted(test::tagCaptions(*window)), sorted(names));
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);

    PictureBox &panel = *window->picHolder;
    for (int r = 1; r <= int(names.size()); ++r) {
        const Label &tag = (*window->lblFontLabel)[r];
        const Label &sample = (*window->lblFontItem)[r];
        QCOMPARE(sample.caption(), window->txtPreviewtext->text());
        QCOMPARE(sample.fontName(), tag.caption());
        if (drawnInOwnFace.contains(tag.caption())) {
            // The sample painter draws the row's own face, not the template's.
            QImage own(sample.pixelRect().size(), QImage::Format_RGB32);
            own.fill(toQColor(panel.backColor(), panel.palette()));
            QPainter painter(&own);
            QVERIFY2(windows::installedFonts().paint(painter, own.rect(), tag.caption(), 12, {},
                                                     sample.caption(),
                                                     toQColor(sample.foreColor(), panel.palette())),
                     qPrintable(tag.caption()));
            painter.end();
            const QImage row = shown(panel, sample);
            // A panel of one row draws its border across the row's last lines.
            const QRect inside = own.rect().adjusted(0, 0, 0, -2);
            const test::ImageDifference d =
                test::compareImages(row.copy(inside), own.copy(inside),
                                    toQColor(panel.backColor(), panel.palette()).rgb());
            QVERIFY2(
                d.meanPerChannel <= 0.5 && d.shareOfInkOff <= 0.02,
                qPrintable(QStringLiteral("%1 %2").arg(d.meanPerChannel).arg(d.shareOfInkOff)));
            QVERIFY2(test::inkedPixels(row, 100) > 20, qPrintable(tag.caption()));
        }
    }

    // Styles make Qt look for, or synthesise, other faces of every family.
    for (CheckBox *box : {window->chkBold, window->chkItalic, window->chkUnderline}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }
    int restyled = 0;
    window->lblFontItem->forEachRow([&](const Label &sample) {
        restyled += sample.fontBold() && sample.fontItalic() && sample.fontUnderline();
    });
    QCOMPARE(restyled, int(names.size()));
    window->repaint();
    QVERIFY(window->close());
}

void TstHostileFonts::tagsShowNamesAsPlainText_data()
{
    startsWithARowPerFont_data();
}

void TstHostileFonts::tagsShowNamesAsPlainText()
{
    QFETCH(QStringList, names);
    skipUnlessRunningUnder(QTest::currentDataTag());

    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(test::tagCaptions(*window).size(), names.size());
    PictureBox &panel = *window->picHolder;
    for (int r = 1; r <= int(names.size()); ++r) {
        const Label &tag = (*window->lblFontLabel)[r];
        const QImage image = shown(panel, tag);
        // What the name looks like written out character by character, in white on
        // black, shortened as tags shorten names and kept to its own direction.
        QImage literal(image.size(), QImage::Format_RGB32);
        literal.fill(Qt::black);
        QPainter painter(&literal);
        painter.setFont(panel.font());
        painter.setPen(Qt::white);
        rows::paintTagCaption(painter, literal.rect(), tag.caption());
        painter.end();
        QVERIFY2(image == literal, qPrintable(tag.caption()));
    }
}

void TstHostileFonts::tooltipsShowNamesAsPlainText_data()
{
    startsWithARowPerFont_data();
}

// What a tooltip shows is the name, character for character, with no heading
// and no image, whether Qt takes its text for markup or not.
void TstHostileFonts::tooltipsShowNamesAsPlainText()
{
    QFETCH(QStringList, names);
    skipUnlessRunningUnder(QTest::currentDataTag());

    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PictureBox &panel = *window->picHolder;
    for (int r = 1; r <= int(names.size()); ++r) {
        const Label &tag = (*window->lblFontLabel)[r];
        const QPoint point = tag.pixelRect().center() + panel.contentOrigin();
        QHelpEvent hover(QEvent::ToolTip, point, panel.mapToGlobal(point));
        QApplication::sendEvent(&panel, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString shown = QToolTip::text();
        QString reads = shown;
        if (Qt::mightBeRichText(shown)) {
            QTextDocument document;
            document.setHtml(shown);
            reads = document.toPlainText();
        }
        QCOMPARE(reads, tag.caption());
        QToolTip::hideText();
    }
}

QTEST_MAIN(TstHostileFonts)
#include "tst_hostile_fonts.moc"
