/*
 * Drives the program's real window through scripted user steps and checks which font rows stay
 * shown as the conditions, the find text, the script and the sample text change. Most tests are
 * table-driven: a row gives a list of step strings, `perform` turns each into key presses, clicks
 * or calls on the window, and the test compares what is left with the expected families and filler
 * count. `verifyShownRows` then checks that places, panel height, scroll range, count label and
 * accessibility tree agree with the shown rows. Helpers that fail return only to their caller, so
 * a test has to ask whether it already failed. The family view tests need another set of fixture
 * fonts and check for it before their steps.
 */
#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/picture_box.h"
#include "platform/platform_error.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "rows/show_only_bar.h"
#include "rows/tag_painter.h"
#include "test_support.h"
#include "windows/application_identity.h"
#include "windows/characters_window.h"
#include "windows/font_files.h"
#include "windows/installed_fonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace platform;
using test::control;
using test::rowAtTop;
using test::shownCaptions;
using test::startProgram;
using test::topInWindow;
using test::viewportTop;

// The rows are the families of tests/fixtures/make_narrowing_fixtures.py: 48
// "Filler" rows first (even ones monospaced), then one "Narrow" family for
// each condition.
class TstNarrowing : public QObject {
    Q_OBJECT
private slots:
    // As the program does: the English singulars come from its translation.
    void initTestCase() { windows::useTranslations(); }
    // Qt Test runs these slots in the order they are declared and calls each `_data` slot to fill
    // the table for the slot of the same name. A test that changes state for the whole process
    // therefore has to stand after those that count rows.
    void conditionsChooseRows_data();
    void conditionsChooseRows();
    void charactersAndFilesChooseRows_data();
    void charactersAndFilesChooseRows();
    void drawsSampleFollowsTyping_data();
    void drawsSampleFollowsTyping();
    void showAllRestoresTheRowsAsBuilt_data();
    void showAllRestoresTheRowsAsBuilt();
    void topRowStaysAtTheTop_data();
    void topRowStaysAtTheTop();
    void scriptReplacesOnlyASampleNotTyped_data();
    void scriptReplacesOnlyASampleNotTyped();
    void scriptEntriesCountTheRows_data();
    void scriptEntriesCountTheRows();
    void countAndScrollRangeFollowShownRows_data();
    void countAndScrollRangeFollowShownRows();
    void escapeClearsThenPutsTheBarAway();
    void aGapLeftInBuildingClosesUp();
    void findMatchShowsBelowTheStrips_data();
    void findMatchShowsBelowTheStrips();
    void findSaysWhatShowOnlyHides_data();
    void findSaysWhatShowOnlyHides();
    void theBarKeepsWholeCharacters_data();
    void theBarKeepsWholeCharacters();
    void theLastRowMeetsTheFootBelowTheStrips_data();
    void theLastRowMeetsTheFootBelowTheStrips();
    // Over the families fixture alone (tst_narrowing:families).
    void familyViewAndRangesChooseRows_data();
    void familyViewAndRangesChooseRows();
    void familyViewIsRemembered();
    void familyViewWeightPicksTheNearestFace();
    void familyViewCopiesTheFaceItDraws_data();
    void familyViewCopiesTheFaceItDraws();
    void aSmartCollectionKeepsTheFamilyView();
    void familyViewDetailsListTheStyles();
    // Last: the file it opens stays in the catalogue for the rest of the run.
    void openedFilesChooseRows_data();
    // Runs the other test's body on this test's own table. QFETCH looks columns up by name in the
    // table of the running test, so the table has to offer the same four columns with the same
    // types: steps, families, fillers and count.
    void openedFilesChooseRows() { charactersAndFilesChooseRows(); }
};

namespace {

// Has to equal the text the sample box starts with, which scriptReplacesOnlyASampleNotTyped
// compares before its steps. Being Latin letters and spaces, it is a text the Arabic family cannot
// draw.
const QString kStartupSample = QStringLiteral("type your sample text here");
// Every row's height, and so the distance from one shown row to the next.
constexpr float kPitch = 495;
// Half of these are monospaced, so `kFillers / 2`, which is 24, is the expected number wherever
// the monospace box is ticked. The even numbers stay and the odd ones go.
constexpr int kFillers = 48;

// The families that draw the start-up sample: all but the Arabic one.
const QStringList kLatinFamilies{"Narrow Bold Lacks", "Narrow Colour", "Narrow Cyrillic",
                                 "Narrow Dual",       "Narrow Even",   "Narrow Italic",
                                 "Narrow Latin",      "Narrow Mono",   "Narrow Variable"};

// Like QTest::keyClicks, for letters of any script.
void type(QWidget *box, const QString &text)
{
    // keyClicks turns each character into a key by its Latin-1 value, so letters of other scripts
    // would not get through it. An empty text counts as ASCII and sends no key at all.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x7F;
    // One letter outside ASCII sends the whole text the other way, so the characters of one text
    // all arrive by the same route and in order.
    if (ascii) {
        QTest::keyClicks(box, text);
        return;
    }
    // Goes through UTF-16 units and puts each one in the event's text, with no real key code. A
    // character beyond U+FFFF would arrive as two events, one for each half.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Steps down or up the script box, as the arrow keys do, until it shows `name`.
void chooseScript(QComboBox *scripts, const QString &name)
{
    scripts->setFocus(Qt::TabFocusReason);
    // Entries can carry a row count, so "Arabic" has to match "Arabic (1)" as well as a plain
    // "Arabic". Asking for the space and bracket after the name keeps a longer name with the same
    // beginning from matching.
    const auto shows = [&] {
        return scripts->currentText() == name ||
               scripts->currentText().startsWith(name + QLatin1String(" ("));
    };
    // The position is looked up first because it decides between the Down and the Up key. A name
    // that is not in the box ends the run, so a misspelt table entry cannot pass as a step that
    // did nothing.
    const int wanted = [&] {
        for (int i = 0; i < scripts->count(); ++i) {
            const QString text = scripts->itemText(i);
            if (text == name || text.startsWith(name + QLatin1String(" (")))
                return i;
        }
        qFatal("no script %s", qPrintable(name));
    }();
    // The entries between the start and the wanted one are really chosen on the way, as with a
    // person at the keyboard. Going from "Any script" to a later script therefore also tests that
    // each passing sample gives way to the next.
    while (!shows() && scripts->currentIndex() != wanted) {
        const int before = scripts->currentIndex();
        QTest::keyClick(scripts, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        // Without this a box that ignores the key would keep the loop running for ever.
        if (scripts->currentIndex() == before)
            qFatal("the script box does not move");
    }
}

// From the Characters window of the first row: the characters searched for, and
// "Show Fonts With All of These".
void showFontsWith(windows::FrmGlyphora &window, const QString &characters)
{
    // The order matters: Alt+Down makes the first row current, and Ctrl+G then goes to whichever
    // widget has the focus after that.
    QTest::keyClick(window.txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    auto *characterWindow = control<windows::CharactersWindow>(window, "characters");
    auto *search = control<QLineEdit>(*characterWindow, "characterSearch");
    search->setFocus();
    // The characters are pasted instead of typed, so any script and any length go in at once.
    // Ctrl+A comes before the paste, so a second search replaces the text of the first.
    QGuiApplication::clipboard()->setText(characters);
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Return);
    auto *button = control<QAbstractButton>(*characterWindow, "showFontsWithAskedButton");
    // The button may appear some time after Return, so this polls until it does. On a timeout the
    // macro returns from this helper alone, and the steps after it still run unless the caller
    // looks at currentTestFailed.
    QTRY_VERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens a fixture given by its path below GLYPHORA_FIXTURES_DIR and waits until the reader has
// finished, so that the next step already sees the new row. The reader is checked for null before
// it is polled.
void openFile(windows::FrmGlyphora &window, const QString &path)
{
    window.openFontFiles({qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + '/' + path});
    const auto *reader = window.findChild<windows::FontFileReader *>();
    QVERIFY(reader);
    QTRY_VERIFY(!reader->reading());
}

// Steps as a person takes them: "Show only" (Ctrl+L), "Find text" (Ctrl+F and
// typing), "Click objectName", "Script Arabic", "Type text" at the caret in the
// sample box, "Replace text" over all of it, "Backspace", "Escape" in the bar,
// "Choose objectName entry" in a combo box, "Slider objectName End" (or Home),
// "Characters text" over the bar's characters, "Fonts with text" from the
// Characters window, "Open path" of a fixture.
void perform(windows::FrmGlyphora &window, const QString &step)
{
    // The first word picks the action and the rest is kept with its spaces: "Find Filler 0" gives
    // "Find" and "Filler 0". "Characters" followed by two spaces leaves one space as the text to
    // type, which one of the tables relies on.
    const QString action = step.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (step == QLatin1String("Show only")) {
        QTest::keySequence(window.txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    } else if (action == QLatin1String("Find")) {
        // The find text is typed without clearing the field first, unlike "Replace" and
        // "Characters", which select everything beforehand.
        QTest::keySequence(window.txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
        type(control<QLineEdit>(window, "findText"), rest);
    } else if (action == QLatin1String("Click")) {
        QTest::mouseClick(control<QAbstractButton>(window, qPrintable(rest)), Qt::LeftButton);
    } else if (action == QLatin1String("Script")) {
        chooseScript(control<QComboBox>(window, "showScript"), rest);
    } else if (action == QLatin1String("Type")) {
        type(window.txtPreviewtext, rest);
    } else if (action == QLatin1String("Replace")) {
        window.txtPreviewtext->setFocus(Qt::MouseFocusReason);
        // Selecting all makes the typed text take the place of the old one, where "Type" adds at
        // the caret. "Replace" with nothing after it would send no further key and so leave the
        // old text; to empty the box the tables replace it with one letter and then send
        // "Backspace".
        QTest::keyClick(window.txtPreviewtext, Qt::Key_A, Qt::ControlModifier);
        type(window.txtPreviewtext, rest);
    } else if (action == QLatin1String("Characters")) {
        auto *field = control<QLineEdit>(window, "showWantedCharacters");
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        type(field, rest);
    } else if (step.startsWith(QLatin1String("Fonts with "))) {
        // "Fonts with " is 11 characters long, so "Fonts with Ж" passes on "Ж" alone. This branch
        // tests the whole beginning of the step because the action word by itself is only "Fonts".
        showFontsWith(window, step.mid(11));
    } else if (action == QLatin1String("Choose")) {
        // The first word after "Choose" is the object name and everything behind it is the entry:
        // "Choose showNarrowest Ultra Expanded" looks for "Ultra Expanded" in `showNarrowest`.
        // chooseScript serves here for any combo box.
        chooseScript(control<QComboBox>(window, rest.section(QLatin1Char(' '), 0, 0)),
                     rest.section(QLatin1Char(' '), 1));
    } else if (action == QLatin1String("Slider")) {
        auto *slider = control<QAbstractSlider>(window, rest.section(QLatin1Char(' '), 0, 0));
        // Whatever does not end in "End" presses Home, so a misspelt end of a slider step would go
        // to the lowest value without a message.
        QTest::keyClick(slider, rest.endsWith(QLatin1String("End")) ? Qt::Key_End : Qt::Key_Home);
    } else if (action == QLatin1String("Open")) {
        openFile(window, rest);
    } else if (step == QLatin1String("Backspace")) {
        QTest::keyClick(window.txtPreviewtext, Qt::Key_Backspace);
    } else if (step == QLatin1String("Escape")) {
        auto *bar = control<QWidget>(window, "showOnlyBar");
        QWidget *focus = QApplication::focusWidget();
        // Escape can mean something to the field that has the focus before it means anything to
        // the bar, so it goes to that field when it lies inside the bar. With the focus elsewhere,
        // or nowhere, the bar gets the key itself.
        QTest::keyClick(focus && bar->isAncestorOf(focus) ? focus : bar, Qt::Key_Escape);
    } else {
        // An unknown step ends the run; otherwise a typing mistake in a table would leave a step
        // out and the test might still pass.
        qFatal("unknown step %s", qPrintable(step));
    }
}

// Carries on after a step that failed, because the macros inside `perform` return only from the
// helper they stand in. Tests whose steps can fail that way check currentTestFailed afterwards.
void performAll(windows::FrmGlyphora &window, const QStringList &steps)
{
    for (const QString &step : steps)
        perform(window, step);
}

// Leaves the fillers out by the beginning of their name and keeps the other rows in the order they
// stand in the window, so comparing the result also checks the order.
QStringList shownFamilies(const windows::FrmGlyphora &window)
{
    QStringList families = shownCaptions(window);
    families.removeIf([](const QString &name) { return name.startsWith(QLatin1String("Filler")); });
    return families;
}

// What shownFamilies leaves out: with 27 rows shown, three of them "Narrow" families, this gives
// 24.
int shownFillers(const windows::FrmGlyphora &window)
{
    return int(shownCaptions(window).size() - shownFamilies(window).size());
}

// Where a tag's top edge is in the window.
// Every label's place and visibility, the panel's height and the scroll range.
QStringList layout(const windows::FrmGlyphora &window)
{
    test::placeEveryLabel(window);
    QStringList lines;
    // Pairs the tag visited n-th with sample number n, so it holds only while the rows are
    // numbered from 1 without a gap. aGapLeftInBuildingClosesUp has such a gap and reads its
    // positions by index instead.
    int row = 1;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        const Label &sample = (*window.lblFontItem)[row++];
        // One line of text for each row makes two layouts comparable as plain string lists, and a
        // failure prints the first line that differs. The second row as built gives "Filler 01 495
        // shown | sample 495 shown".
        lines << QStringLiteral("%1 %2 %3 | sample %4 %5")
                     .arg(tag.caption())
                     .arg(tag.topTwips())
                     .arg(tag.isVisible() ? "shown" : "hidden")
                     .arg(sample.topTwips())
                     .arg(sample.isVisible() ? "shown" : "hidden");
    });
    lines << QStringLiteral("panel %1").arg(window.picHolder->heightTwips());
    lines << QStringLiteral("scroll maximum %1").arg(window.VScroll->maximum());
    return lines;
}

// The shown rows stand one under the other from the top, with their samples,
// and everything that follows from their number agrees with it.
void verifyShownRows(const windows::FrmGlyphora &window, int total, QString countText = {})
{
    // The captions read here are the reference for everything below: their number gives the
    // height, the scroll range and the label text, and their order gives the accessible items.
    const QStringList shown = shownCaptions(window);
    const int count = int(shown.size());
    int place = 0;
    int row = 1;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        const Label &sample = (*window.lblFontItem)[row++];
        // A failing comparison in here returns from the lambda alone, and forEachRow goes on to
        // the next row.
        QCOMPARE(sample.isVisible(), tag.isVisible());
        if (!tag.isVisible())
            return;
        // `place` counts only shown rows, so hidden ones take up no room: the third shown row has
        // to be at 2 × 495 = 990 twips, however many hidden rows lie before it.
        QCOMPARE(tag.topTwips(), float(place) * kPitch);
        QCOMPARE(sample.topTwips(), tag.topTwips());
        ++place;
    });
    // Picks up a failure from inside the lambda above and stops here, so that the first wrong row
    // is what gets reported.
    if (QTest::currentTestFailed())
        return;
    // With 25 rows shown the panel has to be 25 × 495 = 12375 twips high, and with none it has no
    // height.
    QCOMPARE(window.picHolder->heightTwips(), float(count) * kPitch);
    // The range follows the number of shown rows but does not fall below 100: 58 rows or none give
    // 100, 201 rows give 201.
    QCOMPARE(window.VScroll->maximum(), std::max(100, count));
    QCOMPARE(control<QLabel>(window, "noMatch")->isVisible(), count == 0);
    // Callers that expect another wording, such as "1 of 58 fonts has Ж", pass it in, and `total`
    // then plays no part. Otherwise the plain form is built, which keeps the plural even for "1 of
    // 58 fonts".
    if (countText.isEmpty())
        countText = QStringLiteral("%1 of %2 fonts").arg(count).arg(total);
    QCOMPARE(control<QLabel>(window, "showCount")->text(), countText);
    // Assistive technology sees the shown rows alone, one item each.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window.picHolder);
    QVERIFY(rows);
    // Checked before the names are gathered, so a hidden row left in the tree shows up as a wrong
    // count first.
    QCOMPARE(rows->childCount(), count);
    QStringList items;
    for (int i = 0; i < rows->childCount(); ++i)
        items << rows->child(i)->text(QAccessible::Name);
    // Compared in order, so a screen reader has to meet the rows in the same sequence as they are
    // seen.
    QCOMPARE(items, shown);
}

} // namespace

// Each row gives the steps, the "Narrow" families expected to be left and the number of fillers
// left with them. Conditions narrow together: a family has to meet all that are on.
void TstNarrowing::conditionsChooseRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("fillers");

    // Flagged, measured from equal advances, and two advances one twice the other.
    const QStringList monospaced{"Narrow Dual", "Narrow Even", "Narrow Mono"};
    // An open bar with nothing chosen hides nothing: the Arabic family and the nine Latin ones,
    // plus 48 fillers, make all 58 rows.
    QTest::newRow("the bar opened, nothing ticked")
        << QStringList{"Show only"} << QStringList{"Narrow Arabic"} + kLatinFamilies << kFillers;
    QTest::newRow("draws the start-up sample")
        << QStringList{"Show only", "Click showDrawsSample"} << kLatinFamilies << kFillers;
    // Three families and the 24 even fillers remain, 27 rows in all.
    QTest::newRow("monospace, flagged, measured or dual")
        << QStringList{"Show only", "Click showMonospace"} << monospaced << kFillers / 2;
    QTest::newRow("variable") << QStringList{"Show only", "Click showVariable"}
                              << QStringList{"Narrow Variable"} << 0;
    QTest::newRow("colour") << QStringList{"Show only", "Click showColour"}
                            << QStringList{"Narrow Colour"} << 0;
    QTest::newRow("real italic") << QStringList{"Show only", "Click showRealItalic"}
                                 << QStringList{"Narrow Italic"} << 0;
    QTest::newRow("Arabic script")
        << QStringList{"Show only", "Script Arabic"} << QStringList{"Narrow Arabic"} << 0;
    QTest::newRow("Cyrillic script")
        << QStringList{"Show only", "Script Cyrillic"} << QStringList{"Narrow Cyrillic"} << 0;
    // Narrow Cyrillic is expected here and under the Cyrillic script too, so a family can belong
    // to several scripts. The families left out can still draw the start-up sample, which shows
    // that the two conditions ask different things.
    QTest::newRow("Latin script") << QStringList{"Show only", "Script Latin"}
                                  << QStringList{"Narrow Bold Lacks", "Narrow Cyrillic",
                                                 "Narrow Italic", "Narrow Latin", "Narrow Mono"}
                                  << kFillers;
    // The second condition removes nothing, because the three monospaced families all draw the
    // start-up sample. The expected list is therefore the same as for monospace alone.
    QTest::newRow("monospace and draws the sample")
        << QStringList{"Show only", "Click showMonospace", "Click showDrawsSample"} << monospaced
        << kFillers / 2;
    // Narrow Mono is the only family in both lists, as Narrow Dual and Narrow Even are monospaced
    // without counting for Latin. The fillers all count for Latin, so only the monospace half of
    // the pair removes any.
    QTest::newRow("monospace and Latin script")
        << QStringList{"Show only", "Script Latin", "Click showMonospace"}
        << QStringList{"Narrow Mono"} << kFillers / 2;
    // The script is chosen after the box is ticked here and before it in the row above, so both
    // orders are covered.
    QTest::newRow("Latin script and real italic")
        << QStringList{"Show only", "Click showRealItalic", "Script Latin"}
        << QStringList{"Narrow Italic"} << 0;
    // The script's own sample replaces the start-up text, and the Arabic face draws it.
    QTest::newRow("draws the sample and Arabic script")
        << QStringList{"Show only", "Click showDrawsSample", "Script Arabic"}
        << QStringList{"Narrow Arabic"} << 0;
    // No family meets both conditions. With nothing left, verifyShownRows also expects the "no
    // match" label, a panel without height and no accessible items.
    QTest::newRow("monospace and variable: nothing")
        << QStringList{"Show only", "Click showMonospace", "Click showVariable"} << QStringList{}
        << 0;
    QTest::newRow("monospace on and off again")
        << QStringList{"Show only", "Click showMonospace", "Click showMonospace"}
        << QStringList{"Narrow Arabic"} + kLatinFamilies << kFillers;
    QTest::newRow("Arabic, then any script")
        << QStringList{"Show only", "Script Arabic", "Script Any script"}
        << QStringList{"Narrow Arabic"} + kLatinFamilies << kFillers;
}

void TstNarrowing::conditionsChooseRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, families);
    QFETCH(int, fillers);
    auto window = startProgram();
    // Shortcuts and focus changes need the active window, so no step may be sent before this
    // holds.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const int total = int(test::tagCaptions(*window).size());
    // The 48 fillers and ten families make 58. If the fixtures are not all listed, or other fonts
    // are, the test stops here, where the cause is plain, and not at a puzzling row list later.
    QCOMPARE(total, kFillers + 10);
    performAll(*window, steps);

    // Lets the table name its families in any order. The window's own order is still checked,
    // because the shown captions are not sorted before the comparison.
    std::sort(families.begin(), families.end());
    QCOMPARE(shownFamilies(*window), families);
    QCOMPARE(shownFillers(*window), fillers);
    verifyShownRows(*window, total);
}

void TstNarrowing::charactersAndFilesChooseRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("fillers");
    QTest::addColumn<QString>("count");

    // The families whose Regular face has "§". Narrow Bold Lacks has to stay first, since `mid(1)`
    // takes it away for the rows where Bold is on.
    const QStringList withSection{"Narrow Bold Lacks", "Narrow Cyrillic", "Narrow Italic",
                                  "Narrow Latin", "Narrow Mono"};
    const QStringList all = QStringList{"Narrow Arabic"} + kLatinFamilies;
    const QString arabic = QStringLiteral("م");
    // The verb follows the number: "1 of 58 fonts has" but "0 of 58 fonts have" and "53 of 58
    // fonts have".
    QTest::newRow("a character from the Characters window")
        << QStringList{"Fonts with Ж"} << QStringList{"Narrow Cyrillic"} << 0
        << "1 of 58 fonts has Ж";
    QTest::newRow("typed into the bar")
        << QStringList{"Show only", "Click showHasCharacters", "Characters " + arabic}
        << QStringList{"Narrow Arabic"} << 0 << "1 of 58 fonts has " + arabic;
    // No family has both letters, so nothing is left. The label lists the wanted characters with a
    // space between them although they were typed without one.
    QTest::newRow("every character is needed")
        << QStringList{"Show only", "Click showHasCharacters", "Characters Ж" + arabic}
        << QStringList{} << 0 << "0 of 58 fonts have Ж " + arabic;
    // 48 fillers and five families make 53. With Bold on, Narrow Bold Lacks drops out and the same
    // search leaves 52.
    QTest::newRow("many fonts") << QStringList{"Fonts with §"} << withSection << kFillers
                                << "53 of 58 fonts have §";
    // The Bold face of "Narrow Bold Lacks" has no "§"; its Regular face has.
    QTest::newRow("in the face the rows draw, bold")
        << QStringList{"Fonts with §", "Click chkBold"} << withSection.mid(1) << kFillers
        << "52 of 58 fonts have §";
    QTest::newRow("spaces count for nothing")
        << QStringList{"Show only", "Click showHasCharacters", "Characters Ж  "}
        << QStringList{"Narrow Cyrillic"} << 0 << "1 of 58 fonts has Ж";
    // One space reaches the field. The box stays ticked, but as no character is really asked for,
    // every row is kept and the label goes back to its plain wording.
    QTest::newRow("nothing but a space keeps every row")
        << QStringList{"Show only", "Click showHasCharacters", "Characters  "} << all << kFillers
        << "58 of 58 fonts";
    // The "Characters" step is there to put the focus in the field, because "Escape" goes to the
    // focused widget inside the bar.
    QTest::newRow("Escape in the field clears it")
        << QStringList{"Fonts with Ж", "Characters Ж", "Escape"} << all << kFillers
        << "58 of 58 fonts";
    QTest::newRow("unticked, every row again")
        << QStringList{"Fonts with Ж", "Click showHasCharacters"} << all << kFillers
        << "58 of 58 fonts";
    // Apart from the sample, which Narrow Cyrillic draws and Narrow Arabic does not.
    QTest::newRow("with the sample text")
        << QStringList{"Show only", "Click showDrawsSample", "Fonts with Ж"}
        << QStringList{"Narrow Cyrillic"} << 0 << "1 of 58 fonts";
    // 24 even fillers and Narrow Mono make 25. As soon as a second condition is on, the label
    // gives the number alone and no longer names the characters.
    QTest::newRow("with monospace")
        << QStringList{"Show only", "Click showMonospace", "Fonts with §"}
        << QStringList{"Narrow Mono"} << kFillers / 2 << "25 of 58 fonts";
    // If the two searches were added together no family would have both letters, so one row left
    // proves that the first was replaced.
    QTest::newRow("a second search replaces the first")
        << QStringList{"Fonts with Ж", "Fonts with " + arabic} << QStringList{"Narrow Arabic"} << 0
        << "1 of 58 fonts has " + arabic;
    // Two files of its Regular face; Narrow Italic's two files are two styles.
    QTest::newRow("installed more than once")
        << QStringList{"Show only", "Click showInstalledTwice"} << QStringList{"Narrow Latin"} << 0
        << "1 of 58 fonts";
}

void TstNarrowing::charactersAndFilesChooseRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, families);
    QFETCH(int, fillers);
    QFETCH(QString, count);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, steps);
    // The steps here can fail inside showFontsWith or openFile, which return only to `perform`.
    // Without this stop, the comparisons below would add misleading failures after the real one.
    if (QTest::currentTestFailed())
        return;

    std::sort(families.begin(), families.end());
    QCOMPARE(shownFamilies(*window), families);
    QCOMPARE(shownFillers(*window), fillers);
    // The total is counted from the window instead of being fixed at 58, because
    // openedFilesChooseRows runs this body with one row more.
    verifyShownRows(*window, int(test::tagCaptions(*window).size()), count);
    // The characters show in the bar while their box is ticked.
    const bool ticked = control<QAbstractButton>(*window, "showHasCharacters")->isChecked();
    QCOMPARE(control<QLineEdit>(*window, "showWantedCharacters")->isVisible(), ticked);
}

void TstNarrowing::drawsSampleFollowsTyping_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("fillers");

    const QStringList all = QStringList{"Narrow Arabic"} + kLatinFamilies;
    const QStringList withSection{"Narrow Bold Lacks", "Narrow Cyrillic", "Narrow Italic",
                                  "Narrow Latin", "Narrow Mono"};
    // The same families without Narrow Bold Lacks, which is what has to be left once "§" is drawn
    // in Bold.
    const QStringList lacksSection = withSection.mid(1);
    const QString arabic = QStringLiteral("مرحبا");
    QTest::newRow("a Latin word") << QStringList{"Replace Hello"} << kLatinFamilies << kFillers;
    QTest::newRow("an Arabic word")
        << QStringList{"Replace " + arabic} << QStringList{"Narrow Arabic"} << 0;
    QTest::newRow("Latin, then Arabic over it")
        << QStringList{"Replace Hello", "Replace " + arabic} << QStringList{"Narrow Arabic"} << 0;
    // No family draws both Latin and Arabic letters, so a sample that mixes them hides every row.
    QTest::newRow("an Arabic letter after Latin: nothing")
        << QStringList{"Replace Hello", "Type م"} << QStringList{} << 0;
    // Taking the last letter away has to bring the rows back, so the check runs when the text gets
    // shorter as well as when it grows.
    QTest::newRow("and backspace takes it back")
        << QStringList{"Replace Hello", "Type م", "Backspace"} << kLatinFamilies << kFillers;
    QTest::newRow("a Cyrillic word")
        << QStringList{"Replace Привет"} << QStringList{"Narrow Cyrillic"} << 0;
    // The Arabic face has neither a space, a joiner nor a variation selector.
    QTest::newRow("space, joiner and variation selector count for nothing")
        << QStringList{"Replace " + arabic + QStringLiteral(" \u200D\uFE0F") + arabic}
        << QStringList{"Narrow Arabic"} << 0;
    // With the box empty there is no character a face could lack, so even the Arabic family, which
    // the Latin sample hides, comes back.
    QTest::newRow("an empty sample keeps every row")
        << QStringList{"Replace م", "Backspace"} << all << kFillers;
    // The Bold face of "Narrow Bold Lacks" has no "§"; its Regular face has.
    QTest::newRow("§, regular") << QStringList{"Replace § 5"} << withSection << kFillers;
    // The text stays as it is and only the face changes, so the rows have to be checked again when
    // Bold is clicked, not just on typing. The next row does the same two things the other way
    // round.
    QTest::newRow("§, bold") << QStringList{"Replace § 5", "Click chkBold"} << lacksSection
                             << kFillers;
    QTest::newRow("bold first, then §")
        << QStringList{"Click chkBold", "Replace 5", "Type §"} << lacksSection << kFillers;
    QTest::newRow("bold without §")
        << QStringList{"Click chkBold", "Replace 5"} << kLatinFamilies << kFillers;
    // The second click turns Bold off, and Narrow Bold Lacks has to return with its Regular face.
    QTest::newRow("§, bold, then regular again")
        << QStringList{"Replace § 5", "Click chkBold", "Click chkBold"} << withSection << kFillers;
}

void TstNarrowing::drawsSampleFollowsTyping()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, families);
    QFETCH(int, fillers);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const int total = int(test::tagCaptions(*window).size());
    // The condition is on before the first letter is typed, so the rows have to follow the text as
    // it changes and not merely its state when the box is ticked.
    performAll(*window, {"Show only", "Click showDrawsSample"});
    performAll(*window, steps);

    // The expected list is not sorted here, so the table has to name the families in the order of
    // the rows.
    QCOMPARE(shownFamilies(*window), families);
    QCOMPARE(shownFillers(*window), fillers);
    verifyShownRows(*window, total);
}

void TstNarrowing::showAllRestoresTheRowsAsBuilt_data()
{
    QTest::addColumn<QString>("scrollTo");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("monospace") << "Filler 12" << QStringList{"Click showMonospace"};
    QTest::newRow("Arabic script, from further down")
        << "Filler 40" << QStringList{"Script Arabic"};
    // Filler 30 is even and counts for Latin, so it is still shown under all three conditions and
    // should still be at the top after "Show All".
    QTest::newRow("several conditions")
        << "Filler 30"
        << QStringList{"Click showMonospace", "Click showDrawsSample", "Script Latin"};
    // No family is both variable and in colour, so there is no top row to keep, and the list is
    // expected to start again at Filler 00.
    QTest::newRow("nothing matches")
        << "Filler 07" << QStringList{"Click showVariable", "Click showColour"};
    // Ten fillers, 20 to 29, contain "Filler 2". They are narrowed by the find option and not by
    // the bar, so this row checks that "Show All" lifts that kind of narrowing too.
    QTest::newRow("names containing the find text")
        << "Filler 20" << QStringList{"Find Filler 2", "Click findNarrows"};
    QTest::newRow("has the characters")
        << "Filler 30" << QStringList{"Click showHasCharacters", "Characters Ж"};
}

// "Show All" puts every row back where it was built, and the row that was at
// the top while narrowed stays there.
void TstNarrowing::showAllRestoresTheRowsAsBuilt()
{
    QFETCH(QString, scrollTo);
    QFETCH(QStringList, steps);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Has to be taken before any strip opens or any condition is set, as it is the state
    // everything has to return to.
    const QStringList built = layout(*window);
    const int total = int(test::tagCaptions(*window).size());
    perform(*window, "Find " + scrollTo);
    // The find serves only to scroll the wanted row to the top. Escape ends it, so the conditions
    // meet a scrolled list with no find going on.
    QTest::keyClick(control<QLineEdit>(*window, "findText"), Qt::Key_Escape);
    QCOMPARE(rowAtTop(*window), scrollTo);
    perform(*window, "Show only");
    performAll(*window, steps);
    // If the steps changed nothing, the comparison after "Show All" would pass without proving
    // anything.
    QVERIFY(layout(*window) != built);
    // Has to be read before "Show All". It is empty when no row is shown, which the last
    // comparison turns into Filler 00.
    const QString narrowedTop = rowAtTop(*window);

    perform(*window, "Click showAll");
    // Compares each row's place and visibility, the panel height and the scroll maximum at once,
    // so one row put back a little off is enough to fail.
    QCOMPARE(layout(*window), built);
    // The characters go with the rest, and with their box.
    QCOMPARE(control<QLineEdit>(*window, "showWantedCharacters")->text(), QString());
    QVERIFY(!control<QLineEdit>(*window, "showWantedCharacters")->isVisible());
    QCOMPARE(shownCaptions(*window).size(), total);
    QCOMPARE(control<QLabel>(*window, "showCount")->text(),
             QStringLiteral("%1 of %1 fonts").arg(total));
    QVERIFY(!control<QLabel>(*window, "noMatch")->isVisible());
    QCOMPARE(rowAtTop(*window), narrowedTop.isEmpty() ? QStringLiteral("Filler 00") : narrowedTop);
}

void TstNarrowing::topRowStaysAtTheTop_data()
{
    QTest::addColumn<QString>("scrollTo");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("top");

    QTest::newRow("a row that still shows stays")
        << "Filler 12" << QStringList{"Click showMonospace"} << "Filler 12";
    // Odd fillers are not monospaced, so Filler 11 goes and Filler 10, the nearest shown row above
    // it, takes its place.
    QTest::newRow("a hidden one gives way to the shown one before it")
        << "Filler 11" << QStringList{"Click showMonospace"} << "Filler 10";
    QTest::newRow("further back, past several hidden rows")
        << "Filler 40" << QStringList{"Script Arabic"} << "Narrow Arabic";
    // None of the fillers is variable, so there is nothing shown above Filler 05 to fall back to,
    // and the list begins with the single row left.
    QTest::newRow("and when none before it shows, the first row")
        << "Filler 05" << QStringList{"Click showVariable"} << "Narrow Variable";
    QTest::newRow("the top row stays through a second condition")
        << "Filler 20" << QStringList{"Click showMonospace", "Click showDrawsSample"}
        << "Filler 20";
    // Filler 21 is hidden by the first click and Filler 20 takes the top. The second click brings
    // Filler 21 back, but the top is kept where it is now and does not return to where it was.
    QTest::newRow("and through unchecking it")
        << "Filler 21" << QStringList{"Click showMonospace", "Click showMonospace"} << "Filler 20";
    // Three rounds of on and off. A shift of one row each time would add up here, where a single
    // round might hide it.
    QTest::newRow("on and off again and again, it does not creep")
        << "Filler 12"
        << QStringList{"Click showMonospace", "Click showMonospace", "Click showMonospace",
                       "Click showMonospace", "Click showMonospace", "Click showMonospace"}
        << "Filler 12";
}

void TstNarrowing::topRowStaysAtTheTop()
{
    QFETCH(QString, scrollTo);
    QFETCH(QStringList, steps);
    QFETCH(QString, top);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The bar is opened before the find scrolls, so both strips already stand above the rows when
    // the top row is first read.
    performAll(*window, {"Show only", "Find " + scrollTo});
    QCOMPARE(rowAtTop(*window), scrollTo);
    performAll(*window, steps);
    QCOMPARE(rowAtTop(*window), top);
}

void TstNarrowing::scriptReplacesOnlyASampleNotTyped_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");

    // The expected texts come from Qt's own sample for the writing system, so the table follows
    // whatever sample the Qt in use has.
    const auto sample = [](QFontDatabase::WritingSystem system) {
        return QFontDatabase::writingSystemSample(system);
    };
    QTest::newRow("the start-up text gives way")
        << QStringList{"Script Arabic"} << sample(QFontDatabase::Arabic);
    QTest::newRow("and so does the last script's sample")
        << QStringList{"Script Arabic", "Script Cyrillic"} << sample(QFontDatabase::Cyrillic);
    QTest::newRow("any script brings the start-up text back")
        << QStringList{"Script Greek", "Script Any script"} << kStartupSample;
    // Once the user has typed a text, choosing a script changes only the rows and not the box.
    QTest::newRow("a typed text stays") << QStringList{"Replace Hello", "Script Arabic"} << "Hello";
    QTest::newRow("and stays through any script")
        << QStringList{"Replace Hello", "Script Arabic", "Script Any script"} << "Hello";
    QTest::newRow("a text typed over a script's sample stays")
        << QStringList{"Script Arabic", "Replace Hello", "Script Cyrillic"} << "Hello";
    QTest::newRow("even the start-up text, typed after a script")
        << QStringList{"Script Arabic", "Replace " + kStartupSample, "Script Cyrillic"}
        << sample(QFontDatabase::Cyrillic);
    // The expected text has the "x" at the end, so the caret has to stand behind a sample that a
    // script has just put in. One added letter is enough to make the text count as typed.
    QTest::newRow("one letter added to a script's sample")
        << QStringList{"Script Arabic", "Type x", "Script Cyrillic"}
        << sample(QFontDatabase::Arabic) + "x";
}

void TstNarrowing::scriptReplacesOnlyASampleNotTyped()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->txtPreviewtext->text(), kStartupSample);
    perform(*window, "Show only");
    performAll(*window, steps);
    QCOMPARE(window->txtPreviewtext->text(), text);
    // Counts the sample labels of hidden rows as well. After "Script Arabic" one row is shown, yet
    // every row has to carry the new text, or a row shown later would appear with an old one.
    int retexted = 0;
    window->lblFontItem->forEachRow(
        [&](const Label &sample) { retexted += sample.caption() == text; });
    QCOMPARE(retexted, int(test::tagCaptions(*window).size()));
}

void TstNarrowing::scriptEntriesCountTheRows_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("rows");

    // 48 fillers and five families, Narrow Cyrillic among them. That family is counted for
    // Cyrillic too, so of the ten families five are Latin, one is Arabic and the remaining four
    // fall under Symbol.
    QTest::newRow("Latin") << int(QFontDatabase::Latin) << kFillers + 5;
    QTest::newRow("Arabic") << int(QFontDatabase::Arabic) << 1;
    QTest::newRow("Cyrillic") << int(QFontDatabase::Cyrillic) << 1;
    QTest::newRow("Greek") << int(QFontDatabase::Greek) << 0;
    // Faces with no language Qt knows, such as boxes for ASCII alone.
    QTest::newRow("Symbol") << int(QFontDatabase::Symbol) << 4;
    // The last writing system Qt lists before its count, so choosing it walks the box from one end
    // to the other, past entries with no rows.
    QTest::newRow("N'Ko") << int(QFontDatabase::Nko) << 0;
}

void TstNarrowing::scriptEntriesCountTheRows()
{
    QFETCH(int, system);
    QFETCH(int, rows);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    perform(*window, "Show only");
    const auto *scripts = control<QComboBox>(*window, "showScript");
    // The box has one entry for each writing system, with "Any script" in the place of
    // QFontDatabase::Any, which is 0. An entry's index is therefore the enum value, which
    // `itemText(system)` below depends on.
    QCOMPARE(scripts->count(), int(QFontDatabase::WritingSystemsCount));
    QCOMPARE(scripts->itemText(0), QStringLiteral("Any script"));
    const QString name = QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(system));
    // Built as "Latin (53)" or "Greek (0)": entries without a row are listed with a nought and can
    // still be chosen.
    QCOMPARE(scripts->itemText(system), QStringLiteral("%1 (%2)").arg(name).arg(rows));
    // Chosen, the entry keeps as many rows as it says.
    perform(*window, "Script " + name);
    QCOMPARE(shownCaptions(*window).size(), rows);
}

void TstNarrowing::countAndScrollRangeFollowShownRows_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("count");

    // The numbers fit names that run from 00001 to 01200: "Font 01" finds 01000 to 01200, which is
    // 201 names, "Font 011" finds 01100 to 01199, and each further digit divides the number by
    // ten.
    QTest::newRow("201 rows") << "Font 01" << 201 << "201 of 1,200 fonts";
    QTest::newRow("100 rows") << "Font 011" << 100 << "100 of 1,200 fonts";
    QTest::newRow("10 rows") << "Font 0111" << 10 << "10 of 1,200 fonts";
    QTest::newRow("1 row") << "Font 01111" << 1 << "1 of 1,200 fonts";
    QTest::newRow("no row") << "Fonts" << 0 << "0 of 1,200 fonts";
}

// Over names fontconfig does not know, the find option still narrows, and
// the count has the thousands separated.
void TstNarrowing::countAndScrollRangeFollowShownRows()
{
    QFETCH(QString, find);
    QFETCH(int, shown);
    QFETCH(QString, count);
    const QStringList names = test::numberedFonts(1200);
    auto window = test::loadWindow(names);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
    // Ctrl+F has to come first so that the option can be clicked. It is ticked before the typing,
    // so the rows narrow with each letter.
    perform(*window, "Click findNarrows");
    type(control<QLineEdit>(*window, "findText"), find);

    // The expected rows are worked out from the names themselves, apart from the window, and their
    // number is then compared with the table to make sure the names are the ones the table was
    // written for.
    const QStringList matching = names.filter(find);
    QCOMPARE(shownCaptions(*window), matching);
    QCOMPARE(matching.size(), shown);
    QCOMPARE(control<QLabel>(*window, "showCount")->text(), count);
    // 201 shown rows give a range of 201, while 100, 10, 1 and 0 all give 100.
    QCOMPARE(window->VScroll->maximum(), std::max(100, shown));
    QCOMPARE(window->picHolder->heightTwips(), float(shown) * kPitch);
    QCOMPARE(control<QLabel>(*window, "noMatch")->isVisible(), shown == 0);
    // Unticked, the option shows every row again.
    perform(*window, "Click findNarrows");
    QCOMPARE(shownCaptions(*window), names);
    QCOMPARE(window->VScroll->maximum(), 1200);
}

// A row that could not be built leaves a gap; narrowing that keeps every other
// row still closes it up, and showing all puts it back.
void TstNarrowing::aGapLeftInBuildingClosesUp()
{
    // The first two loads give 0 in the division, the third and fourth give 1 and the next two
    // give 2, so exactly the tag and the sample of the second row fail. Only Load operations move
    // the counter, because && stops before it for the others.
    int loads = 0;
    // Each row loads a tag, then a sample: the second row is never made.
    setFailureHook(
        [&loads](Operation op) { return op == Operation::Load && (++loads - 1) / 2 == 1; });
    auto window = test::loadWindow(
        {QStringLiteral("Row A"), QStringLiteral("Row B"), QStringLiteral("Row C")});
    // Takes the hook away before the steps load anything else, and before `loads`, which it holds
    // by reference, goes out of scope.
    setFailureHook({});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The missing row keeps its number: the third row is still index 3, which the positions below
    // rely on.
    QVERIFY(!window->lblFontLabel->exists(2));
    const auto topOfLastRow = [&window] { return (*window->lblFontLabel)[3].topTwips(); };
    // As built, Row C stands at 990 twips, as if Row B were there. Narrowed it moves up to 495,
    // and with the option off it goes back to 990.
    QCOMPARE(topOfLastRow(), 2 * kPitch);
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
    perform(*window, "Click findNarrows");
    // Both remaining names contain "Row", so the find hides nothing, and whatever moves does so
    // only because the gap is closed.
    type(control<QLineEdit>(*window, "findText"), QStringLiteral("Row"));
    QCOMPARE(shownCaptions(*window), (QStringList{"Row A", "Row C"}));
    QCOMPARE(topOfLastRow(), kPitch);
    QCOMPARE(window->picHolder->heightTwips(), 2 * kPitch);
    perform(*window, "Click findNarrows");
    QCOMPARE(topOfLastRow(), 2 * kPitch);
}

void TstNarrowing::escapeClearsThenPutsTheBarAway()
{
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const int total = int(test::tagCaptions(*window).size());
    auto *bar = control<QWidget>(*window, "showOnlyBar");
    auto *monospace = control<QAbstractButton>(*window, "showMonospace");
    auto *count = control<QLabel>(*window, "showCount");
    auto *showAll = control<QAbstractButton>(*window, "showAll");
    performAll(*window, {"Show only", "Click showMonospace", "Script Latin"});
    // The 24 even fillers and Narrow Mono.
    QCOMPARE(shownCaptions(*window).size(), kFillers / 2 + 1);

    // Put away with conditions on, the bar keeps the count and "Show All" alone.
    perform(*window, "Click showOnlyClose");
    QVERIFY(bar->isVisible());
    QVERIFY(count->isVisible());
    QVERIFY(showAll->isVisible());
    QVERIFY(!monospace->isVisible());
    QVERIFY(!control<QWidget>(*window, "showScript")->isVisible());
    QVERIFY(!control<QWidget>(*window, "showOnlyClose")->isVisible());
    QCOMPARE(shownCaptions(*window).size(), kFillers / 2 + 1);
    // Kept to compare with the open bar below: the bar has to grow again when the conditions come
    // back.
    const int thinBottom = bar->geometry().bottom();

    // Opened again, the first Escape clears every condition and keeps the bar.
    perform(*window, "Show only");
    // Opening the bar again has to show the conditions still set, since it was only put away and
    // not cleared.
    QVERIFY(monospace->isVisible());
    QVERIFY(bar->geometry().bottom() > thinBottom);
    perform(*window, "Escape");
    QVERIFY(bar->isVisible());
    QVERIFY(!monospace->isChecked());
    // Entry 0 is "Any script", so no script is chosen any more.
    QCOMPARE(control<QComboBox>(*window, "showScript")->currentIndex(), 0);
    verifyShownRows(*window, total);
    QCOMPARE(shownCaptions(*window).size(), total);
    // The next one, with nothing on, puts it away.
    perform(*window, "Escape");
    QVERIFY(!bar->isVisible());
    QCOMPARE(rowAtTop(*window), QStringLiteral("Filler 00"));
}

void TstNarrowing::findMatchShowsBelowTheStrips_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("find");

    // Each row opens a different set of strips above the list, because the rows' visible area
    // starts lower with each strip and the match has to stay clear of all of them.
    QTest::newRow("the find strip alone") << QStringList{} << "Filler 30";
    QTest::newRow("under the open bar") << QStringList{"Show only"} << "Filler 30";
    QTest::newRow("under the bar, narrowed")
        << QStringList{"Show only", "Click showMonospace"} << "Narrow Mono";
    // Filler 22 is even and so still shown under the monospace condition. A name with an odd
    // number would be hidden and get no frame.
    QTest::newRow("under the thin bar")
        << QStringList{"Show only", "Click showMonospace", "Click showOnlyClose"} << "Filler 22";
    // There are no rows after it to scroll up, so it cannot stand at the top. It still has to lie
    // wholly between the strips and the foot.
    QTest::newRow("the last row, which cannot reach the top")
        << QStringList{"Show only"} << "Narrow Variable";
}

void TstNarrowing::findMatchShowsBelowTheStrips()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, find);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, steps);
    perform(*window, "Find " + find);

    // Stays null unless a tag has a frame. The check that exactly one has comes before the pointer
    // is used and also catches a frame left behind on an earlier match.
    const Label *match = nullptr;
    int framed = 0;
    window->lblFontLabel->forEachRow([&](const Label &tag) {
        framed += tag.isFramed();
        if (tag.isFramed())
            match = &tag;
    });
    QCOMPARE(framed, 1);
    QCOMPARE(match->caption(), find);
    QVERIFY(match->isVisible());
    const int top = topInWindow(*window, *match);
    // viewportTop is the first pixel the rows can use, so the message takes 1 off to name the last
    // pixel of the strips. A tag may start exactly there.
    QVERIFY2(
        top >= viewportTop(*window),
        qPrintable(
            QStringLiteral("tag at %1, strips end at %2").arg(top).arg(viewportTop(*window) - 1)));
    // QRect's bottom is the last pixel inside it, so 1 is added to compare it with top plus
    // height, which is the first pixel after the tag.
    QVERIFY(top + match->pixelRect().height() <= window->picMainHolder->geometry().bottom() + 1);
}

// A find says what it finds among the rows shown, however the conditions
// changed since; a match that only the conditions hide is offered, and the
// offer clears them as "Show All" does, keeping the find's own narrowing.
void TstNarrowing::findSaysWhatShowOnlyHides_data()
{
    // An empty `afterOffer` means that no offer is expected. Otherwise it lists the matches in row
    // order, and the first of them is the one to be gone to once the offer is clicked.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("afterOffer");

    // With these two steps the odd fillers are hidden, and with them the families that are not
    // monospaced, such as Narrow Colour, Narrow Cyrillic and Narrow Variable.
    const QStringList odd{"Show only", "Click showMonospace"};
    QTest::newRow("hidden by monospace")
        << odd + QStringList{"Find Filler 01"} << "Hidden by Show only: 1 match"
        << QStringList{"Filler 01"};
    QTest::newRow("two hidden") << odd + QStringList{"Find Narrow C"}
                                << "Hidden by Show only: 2 matches"
                                << QStringList{"Narrow Colour", "Narrow Cyrillic"};
    QTest::newRow("a real miss") << odd + QStringList{"Find No Such Font"} << "No match"
                                 << QStringList{};
    // "Filler 0" is found in Filler 00 to Filler 09, and the five even ones are shown. As some
    // matches can be seen, the hidden ones are not offered.
    QTest::newRow("some shown, some hidden")
        << odd + QStringList{"Find Filler 0"} << "1 of 5" << QStringList{};
    QTest::newRow("the found row hidden after the find")
        << QStringList{"Find Narrow Variable", "Show only", "Click showMonospace"}
        << "Hidden by Show only: 1 match" << QStringList{"Narrow Variable"};
    QTest::newRow("and nothing shows")
        << QStringList{"Find Narrow Variable", "Show only", "Click showMonospace",
                       "Click showVariable"}
        << "Hidden by Show only: 1 match" << QStringList{"Narrow Variable"};
    QTest::newRow("the found row still shows, among fewer")
        << QStringList{"Find Filler", "Show only", "Click showMonospace"} << "1 of 24"
        << QStringList{};
    // "Next" moves from Filler 00 to Filler 01, which the monospace condition then hides. Five
    // matches still show but none is the current one, so the label gives their number without a
    // position.
    QTest::newRow("another row found before it hides")
        << QStringList{"Find Filler 0", "Next", "Show only", "Click showMonospace"} << "5 matches"
        << QStringList{};
    // The second click on monospace turns it off, and the match gets its position back without a
    // new search.
    QTest::newRow("shown again") << QStringList{"Find Narrow Variable", "Show only",
                                                "Click showMonospace", "Click showMonospace"}
                                 << "1 of 1" << QStringList{};
    // The find option and the bar narrow together here, so no row is left. The message still has
    // to blame the bar, since Filler 01 fits the find text.
    QTest::newRow("narrowed by the find too")
        << odd + QStringList{"Find Filler 01", "Click findNarrows"}
        << "Hidden by Show only: 1 match" << QStringList{"Filler 01"};
}

void TstNarrowing::findSaysWhatShowOnlyHides()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QStringList, afterOffer);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const int total = int(test::tagCaptions(*window).size());
    for (const QString &step : steps) {
        // Only this test moves on to the next match, so the step is handled here and `perform`
        // does not know it.
        if (step == QLatin1String("Next"))
            QTest::keyClick(control<QLineEdit>(*window, "findText"), Qt::Key_Return);
        else
            perform(*window, step);
    }
    verifyShownRows(*window, total);
    // One line says it: the count, or what the bar hides, with the offer beside it.
    auto *count = control<QLabel>(*window, "findResult");
    auto *hidden = control<QLabel>(*window, "findHidden");
    auto *offer = control<QAbstractButton>(*window, "findShowHidden");
    QCOMPARE(count->isVisible(), afterOffer.isEmpty());
    QCOMPARE(hidden->isVisible(), !afterOffer.isEmpty());
    QCOMPARE((afterOffer.isEmpty() ? count : hidden)->text(), result);
    QCOMPARE(offer->isVisible(), !afterOffer.isEmpty());
    // The row gone to is framed while the count names it.
    int framedBefore = 0;
    window->lblFontLabel->forEachRow([&](const Label &tag) { framedBefore += tag.isFramed(); });
    // The only results with " of " in them are those that name a position, such as "1 of 5". "5
    // matches", "No match" and the hidden message expect no frame.
    QCOMPARE(framedBefore, result.contains(QLatin1String(" of ")) ? 1 : 0);
    if (afterOffer.isEmpty())
        return;

    QTest::mouseClick(offer, Qt::LeftButton);
    QVERIFY(!control<QAbstractButton>(*window, "showMonospace")->isChecked());
    QVERIFY(!control<QAbstractButton>(*window, "showVariable")->isChecked());
    QVERIFY(!offer->isVisible());
    // The offer is clicked with the mouse, but the focus has to return to the find text, so that
    // typing can go on.
    QVERIFY(control<QLineEdit>(*window, "findText")->hasFocus());
    // With the find option still on, the rows stay narrowed to the matches, so the checks below,
    // which expect every row, do not hold for this case.
    if (control<QAbstractButton>(*window, "findNarrows")->isChecked()) {
        QCOMPARE(shownCaptions(*window), afterOffer);
        return;
    }
    QVERIFY(!hidden->isVisible());
    // After "Find Narrow C" two matches come back and the result becomes "1 of 2".
    QCOMPARE(count->text(), QStringLiteral("1 of %1").arg(afterOffer.size()));
    verifyShownRows(*window, total);
    QCOMPARE(shownCaptions(*window).size(), total);
    // The first match is gone to, framed and in view.
    QList<const Label *> framed;
    window->lblFontLabel->forEachRow([&](const Label &tag) {
        if (tag.isFramed())
            framed << &tag;
    });
    // Also makes sure there is an element to read in the lines below.
    QCOMPARE(framed.size(), 1);
    QCOMPARE(framed[0]->caption(), afterOffer.first());
    const int top = topInWindow(*window, *framed[0]);
    QVERIFY(top >= viewportTop(*window));
    QVERIFY(top + framed[0]->pixelRect().height() <=
            window->picMainHolder->geometry().bottom() + 1);
}

void TstNarrowing::theBarKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("kept");

    // Takes two UTF-16 units, which is what makes the end of the field matter.
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("short") << "ő" + emoji << "ő" + emoji;
    // 998 letters and the emoji's two units fill the 1000 places exactly, so nothing is cut.
    QTest::newRow("to the field's length")
        << QString(998, u'A') + emoji << QString(998, u'A') + emoji;
    // The letters alone fill the field, so the emoji falls away. With 999 letters one place is
    // left, too little for both halves, and the text stays 999 long.
    QTest::newRow("one over") << QString(1000, u'A') + emoji << QString(1000, u'A');
    // The emoji's first half is the field's last place: it goes whole.
    QTest::newRow("across the end") << QString(999, u'A') + emoji << QString(999, u'A');
}

// The characters the Characters window asks for are cut at the field's length,
// never between a character's two halves, which would ask for U+FFFD.
void TstNarrowing::theBarKeepsWholeCharacters()
{
    QFETCH(QString, asked);
    QFETCH(QString, kept);
    // The bar is made by itself, without a window or any rows, because only the text it keeps is
    // being tested.
    rows::ShowOnlyBar bar(nullptr);
    bar.setCharacters(asked);
    QCOMPARE(bar.conditions().characters, kept);
    // Handing over characters also turns their condition on; the box is not ticked separately.
    QVERIFY(bar.conditions().hasCharacters);
}

void TstNarrowing::theLastRowMeetsTheFootBelowTheStrips_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("the open bar") << QStringList{"Show only"};
    QTest::newRow("the open bar, narrowed") << QStringList{"Show only", "Click showMonospace"};
    QTest::newRow("the thin bar") << QStringList{"Show only", "Click showMonospace",
                                                 "Click showOnlyClose"};
    QTest::newRow("the bar and the find strip") << QStringList{"Show only", "Find Filler"};
}

// At the end of the bar the last row stands at the viewport's foot, where it
// stands with no strip open, however many strips are open above the rows.
void TstNarrowing::theLastRowMeetsTheFootBelowTheStrips()
{
    QFETCH(QStringList, steps);
    // Starts a fresh window for each measurement, so strips and conditions from one cannot affect
    // the other. It gives -1 when the window does not become active or the last row is not found.
    const auto lastRowTopAtTheEnd = [](const QStringList &steps) {
        auto window = startProgram();
        if (!QTest::qWaitForWindowActive(window.get()))
            return -1;
        performAll(*window, steps);
        window->VScroll->setValue(window->VScroll->maximum());
        // Lets pending events from the scrolling run, so the position is read after the rows have
        // moved.
        QCoreApplication::processEvents();
        // Needs at least one shown row, which all the steps in the table leave. Under monospace
        // the last row is Narrow Mono instead of Narrow Variable.
        const QString lastName = shownCaptions(*window).last();
        int top = -1;
        window->lblFontLabel->forEachRow([&](const Label &tag) {
            if (tag.caption() == lastName)
                top = topInWindow(*window, tag);
        });
        return top;
    };
    const int foot = lastRowTopAtTheEnd({});
    // Without this, two failed measurements of -1 would compare as equal and the test would pass.
    QVERIFY(foot > 0);
    QCOMPARE(lastRowTopAtTheEnd(steps), foot);
}

void TstNarrowing::openedFilesChooseRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("fillers");
    QTest::addColumn<QString>("count");

    // The opened family is one row on top of the 58. Each table row opens the same file again, and
    // the total stays 59, so a file opened twice does not add a second row.
    QTest::newRow("opened from files")
        << QStringList{"Open narrowing/loose/Opened.ttf", "Show only", "Click showOpenedFromFiles"}
        << QStringList{"Narrow Opened"} << 0 << "1 of 59 fonts";
    // Both conditions have to hold, and the opened family does not count as installed more than
    // once, so no row is left.
    QTest::newRow("opened from files, and installed more than once: none")
        << QStringList{"Open narrowing/loose/Opened.ttf", "Show only", "Click showOpenedFromFiles",
                       "Click showInstalledTwice"}
        << QStringList{} << 0 << "0 of 59 fonts";
    // "Fonts with" starts from the first shown row, which is the opened family by then. The label
    // is the plain one, as the characters are not the only condition.
    QTest::newRow("opened from files, with §")
        << QStringList{"Open narrowing/loose/Opened.ttf", "Show only", "Click showOpenedFromFiles",
                       "Fonts with §"}
        << QStringList{"Narrow Opened"} << 0 << "1 of 59 fonts";
}

namespace {

// In the order the rows are expected to stand, since several tests compare the whole shown list
// with it.
const QStringList kFoldFamilies{
    "Fold Sans",  "Fold Sans Condensed",  "Fold Sans ExtraBold", "Fold Sans Light",
    "Fold Serif", "Fold Serif Condensed", "Fold Variable",       "Fold Wide"};

// True only when the window lists exactly these eight families in this order. The family view
// tests ask it before their steps, as their expected numbers mean nothing over other fonts.
bool foldFixturesListed(const windows::FrmGlyphora &window)
{
    return test::tagCaptions(window) == kFoldFamilies;
}

// What a tag draws: its name, and the family's styles while one row stands for each.
QString drawnTag(const windows::FrmGlyphora &window, const QString &family)
{
    // The caption holds only the family name; the style count is added by the painter, so the
    // painter is asked. Hidden rows are read too, and a family without a row gives an empty
    // string. A tag with another kind of painter would make the cast throw.
    QString drawn;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        if (tag.caption() == family)
            drawn = dynamic_cast<const rows::TagPainter &>(*tag.painter()).withStyles(family);
    });
    return drawn;
}

} // namespace

void TstNarrowing::familyViewAndRangesChooseRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("families");

    // Three of the eight rows fold into Fold Sans: its Condensed, ExtraBold and Light. Fold Serif
    // Condensed keeps a row of its own.
    const QStringList folded{"Fold Sans", "Fold Serif", "Fold Serif Condensed", "Fold Variable",
                             "Fold Wide"};
    QTest::newRow("one row per family") << QStringList{"Click showFamilyView"} << folded;
    QTest::newRow("and every row again")
        << QStringList{"Click showFamilyView", "Click showFamilyView"} << kFoldFamilies;
    // "Show All" ends the family view along with the other conditions, not just the ones that hide
    // rows by what a font is.
    QTest::newRow("Show All") << QStringList{"Click showFamilyView", "Click showAll"}
                              << kFoldFamilies;
    // The variable face reaches Black; its named instances do not.
    QTest::newRow("black") << QStringList{"Choose showLightest Black"}
                           << QStringList{"Fold Serif Condensed", "Fold Variable"};
    // Thin as the boldest weight would contradict Black as the lightest, so the lower end has to
    // move down with it. If it stayed, the range would be empty and no row could be left.
    QTest::newRow("the other end follows")
        << QStringList{"Choose showLightest Black", "Choose showBoldest Thin"}
        << QStringList{"Fold Variable"};
    QTest::newRow("condensed") << QStringList{"Choose showNarrowest Condensed",
                                              "Choose showWidest Condensed"}
                               << QStringList{"Fold Sans", "Fold Sans Condensed", "Fold Serif",
                                              "Fold Serif Condensed"};
    // The range lets four rows through, and folding then takes Fold Sans Condensed into Fold Sans,
    // which leaves three.
    QTest::newRow("condensed, one row per family")
        << QStringList{"Choose showWidest Condensed", "Click showFamilyView"}
        << QStringList{"Fold Sans", "Fold Serif", "Fold Serif Condensed"};
    QTest::newRow("ultra expanded")
        << QStringList{"Choose showNarrowest Ultra Expanded"} << QStringList{"Fold Wide"};
    // Black narrows the list first; moving the same end back to Thin has to lift the condition
    // altogether.
    QTest::newRow("ranges back to the whole")
        << QStringList{"Choose showLightest Black", "Choose showLightest Thin"} << kFoldFamilies;
}

void TstNarrowing::familyViewAndRangesChooseRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, families);
    // The family view is kept in the settings between windows, so they have to be empty before the
    // window is made, or a view left by an earlier test would fold this one from the start.
    platform::Settings().clear();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!foldFixturesListed(*window))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    perform(*window, "Show only");
    performAll(*window, steps);

    QCOMPARE(shownCaptions(*window), families);
    verifyShownRows(*window, int(kFoldFamilies.size()));
    const bool view = control<QAbstractButton>(*window, "showFamilyView")->isChecked();
    // The expected text follows the box's state. The family's row may be hidden by a range, but
    // its tag is read all the same.
    QCOMPARE(drawnTag(*window, "Fold Sans"),
             view ? QStringLiteral("Fold Sans \u00B7 6 styles") : QStringLiteral("Fold Sans"));
    // One style takes the singular, "1 style", so both forms are covered.
    QCOMPARE(drawnTag(*window, "Fold Wide"),
             view ? QStringLiteral("Fold Wide \u00B7 1 style") : QStringLiteral("Fold Wide"));
    // A screen reader hears the count with the row.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window->picHolder);
    // Only shown rows are items in the tree, so where a range hides Fold Sans, as with Black, this
    // loop compares nothing.
    for (int i = 0; i < rows->childCount(); ++i) {
        if (rows->child(i)->text(QAccessible::Name) == QLatin1String("Fold Sans"))
            QCOMPARE(rows->child(i)->text(QAccessible::Description).contains("6 styles"), view);
    }
    // The setting has to be written while the window is still open. A missing key reads as false,
    // so it does not matter whether turning the view off stores false or removes the key.
    QCOMPARE(platform::Settings().value("ShowOnly/familyView", false).toBool(), view);
}

// Kept between runs: the next window starts folded, and Show All forgets it.
void TstNarrowing::familyViewIsRemembered()
{
    platform::Settings().clear();
    {
        // The inner block destroys this window before the next one is made, so the view can reach
        // the second window only through the settings.
        auto window = startProgram();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (!foldFixturesListed(*window))
            GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
        performAll(*window, {"Show only", "Click showFamilyView"});
        QCOMPARE(shownCaptions(*window).size(), 5);
    }
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(control<QAbstractButton>(*window, "showFamilyView")->isChecked());
    QCOMPARE(shownCaptions(*window).size(), 5);
    // A folded list is never taken for the whole: the thin bar says so, and
    // only the thin bar, as after the bar was put away.
    QVERIFY(control<QWidget>(*window, "showOnlyBar")->isVisible());
    QVERIFY(!control<QWidget>(*window, "showConditions")->isVisible());
    QVERIFY(!control<QWidget>(*window, "showChoices")->isVisible());
    // The label has to read "5 of 8 fonts": the total counts every row, folded ones too.
    verifyShownRows(*window, int(kFoldFamilies.size()));
    perform(*window, "Click showAll");
    QCOMPARE(shownCaptions(*window), kFoldFamilies);
    // A third window shows that "Show All" cleared the stored setting and not only the second
    // window's box. It needs no activation, as no keys are sent to it.
    auto again = startProgram();
    QVERIFY(!control<QAbstractButton>(*again, "showFamilyView")->isChecked());
    QCOMPARE(shownCaptions(*again), kFoldFamilies);
}

// Type Settings' Weight draws a static family's nearest face while one row
// stands for each family: Fold Sans at 1000 is its ExtraBold, whose boxes
// are wider; with every row shown it keeps its Regular.
void TstNarrowing::familyViewWeightPicksTheNearestFace()
{
    platform::Settings().clear();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!foldFixturesListed(*window))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    // Measures how far to the right the Fold Sans sample has dark pixels, by drawing the rows into
    // an image. A wider face gives a larger number, which tells the faces apart without asking the
    // program which one it chose.
    const auto inkWidth = [&] {
        QCoreApplication::processEvents();
        int row = 1;
        QRect rect;
        // Walks the tags to find the row, because its number is not fixed, and moves the sample's
        // rectangle by the holder's content origin to get the place to grab.
        window->lblFontLabel->forEachRow([&](const Label &tag) {
            const Label &sample = (*window->lblFontItem)[row++];
            if (tag.caption() == QLatin1String("Fold Sans"))
                rect = sample.pixelRect().translated(window->picHolder->contentOrigin());
        });
        const QImage image = window->picHolder->grab(rect).toImage();
        // Short of the ring a face shows at the end for a setting it lacks.
        int right = 0;
        // The columns are visited from left to right, so `right` ends as the last one with a pixel
        // darker than half grey. With no ink it stays 0, which the check on `regular` below
        // rejects.
        for (int x = 0; x < image.width() - 12; ++x) {
            for (int y = 0; y < image.height(); ++y)
                right = qGray(image.pixel(x, y)) < 128 ? x : right;
        }
        return right;
    };
    const int regular = inkWidth();
    QVERIFY(regular > 0);
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_T));
    perform(*window, "Slider wghtSlider End");
    // With every row shown the weight must make no difference to a static family, so the width has
    // to be exactly the same as before.
    QCOMPARE(inkWidth(), regular);
    // Ctrl+T brought up Type Settings, which may have taken the activation, so the main window is
    // made active again before the shortcut for the bar is sent.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, {"Show only", "Click showFamilyView"});
    const int extraBold = inkWidth();
    QVERIFY2(extraBold > regular, qPrintable(QStringLiteral("%1, %2").arg(extraBold).arg(regular)));
    // Turning the view off has to bring the Regular face back although the slider is still at its
    // end.
    perform(*window, "Click showFamilyView");
    QCOMPARE(inkWidth(), regular);
}

void TstNarrowing::familyViewCopiesTheFaceItDraws_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("file");

    // The slider is at its end in this row too, but without the family view the weight does not
    // choose a face, so Regular is copied.
    QTest::newRow("every row") << QStringList{"Slider wghtSlider End"} << "Fold Sans:style=Regular"
                               << "Sans-Regular.ttf";
    // Folding alone, with the slider untouched, still gives Regular; only a changed weight picks
    // another face.
    QTest::newRow("one row per family")
        << QStringList{"Show only", "Click showFamilyView"} << "Fold Sans:style=Regular"
        << "Sans-Regular.ttf";
    QTest::newRow("one row per family, at weight 1000")
        << QStringList{"Show only", "Click showFamilyView", "Slider wghtSlider End"}
        << "Fold Sans:style=ExtraBold"
        << "Sans-ExtraBold.ttf";
    QTest::newRow("one row per family, at the lightest weight")
        << QStringList{"Show only", "Click showFamilyView", "Slider wghtSlider Home"}
        << "Fold Sans:style=Light"
        << "Sans-Light.ttf";
}

// Copy As names the face a row draws: while one row stands for each family,
// the one nearest the Type Settings' weight.
void TstNarrowing::familyViewCopiesTheFaceItDraws()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pattern);
    QFETCH(QString, file);
    platform::Settings().clear();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!foldFixturesListed(*window))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    // Opened before the steps because some of them move the weight slider that belongs to it.
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_T));
    for (const QString &step : steps) {
        // A step may leave Type Settings as the active window, so the main window is made active
        // before each one.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        perform(*window, step);
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Makes the first row current, so that the copy commands have a row to work on. The next line
    // confirms that it is Fold Sans.
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(window->fontRows().current().font(), QStringLiteral("Fold Sans"));
    // The clipboard is emptied first, so a command that copies nothing gives an empty text and not
    // the result of the one before. The action is triggered directly, without opening a menu.
    const auto copied = [&](const char *command) {
        QGuiApplication::clipboard()->clear();
        window->findChild<QAction *>(QLatin1String(command))->trigger();
        return QGuiApplication::clipboard()->text();
    };
    QCOMPARE(copied("copyPatternCommand"), pattern);
    // Only the file name is compared, as the folder depends on where the fixtures are.
    QCOMPARE(QFileInfo(copied("copyPathCommand")).fileName(), file);
}

// Saved while one row stands for each family, a smart collection folds the
// rows again when chosen after Show All.
void TstNarrowing::aSmartCollectionKeepsTheFamilyView()
{
    platform::Settings().clear();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!foldFixturesListed(*window))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    performAll(*window, {"Show only", "Click showFamilyView"});
    const QStringList folded = shownCaptions(*window);
    // Makes sure the view really folded something; otherwise finding the same list again at the
    // end would prove nothing.
    QVERIFY(folded.size() < kFoldFamilies.size());
    auto *button = control<QToolButton>(*window, "showCollections");
    // Set before the click because the click does not return while the menu is open. The inner
    // timer is set before the action is triggered for the same reason: the name box is modal, so
    // it has to be filled in and accepted from within its own event loop.
    QTimer::singleShot(0, [&] {
        auto *menu = button->findChild<QMenu *>(QStringLiteral("collectionsMenu"));
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!box)
                qFatal("no name box");
            box->setTextValue(QStringLiteral("Folded"));
            box->accept();
        });
        menu->findChild<QAction *>(QStringLiteral("saveAsCollection"))->trigger();
        // Runs once the name box has been accepted, and lets the mouse click below return.
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Clears the view, so that the folding seen at the end can only come from the collection.
    perform(*window, "Click showAll");
    QCOMPARE(shownCaptions(*window), kFoldFamilies);
    auto *choice = control<QComboBox>(*window, "showCollection");
    // The entry may appear in the box some time after saving, so this waits for it. findText gives
    // -1 for a missing entry, and index 0 would not be accepted either.
    QTRY_VERIFY(choice->findText(QStringLiteral("Folded (smart)")) > 0);
    choice->setCurrentIndex(choice->findText(QStringLiteral("Folded (smart)")));
    // Choosing the collection has to tick the box as well as fold the rows, so the bar shows why
    // the list is shorter.
    QVERIFY(control<QAbstractButton>(*window, "showFamilyView")->isChecked());
    QCOMPARE(shownCaptions(*window), folded);
    QCOMPARE(drawnTag(*window, "Fold Sans"), QStringLiteral("Fold Sans \u00B7 6 styles"));
}

// Font Details of the first row, Fold Sans, lists its styles and the legacy
// names folded into it only while one row stands for each family.
void TstNarrowing::familyViewDetailsListTheStyles()
{
    platform::Settings().clear();
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!foldFixturesListed(*window))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    // Alt+Down makes the first row current; then Alt+Up goes back to it.
    const auto details = [&](Qt::Key key) -> QWidget * {
        QTest::keyClick(window->txtPreviewtext, key, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QWidget *shown = nullptr;
        // Details windows that were closed may still be children of the main window, so only a
        // visible one counts. The result is null when none is open.
        for (QWidget *open : window->findChildren<QWidget *>(QStringLiteral("fontDetails")))
            shown = open->isVisible() ? open : shown;
        return shown;
    };
    QWidget *plain = details(Qt::Key_Down);
    QVERIFY(plain);
    // With every row shown the label must not exist at all; an empty or hidden one would fail too.
    QVERIFY(!plain->findChild<QLabel *>(QStringLiteral("styles")));
    // The first details window is closed so that the next call cannot return it in place of the
    // new one.
    plain->close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, {"Show only", "Click showFamilyView"});
    QWidget *folded = details(Qt::Key_Up);
    QVERIFY(folded);
    // The text starts with the number of styles, the same 6 the tag shows, and lists them with the
    // lightest first.
    QCOMPARE(control<QLabel>(*folded, "styles")->text(),
             QStringLiteral("6: Light, Condensed, Regular, Condensed Bold, Bold, ExtraBold"));
    // These are the three rows that folding removes from the list of eight, which leaves five.
    QCOMPARE(control<QLabel>(*folded, "legacyNames")->text(),
             QStringLiteral("Fold Sans Condensed, Fold Sans ExtraBold, Fold Sans Light"));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included at the end, after the class.
QTEST_MAIN(TstNarrowing)
#include "tst_narrowing.moc"
