/*
 * Drives the main window by keys and mouse clicks, and checks which font rows a chosen class
 * leaves and what is drawn for a face that cannot draw the sample text. Results are read back from
 * captions, the count label, the accessibility tree and grabbed pixels. The tests share one class
 * cache and one process-wide reader, so their order matters: classesAreReadOnceAndKept counts on
 * classChoosesRows having read the faces before it. The last test opens no window and hands
 * character maps straight to typeset::ownSampleOf.
 */
#include "platform/picture_box.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "typeset/face_class.h"
#include "typeset/own_sample.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>

using test::control;
using test::shownCaptions;
using test::startProgram;

// The Class choice and own samples in the main window, over the faces of
// tests/fixtures/make_class_fixtures.py: each drawn with the letters I, l, H
// and o, some saying a class of their own.
class TstClasses : public QObject {
    Q_OBJECT
private slots:
    void classChoosesRows_data();
    void classChoosesRows();
    void classesAreReadOnceAndKept();
    void ownSamplesReplaceOnlyWhatCannotBeDrawn();
    void ownSamplesAreRemembered();
    void ownSampleIsOfTheFacesOwnScript_data();
    void ownSampleIsOfTheFacesOwnScript();
};

namespace {

// Has to match the fixture fonts, and the "1 of 10 fonts" written out in
// classesAreReadOnceAndKept.
constexpr int kFaces = 10;

// Goes through the key handling a user meets instead of setting the index, so each class passed on
// the way is chosen for a moment too.
void chooseClass(windows::FrmGlyphora &window, const QString &name)
{
    QTest::keySequence(window.txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *classes = control<QComboBox>(window, "showClass");
    const int wanted = classes->findText(name);
    QVERIFY2(wanted >= 0, qPrintable(name));
    classes->setFocus(Qt::TabFocusReason);
    // One key moves the choice by one: from index 0 to 3 takes three Down keys.
    while (classes->currentIndex() != wanted) {
        const int before = classes->currentIndex();
        QTest::keyClick(classes, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        // A key that moved nothing would leave the loop running for ever.
        QVERIFY(classes->currentIndex() != before);
    }
}

// Rows count from 1 here, as rowOf gives them. The label's rectangle is in the coordinates of the
// scrolled content, so it is moved by the content origin to fit the grab.
QImage sampleImage(const windows::FrmGlyphora &window, int row)
{
    const QImage image = window.picHolder->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.copy(
        (*window.lblFontItem)[row].pixelRect().translated(window.picHolder->contentOrigin()));
}

// Grey runs from 0 for black to 255 for white; an image without pixels gives 255.
int darkest(const QImage &image)
{
    int least = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            least = std::min(least, qGray(image.pixel(x, y)));
    }
    return least;
}

// The row of a family, by its tag.
int rowOf(const windows::FrmGlyphora &window, const QString &family)
{
    const QStringList tags = test::tagCaptions(window);
    // The list counts from 0 and the rows from 1, so the first tag gives 1 and a family without a
    // tag gives 0.
    return int(tags.indexOf(family)) + 1;
}

} // namespace

void TstClasses::classChoosesRows_data()
{
    // The classes chosen one after the other, apart by "|".
    QTest::addColumn<QString>("choice");
    // May be listed in any order, since the test sorts them before comparing.
    QTest::addColumn<QStringList>("families");
    QTest::newRow("serif") << "Serif" << QStringList{"Class Serif"};
    QTest::newRow("sans serif") << "Sans serif" << QStringList{"Class Sans", "Class Says Sans"};
    QTest::newRow("slab serif") << "Slab serif" << QStringList{"Class Says Slab", "Class Slab"};
    QTest::newRow("script") << "Script and handwriting"
                            << QStringList{"Class Family Script", "Class Says Script"};
    QTest::newRow("display") << "Display and decorative" << QStringList{"Class Family Ornament"};
    QTest::newRow("symbols") << "Symbols and icons" << QStringList{"Class Family Symbol"};
    QTest::newRow("unclassified") << "Unclassified" << QStringList{"Class Digits"};
    // Going back to "Any class" has to undo the narrowing and bring all ten families back.
    QTest::newRow("symbols, then any class")
        << "Symbols and icons|Any class"
        << QStringList{"Class Digits",        "Class Family Ornament",
                       "Class Family Script", "Class Family Symbol",
                       "Class Sans",          "Class Says Sans",
                       "Class Says Script",   "Class Says Slab",
                       "Class Serif",         "Class Slab"};
}

void TstClasses::classChoosesRows()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, families);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // All the rows must be there before a class is chosen, or the narrowing would be measured from
    // a wrong start.
    QCOMPARE(int(test::tagCaptions(*window).size()), kFaces);
    for (const QString &step : choice.split(QLatin1Char('|')))
        chooseClass(*window, step);
    // Read a few faces a turn: the count says how many are left, then settles.
    const QString count = QStringLiteral("%1 of %2 fonts").arg(families.size()).arg(kFaces);
    // For "Sans serif" this waits for "2 of 10 fonts"; the captions below are compared only once
    // the count is final.
    QTRY_COMPARE(control<QLabel>(*window, "showCount")->text(), count);
    std::sort(families.begin(), families.end());
    QCOMPARE(shownCaptions(*window), families);
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window->picHolder);
    QVERIFY(rows);
    // A screen reader must find just the rows that are left, not the hidden ones.
    QCOMPARE(rows->childCount(), int(families.size()));
    QCOMPARE(control<QLabel>(*window, "noMatch")->isVisible(), families.isEmpty());
}

// Every face was read by the cases before, and kept in the cache file.
void TstClasses::classesAreReadOnceAndKept()
{
    // Taken before the window starts, so that a face read again by this window would raise the
    // count.
    const int read = typeset::FaceClasses::ofTheRun().facesRead();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    chooseClass(*window, QStringLiteral("Serif"));
    QTRY_COMPARE(control<QLabel>(*window, "showCount")->text(), QStringLiteral("1 of 10 fonts"));
    QCOMPARE(typeset::FaceClasses::ofTheRun().facesRead(), read);
    // Without this, the comparison above would also hold if no face had ever been read. It also
    // means the test cannot run alone.
    QVERIFY(read > 0);
    // A second object on the same file has only the cache to go by, unlike the one shared by the
    // run.
    typeset::FaceClasses fresh(typeset::FaceClasses::defaultCacheFile());
    QVERIFY(fresh.defaultCacheFile().startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    for (const char *face : {"Serif.ttf", "Sans.ttf", "Digits.ttf"}) {
        const QByteArray file = qgetenv("GLYPHORA_FIXTURES_DIR") + "/classes/fonts/" + face;
        QVERIFY2(fresh.known(file, 0), face);
    }
    // Asking what is known must not itself read a font.
    QCOMPARE(fresh.facesRead(), 0);
}

// "lol" is drawn by every face with the letters, as it is; the digits' face
// lacks it and draws its own characters, lighter than any text.
void TstClasses::ownSamplesReplaceOnlyWhatCannotBeDrawn()
{
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->txtPreviewtext->setFocus();
    // Selects the text already there, so that "lol" replaces it and is not added to it.
    QTest::keyClick(window->txtPreviewtext, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->txtPreviewtext, QStringLiteral("lol"));
    const int digits = rowOf(*window, QStringLiteral("Class Digits"));
    const int sans = rowOf(*window, QStringLiteral("Class Sans"));
    const QImage digitsBefore = sampleImage(*window, digits);
    const QImage sansBefore = sampleImage(*window, sans);
    // Makes sure the face starts out with dark boxes, so the lighter shade measured later is a
    // real change.
    QVERIFY2(darkest(digitsBefore) < 64, "the face's missing-glyph boxes, in black");

    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *own = control<QAbstractButton>(*window, "showOwnSamples");
    QTest::mouseClick(own, Qt::LeftButton);
    QVERIFY(own->isChecked());
    const QImage digitsOwn = sampleImage(*window, digits);
    // A face that has the letters must look the same to the pixel.
    QCOMPARE(sampleImage(*window, sans), sansBefore);
    QVERIFY(digitsOwn != digitsBefore);
    // The own sample's darkest pixel has to lie between 65 and 199: black text would be near 0,
    // and an empty row on white would give 255.
    const int shade = darkest(digitsOwn);
    QVERIFY2(shade > 64 && shade < 200, qPrintable(QString::number(shade)));
    QCOMPARE(int(shownCaptions(*window).size()), kFaces);
    // A screen reader hears it too, of that row alone.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window->picHolder);
    QVERIFY(rows);
    const QString note = QStringLiteral("cannot draw the sample text");
    // Accessible children count from 0, so row 1 is child 0.
    QVERIFY(rows->child(digits - 1)->text(QAccessible::Description).contains(note));
    QVERIFY(!rows->child(sans - 1)->text(QAccessible::Description).contains(note));

    QTest::mouseClick(own, Qt::LeftButton);
    QCOMPARE(sampleImage(*window, digits), digitsBefore);
}

void TstClasses::ownSamplesAreRemembered()
{
    {
        auto window = startProgram();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *own = control<QAbstractButton>(*window, "showOwnSamples");
        // Starts from off whatever the settings held, so that the click below surely turns it on.
        own->setChecked(false);
        QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
        QTest::mouseClick(own, Qt::LeftButton);
    }
    // The first window is gone by the end of the block above, so this reads what was stored and
    // not the state of a button.
    QCOMPARE(platform::Settings().value(QStringLiteral("ShowOnly/ownSamples")).toBool(), true);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(control<QAbstractButton>(*window, "showOwnSamples")->isChecked());
    // The bar stays away: own samples narrow nothing.
    QVERIFY(!control<QWidget>(*window, "showOnlyBar")->isVisible());
    // Leaves the settings without the choice, so that a later start does not begin with own
    // samples on.
    platform::Settings().remove(QStringLiteral("ShowOnly/ownSamples"));
}

void TstClasses::ownSampleIsOfTheFacesOwnScript_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("sample");
    // Asked of Qt and not written out, as the expected text is whatever the Qt in use gives.
    const QString latin = QFontDatabase::writingSystemSample(QFontDatabase::Latin);
    QTest::newRow("a script Qt has a sample for") << latin + QStringLiteral("!?") << latin;
    // Adlam, which Qt has no sample for, after the punctuation it shares.
    QTest::newRow("after the shared punctuation")
        << QString::fromUcs4(U"!#,.0\U0001E900\U0001E901\U0001E922")
        << QString::fromUcs4(U"\U0001E900 \U0001E901 \U0001E922");
    QTest::newRow("only the shared") << QStringLiteral("!#0") << QStringLiteral("! # 0");
    // A space, a combining accent and a zero-width space show nothing by themselves, so the sample
    // is empty.
    QTest::newRow("marks and spaces alone") << QString::fromUcs4(U" \u0301\u200b") << QString();
}

void TstClasses::ownSampleIsOfTheFacesOwnScript()
{
    QFETCH(QString, characters);
    QFETCH(QString, sample);
    typeset::CharacterMap map;
    // Whole code points are needed: an Adlam letter is two units in a QString but one character in
    // the map.
    for (const char32_t code : characters.toUcs4())
        map.characters.push_back({code, 1});
    // Sorting comes first because std::unique drops only equal neighbours: "!#!" becomes "!!#" and
    // then "!#". It also puts the shared punctuation ahead of the Adlam letters.
    std::sort(map.characters.begin(), map.characters.end(),
              [](const auto &a, const auto &b) { return a.code < b.code; });
    map.characters.erase(std::unique(map.characters.begin(), map.characters.end(),
                                     [](const auto &a, const auto &b) { return a.code == b.code; }),
                         map.characters.end());
    QCOMPARE(typeset::ownSampleOf(map), sample);
}

QTEST_MAIN(TstClasses)
#include "tst_classes.moc"
