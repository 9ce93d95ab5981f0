/*
 * Drives the font window as a user would and checks its rows at several sample sizes, with rows
 * hidden, and with type settings that some faces lack. Most tests are tables: a data slot lists
 * steps as strings, performAll turns them into keys, wheel turns and clicks, and the test then
 * reads geometry, captions, pixels or accessible text. Heights are in twips, 15 to a pixel, and
 * verifyRows is the shared check of the layout. Steps depend on which window is active and on
 * those before them, so their order within a case matters. Tests that need to see faces still
 * being read build their window over a painter of its own; the others take the one startProgram
 * gives them.
 */
#include "model/sample_state.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/row_sample_painter.h"
#include "samples/type_panel.h"
#include "test_support.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/installed_fonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

using namespace platform;
using test::control;
using test::rowAtTop;
using test::shownCaptions;
using test::startProgram;
using test::viewportTop;

// The rows are the families of tests/fixtures/make_narrowing_fixtures.py with
// its face of small capitals: 48 "Filler" rows first, then the "Narrow" ones.
class TstTypeRows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests in the order declared. A slot with the same name
    // plus "_data" is called first to fill the table, so the two names of a pair have to change
    // together.
    void sizeKeysStepThroughTheSizes_data();
    void sizeKeysStepThroughTheSizes();
    void everyRowIsReachableAtTheLargestSize_data();
    void everyRowIsReachableAtTheLargestSize();
    void theOpenBarLeavesARowAndReachesEveryControl_data();
    void theOpenBarLeavesARowAndReachesEveryControl();
    void topRowStaysAtTheTop_data();
    void topRowStaysAtTheTop();
    void markShowsWhatAFaceLacks_data();
    void markShowsWhatAFaceLacks();
    void resetPutsSizeAndSettingsBack_data();
    void resetPutsSizeAndSettingsBack();
    void hasTheFeaturesSetNarrows_data();
    void hasTheFeaturesSetNarrows();
    // Without a data slot this one runs once; it compares two windows made one after the other,
    // which a table of steps cannot express.
    void aNewWindowDrawsWithItsOwnSettings();
    void opticalSizeFollowsTheSampleSize_data();
    void opticalSizeFollowsTheSampleSize();
    void theWeightSliderSaysWhereTheFacesAreHeld_data();
    void theWeightSliderSaysWhereTheFacesAreHeld();
};

namespace {

// 48 "Filler" and 11 "Narrow" families. The count is also written into the expected texts, such as
// "59 of 59 fonts", so a family added to the fixtures changes this number and the list in
// hasTheFeaturesSetNarrows_data.
constexpr int kRows = 59;
// The least height of a row in twips: 495 / 15 = 33 pixels. Sizes up to 16 pt fit in it, since one
// and a half ems of 16 pt are 24 pt, or 480 twips.
constexpr float kDescribedPitch = 495;
// A tag keeps this height, 17 pixels, at whatever size the samples are drawn; verifyRows checks it
// beside the growing pitch.
constexpr float kTagHeight = 255;

// The bar has a step a row past 100 rows, and a hundred below; rows grown past
// the described pitch take a whole number of steps each, so each can reach the top.
void verifyScrollSteps(int maximum, int rows, float pitch)
{
    // With 59 tall rows the maximum may be 118 or 177, two or three steps a row; with 27 it may be
    // 108, 135, 162 or 189. No rows at all go to the other branch, which expects 100 and keeps the
    // remainder from dividing by zero.
    if (pitch > kDescribedPitch && rows > 0 && rows < 100) {
        // A multiple of the row count exists in this range for any count from 1 to 99, so the two
        // bounds and the remainder can hold together.
        QVERIFY2(maximum >= 100 && maximum < 200 && maximum % rows == 0,
                 qPrintable(QStringLiteral("%1 steps for %2 rows").arg(maximum).arg(rows)));
    } else {
        // At the described pitch 59 rows give 100. From 100 rows on the pitch makes no difference:
        // 150 rows give 150 even at 96 pt.
        QCOMPARE(maximum, std::max(100, rows));
    }
}

// A window with a sample painter of its own, which has read no face yet.
struct FreshProgram {
    // The members below are initialised before this body runs, so the painter exists when the
    // window is handed its address. The window is made here rather than in its initialiser because
    // the catalogue has to be set first.
    FreshProgram()
    {
        Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
        window = Form::create<windows::FrmGlyphora>(&painter);
    }
    // Declared before the window and so destroyed after it: the window is given a plain pointer to
    // this painter, and swapping the two members would leave that pointer dangling while the
    // window closes.
    typeset::SamplePainter painter{std::make_shared<typeset::FontFamilies>()};
    std::unique_ptr<windows::FrmGlyphora> window;
};

// Repeats one step, so that a case can say "twelve times Ctrl+plus"; a count of zero gives an
// empty list.
QStringList times(int count, const QString &step)
{
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << step;
    return steps;
}

// A Ctrl+wheel turn over the rows, as a mouse or a touchpad delivers it.
void turnWheel(windows::FrmGlyphora &window, int delta)
{
    // The turn is aimed at the middle of the rows' panel. Only the angle delta is filled in, where
    // 120 is one notch of an ordinary wheel; the pixel delta stays empty.
    QWidget *panel = window.picHolder;
    const QPoint pos = panel->rect().center();
    QWheelEvent event(pos, panel->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system rather than from the program, which Qt can
    // tell apart when it delivers a wheel event.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(panel, &event);
}

// Steps as a person takes them: the keys "Ctrl+plus", "Ctrl+=", "Ctrl+minus",
// "Ctrl+0", "Ctrl+T" (Type Settings) and "Ctrl+L" (Show only) in the main
// window; "Wheel 120" with Ctrl held; "Find text"; in the panel "Size 13",
// "Slider wght PageUp" (or PageDown, Home, End); and "Click objectName" in either window.
void perform(windows::FrmGlyphora &window, const QString &step)
{
    // Looked up by the whole step, so a step is a key only if it matches an entry exactly.
    // Anything else is split at its first space into an action and its argument.
    static const QHash<QString, QKeySequence> keys{
        {"Ctrl+plus", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"Ctrl+=", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        {"Ctrl+minus", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"Ctrl+0", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"Ctrl+T", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"Ctrl+L", QKeySequence(Qt::CTRL | Qt::Key_L)},
    };
    const QString action = step.section(QLatin1Char(' '), 0, 0);
    // Keeps everything after the first space: "Find Narrow Variable" searches for "Narrow
    // Variable", and "Slider wght PageUp" leaves "wght PageUp" to be split once more below.
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (keys.contains(step)) {
        // The panel takes the focus when it opens; the keys belong to the main window.
        if (QApplication::activeWindow() != &window) {
            // Waiting matters as much as asking, because activation arrives through the event
            // loop. Giving up here stops the whole run, since the remaining steps would go to the
            // wrong window and their failures would mislead.
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                qFatal("the main window does not come back");
        }
        QTest::keySequence(window.txtPreviewtext, keys.value(step));
    } else if (action == QLatin1String("Wheel")) {
        turnWheel(window, rest.toInt());
    } else if (action == QLatin1String("Find")) {
        // The shortcut opens the find field and the text is typed into it key by key, so the
        // search runs as it does for a user. No Enter is pressed.
        QTest::keySequence(window.txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
        QTest::keyClicks(control<QLineEdit>(window, "findText"), rest);
    } else if (action == QLatin1String("Size")) {
        auto *box = control<QSpinBox>(window, "sizeBox");
        // Selects the old number so that the typed digits replace it; otherwise "13" would be
        // added to the "12" already there. No Enter follows, so the cases rely on the size being
        // taken up while it is typed.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, rest);
    } else if (action == QLatin1String("Slider")) {
        // The first word names the axis and makes the object name: "wght PageUp" goes to
        // "wghtSlider".
        auto *slider = control<QSlider>(window, rest.section(QLatin1Char(' '), 0, 0) + "Slider");
        static const QHash<QString, Qt::Key> sliderKeys{{"PageUp", Qt::Key_PageUp},
                                                        {"PageDown", Qt::Key_PageDown},
                                                        {"Home", Qt::Key_Home},
                                                        {"End", Qt::Key_End}};
        // A key name that is not in the table is pressed as PageDown.
        QTest::keyClick(slider,
                        sliderKeys.value(rest.section(QLatin1Char(' '), 1), Qt::Key_PageDown));
    } else if (action == QLatin1String("Click")) {
        QTest::mouseClick(control<QAbstractButton>(window, rest), Qt::LeftButton);
    } else {
        // A misspelt step ends the run at once instead of being skipped, which could let a case
        // pass without having done what its name says.
        qFatal("unknown step %s", qPrintable(step));
    }
}

// The steps share one window and run in order, each starting from the state the last one left.
void performAll(windows::FrmGlyphora &window, const QStringList &steps)
{
    for (const QString &step : steps)
        perform(window, step);
}

// Finds a row's tag by its caption. If two rows had the same caption the later would be returned,
// so the fixtures' families need distinct names. An unknown caption ends the run, and callers may
// use the result without a null check.
const Label *tagOf(const windows::FrmGlyphora &window, const QString &caption)
{
    const Label *found = nullptr;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        if (tag.caption() == caption)
            found = &tag;
    });
    if (!found)
        qFatal("no row %s", qPrintable(caption));
    // The label is fetched again from the panel by its host index instead of being returned as the
    // loop found it, so the caller gets it through placed() and can read its position.
    return &window.picHolder->placed(found->hostIndex());
}

// The row's sample: the one at the tag's place in the array.
const Label &sampleOf(const windows::FrmGlyphora &window, const Label &tag)
{
    // The label arrays count from 1. The search compares addresses, not captions, so the tag must
    // be the array's own element and not a copy; that match is the only thing that ends the loop.
    int row = 1;
    while (&(*window.lblFontLabel)[row] != &tag)
        ++row;
    return (*window.lblFontItem)[row];
}

// A row's tag and sample, where they are in the window.
QRect rowInWindow(const windows::FrmGlyphora &window, const Label &tag)
{
    // The two rectangles are united because a row grown for a large size is as tall as its sample,
    // while its tag keeps its small height. Tested by the tag alone, a row with its sample cut off
    // would pass as whole.
    const QRect row = tag.pixelRect() | sampleOf(window, tag).pixelRect();
    const PictureBox *panel = window.picHolder;
    // The labels' rectangles are relative to the scrolled content. Adding the content's origin
    // gives a point on the panel's widget, and mapping that to the window makes it comparable with
    // the strips and the viewport.
    return QRect(panel->mapTo(&window, row.topLeft() + panel->contentOrigin()), row.size());
}

// Whether the whole row shows between the strips and the viewport's foot.
bool wholeInView(const windows::FrmGlyphora &window, const Label &tag)
{
    const QRect row = rowInWindow(window, tag);
    const PictureBox *viewport = window.picMainHolder;
    // QRect counts its bottom edge as its last pixel row, for the viewport and for the row alike,
    // so a row that ends exactly at the foot is still whole and the comparison below includes
    // equality.
    const int bottom = viewport->mapTo(&window, viewport->clipArea()->bottomLeft()).y();
    return row.top() >= viewportTop(window) && row.bottom() <= bottom;
}

// The shown rows stand a pitch apart from the top, each sample as tall as the
// pitch and each tag as described, and a hidden row shows no label of its own.
void verifyRows(const windows::FrmGlyphora &window, float pitch)
{
    // Needed before any position is read: the loop below compares the labels of all rows,
    // including those scrolled out of view.
    test::placeEveryLabel(window);
    float top = 0;
    int row = 1;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        // The counter moves on for hidden rows too, before anything returns early. It pairs each
        // tag with the sample at the same place in the array, and skipping a hidden row would
        // shift the pairs after it.
        const Label &sample = (*window.lblFontItem)[row++];
        // A failed comparison returns only from this lambda, and forEachRow goes on to the next
        // row. This check keeps one wrong row from being followed by a failure for each row after
        // it.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sample.isVisible(), tag.isVisible());
        if (!tag.isVisible())
            return;
        QCOMPARE(tag.topTwips(), top);
        QCOMPARE(sample.topTwips(), top);
        QCOMPARE(sample.heightTwips(), pitch);
        QCOMPARE(tag.heightTwips(), kTagHeight);
        // Only a shown row moves the expected top, so hidden rows must leave no gap: with the
        // first and third rows shown at 495 twips, the third stands at 495, not at 990.
        top += pitch;
    });
    // The same reason once more: the lambda's return does not leave this function. Callers that go
    // on after verifyRows still run their own checks, though the test already counts as failed.
    if (QTest::currentTestFailed())
        return;
    const int shown = int(shownCaptions(window).size());
    // The panel ends where the last shown row does, for example 59 x 495 = 29205 twips. With
    // nothing shown its height must be zero.
    QCOMPARE(window.picHolder->heightTwips(), float(shown) * pitch);
    verifyScrollSteps(window.VScroll->maximum(), shown, pitch);
}

// What a screen reader says of the text box besides its name.
QString spokenDetail(const windows::FrmGlyphora &window)
{
    // Reads the description, which the size steps change, and not the name. Without an accessible
    // interface the result is an empty string, which fails a comparison with an expected size
    // text.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(window.txtPreviewtext);
    return box ? box->text(QAccessible::Description) : QString();
}

// Where a row's mark goes, on the panel's widget.
QRect markOnPanel(const windows::FrmGlyphora &window, const Label &sample)
{
    // The place comes from the painter's own function, so the tests follow the mark if it moves.
    // Like the labels' rectangles it is relative to the content and has to be shifted by the
    // scroll position.
    return rows::RowSamplePainter::markRect(sample.pixelRect())
        .translated(window.picHolder->contentOrigin());
}

// Grabs just the mark's rectangle. Both images of a comparison go through here and get the same
// pixel format, so they differ only if something was drawn differently.
QImage grabMark(const windows::FrmGlyphora &window, const Label &sample)
{
    return window.picHolder->grab(markOnPanel(window, sample))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The tooltip over a row's mark; the one before it is gone first, so a tip
// left over cannot pass for it.
QString tipOverMark(windows::FrmGlyphora &window, const Label &sample)
{
    // Hiding a tooltip may take a moment, hence the wait. If one stays up, the returned text
    // matches no expected tip and names the reason in the failure.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tooltip stays up)");
    const QPoint point = markOnPanel(window, sample).center();
    // The help event is sent straight to the panel, so there is no hovering delay and the real
    // pointer may be anywhere. The tooltip may still take a moment to show, and an empty string
    // means that none came.
    QHelpEvent hover(QEvent::ToolTip, point, window.picHolder->mapToGlobal(point));
    QApplication::sendEvent(window.picHolder, &hover);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
        return QString();
    return QToolTip::text();
}

// Object name of the label that shows the new size for a moment; the tests of the size keys and of
// Reset both read it.
const QString kFlash = QStringLiteral("sizeFlash");

} // namespace

void TstTypeRows::sizeKeysStepThroughTheSizes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("pitch");
    // Whether the size was stepped at all, and so flashed and said.
    QTest::addColumn<bool>("stepped");

    // The line is one and a half ems to the next whole pixel of 15 twips, and
    // the row never shorter than described.
    QTest::newRow("Ctrl+plus") << QStringList{"Ctrl+plus"} << 14 << kDescribedPitch << true;
    QTest::newRow("Ctrl+=") << QStringList{"Ctrl+="} << 14 << kDescribedPitch << true;
    // Three steps from 12 go over 14 and 16 to 18. One and a half ems are then 27 pt, at 20 twips
    // a point 540 twips: 36 whole pixels, and the first step whose row is taller than described.
    QTest::newRow("Ctrl+plus three times") << times(3, "Ctrl+plus") << 18 << 540.0f << true;
    QTest::newRow("Ctrl+plus and Ctrl+= together")
        << QStringList{"Ctrl+plus", "Ctrl+=", "Ctrl+plus", "Ctrl+="} << 20 << 600.0f << true;
    QTest::newRow("Ctrl+plus nine times") << times(9, "Ctrl+plus") << 48 << 1440.0f << true;
    // Twelve steps lead from 12 pt to 96 pt, which is why other tests use the same count to reach
    // the largest size. 144 pt of line make 2880 twips.
    QTest::newRow("Ctrl+plus to the largest") << times(12, "Ctrl+plus") << 96 << 2880.0f << true;
    QTest::newRow("and past it") << times(20, "Ctrl+plus") << 96 << 2880.0f << true;
    // Keys pressed at the limit must not be saved up: after eight steps too many, a single
    // Ctrl+minus already leads to 72.
    QTest::newRow("and down one from there")
        << times(20, "Ctrl+plus") + QStringList{"Ctrl+minus"} << 72 << 2160.0f << true;
    QTest::newRow("Ctrl+minus") << QStringList{"Ctrl+minus"} << 11 << kDescribedPitch << true;
    QTest::newRow("Ctrl+minus to the smallest")
        << times(6, "Ctrl+minus") << 6 << kDescribedPitch << true;
    QTest::newRow("and below it") << times(10, "Ctrl+minus") << 6 << kDescribedPitch << true;
    QTest::newRow("Ctrl+0 from larger")
        << times(5, "Ctrl+plus") + QStringList{"Ctrl+0"} << 12 << kDescribedPitch << true;
    QTest::newRow("Ctrl+0 from smaller")
        << times(3, "Ctrl+minus") + QStringList{"Ctrl+0"} << 12 << kDescribedPitch << true;
    QTest::newRow("a wheel notch up") << QStringList{"Wheel 120"} << 14 << kDescribedPitch << true;
    QTest::newRow("three notches at once") << QStringList{"Wheel 360"} << 18 << 540.0f << true;
    QTest::newRow("a notch down") << QStringList{"Wheel -120"} << 11 << kDescribedPitch << true;
    QTest::newRow("half a notch does nothing")
        << QStringList{"Wheel 60"} << 12 << kDescribedPitch << false;
    // The first two turns add up to 120 and make one step, to 14; the whole notch makes the next,
    // to 16. A remainder lost between events would leave the size at 14.
    QTest::newRow("two halves make a notch")
        << QStringList{"Wheel 60", "Wheel 60", "Wheel 120"} << 16 << kDescribedPitch << true;
    // Nine turns of 40 come to 360, three notches, and so to 18 pt. The step falls on each third
    // turn, so the remainder has to start afresh after a step as well as build up before it.
    QTest::newRow("thirds add up across notches")
        << QStringList{"Wheel 40", "Wheel 40", "Wheel 40", "Wheel 40", "Wheel 40",
                       "Wheel 40", "Wheel 40", "Wheel 40", "Wheel 40"}
        << 18 << 540.0f << true;
    // The sum goes 60, 0, 60 and never reaches a notch. If the turns were counted without their
    // sign, the second would already make a step.
    QTest::newRow("half up and half down cancel")
        << QStringList{"Wheel 60", "Wheel -60", "Wheel 60"} << 12 << kDescribedPitch << false;
    // 3000 is 25 notches in a single event, more than twice the twelve steps there are.
    QTest::newRow("the wheel stops at the largest")
        << QStringList{"Wheel 3000"} << 96 << 2880.0f << true;
    // A size between the steps, from the panel: the keys go to the next step either way.
    QTest::newRow("up from a size between steps")
        << QStringList{"Ctrl+T", "Size 13", "Ctrl+plus"} << 14 << kDescribedPitch << true;
    QTest::newRow("down from a size between steps")
        << QStringList{"Ctrl+T", "Size 13", "Ctrl+minus"} << 12 << kDescribedPitch << true;
    QTest::newRow("the panel's size alone")
        << QStringList{"Ctrl+T", "Size 30"} << 30 << 900.0f << true;
}

void TstTypeRows::sizeKeysStepThroughTheSizes()
{
    QFETCH(QStringList, steps);
    QFETCH(int, size);
    QFETCH(float, pitch);
    QFETCH(bool, stepped);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The expected pitches and scroll steps assume the whole set of fixture families, so a wrong
    // set fails here with a count instead of later with positions.
    QCOMPARE(int(test::tagCaptions(*window).size()), kRows);
    // Taken before the steps because a case that changes no size must leave this text exactly as
    // it was, whatever it says at start-up.
    const QString before = spokenDetail(*window);
    performAll(*window, steps);

    verifyRows(*window, pitch);
    auto *flash = control<QLabel>(*window, kFlash);
    const QString sizeText = QStringLiteral("%1 pt").arg(size);
    if (!stepped) {
        QVERIFY(!flash->isVisible());
        QCOMPARE(spokenDetail(*window), before);
    } else {
        QVERIFY(flash->isVisible());
        QCOMPARE(flash->text(), sizeText);
        QCOMPARE(spokenDetail(*window), QStringLiteral("Sample size %1").arg(sizeText));
    }
    // The panel follows the keys.
    perform(*window, "Ctrl+T");
    // Read after the panel is asked for, so this also covers the cases in which the size was
    // changed by keys or wheel before the panel was ever opened.
    QCOMPARE(control<QSpinBox>(*window, "sizeBox")->value(), size);
}

void TstTypeRows::everyRowIsReachableAtTheLargestSize_data()
{
    QTest::addColumn<int>("numbered");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rows");

    // In the first column zero stands for the fixture families; any other number asks for that
    // many numbered fonts.
    QTest::newRow("the fixture families") << 0 << QStringList{} << kRows;
    // The bar closed to its strip: open whole, it leaves less than a row of 96 points.
    QTest::newRow("narrowed to the monospaced")
        << 0 << QStringList{"Ctrl+L", "Click showMonospace"} << 27;
    // From 100 rows on the bar is back to one step a row, so this covers the other branch of
    // verifyScrollSteps at the largest size.
    QTest::newRow("150 rows, more than the bar's least range") << 150 << QStringList{} << 150;
    QTest::newRow("one row") << 1 << QStringList{} << 1;
}

void TstTypeRows::everyRowIsReachableAtTheLargestSize()
{
    QFETCH(int, numbered);
    QFETCH(QStringList, steps);
    QFETCH(int, rows);
    auto window = numbered > 0 ? test::loadWindow(test::numberedFonts(numbered)) : startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, steps);
    // The size is raised after the case's own steps, so the narrowed case grows rows of which some
    // are already hidden.
    performAll(*window, times(12, "Ctrl+plus"));
    verifyRows(*window, 2880);
    const QStringList shown = shownCaptions(*window);
    QCOMPARE(int(shown.size()), rows);
    verifyScrollSteps(window->VScroll->maximum(), rows, 2880);

    VScrollBar *bar = window->VScroll;
    // The far end is tried on its own first: a bar whose range stops short fails here with the
    // last row's position, which says more than the count at the end.
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const Label *last = tagOf(*window, shown.last());
    QVERIFY2(wholeInView(*window, *last),
             qPrintable(QStringLiteral("the last row is at %1..%2")
                            .arg(rowInWindow(*window, *last).top())
                            .arg(rowInWindow(*window, *last).bottom())));

    // Rows come into view in order as the value grows, so a row that never
    // shows whole holds back every row after it.
    int firstNotShown = 0;
    // Visits each value the bar can take, since a user can stop at any of them. The inner loop is
    // a while because one value can bring several rows whole into view.
    for (int value = 0; value <= bar->maximum(); ++value) {
        bar->setValue(value);
        while (firstNotShown < rows && wholeInView(*window, *tagOf(*window, shown[firstNotShown])))
            ++firstNotShown;
    }
    QCOMPARE(firstNotShown, rows);
}

void TstTypeRows::theOpenBarLeavesARowAndReachesEveryControl_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<float>("pitch");
    // The cases reach the largest size before and after the bar is opened, since the bar has to
    // give way both when it opens over tall rows and when the rows grow beneath it.
    QTest::newRow("the start-up size") << QStringList{"Ctrl+L"} << kDescribedPitch;
    QTest::newRow("96 pt from Type Settings")
        << QStringList{"Ctrl+T", "Size 96", "Ctrl+L"} << 2880.0f;
    QTest::newRow("opened, then 96 pt by Ctrl+plus")
        << QStringList{"Ctrl+L"} + times(12, "Ctrl+plus") << 2880.0f;
    QTest::newRow("96 pt with find open")
        << QStringList{"Ctrl+T", "Size 96", "Find Narrow", "Ctrl+L"} << 2880.0f;
}

// However tall the rows, the open bar leaves the first of them whole in view
// and scrolls within itself to each control the focus goes to, in reading order.
void TstTypeRows::theOpenBarLeavesARowAndReachesEveryControl()
{
    QFETCH(QStringList, steps);
    QFETCH(float, pitch);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, steps);
    // Steps such as "Ctrl+T" can leave the panel's window active, and the clicks and Tab keys
    // below are meant for the main window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    verifyRows(*window, pitch);
    const QStringList shown = shownCaptions(*window);
    QVERIFY(!shown.isEmpty());
    window->VScroll->setValue(0);
    QCoreApplication::processEvents();
    const Label *first = tagOf(*window, shown.first());
    QVERIFY2(wholeInView(*window, *first),
             qPrintable(QStringLiteral("the first row is at %1..%2, the rows' room %3..")
                            .arg(rowInWindow(*window, *first).top())
                            .arg(rowInWindow(*window, *first).bottom())
                            .arg(viewportTop(*window))));

    // Object names in the order Tab should visit them, 21 in all. The last, the bar's close button
    // by its name, comes after "showAll", where the backward walk starts, so that walk compares
    // only the first 20.
    const QStringList reading{
        "showDrawsSample",    "showMonospace",      "showVariable",    "showColour",
        "showRealItalic",     "showHasFeatures",    "showShortlisted", "showOpenedFromFiles",
        "showInstalledTwice", "showHasCharacters",  "showFamilyView",  "showOwnSamples",
        "showLanguage",       "showNearMisses",     "showClass",       "showCollection",
        "showCollections",    "showWeightAndWidth", "showScript",      "showAll",
        "showOnlyClose"};
    auto *bar = control<QWidget>(*window, "showOnlyBar");
    auto *scroll = control<QScrollArea>(*window, "showOnlyScroll");
    // The control with the focus, by name, once it shows whole: a line edit
    // inside a box stands for the box.
    const auto focused = [&]() -> QString {
        QWidget *focus = QApplication::focusWidget();
        // The bar's own name begins with "show" too, so it needs a test of its own; otherwise a
        // focus on something unnamed inside it would climb to the bar and be reported as a
        // control.
        while (focus && focus != bar && !focus->objectName().startsWith(QLatin1String("show")))
            focus = focus->parentWidget();
        if (!focus || focus == bar)
            return QStringLiteral("(outside the bar)");
        // A control inside the scroll area must lie within that area's viewport, and one outside
        // it, such as a button beside it, within the bar. Measuring both against the bar would let
        // a control scrolled out of sight pass.
        QRect seen = bar->rect();
        if (scroll->isAncestorOf(focus))
            seen = QRect(scroll->viewport()->mapTo(bar, QPoint()), scroll->viewport()->size());
        const QRect at(focus->mapTo(bar, QPoint()), focus->size());
        // The name is kept along with the remark, so a failed comparison says which control was
        // reached but not scrolled to.
        return seen.contains(at) ? focus->objectName() : focus->objectName() + " (out of sight)";
    };
    // From the count's line back up to the first box, then down again.
    QTest::mouseClick(control<QAbstractButton>(*window, "showAll"), Qt::LeftButton);
    QStringList visited{focused()};
    for (int i = 2; i < int(reading.size()); ++i) {
        // Shift+Tab reaches Qt as Backtab with Shift held. The focus widget is asked for again
        // before each key, because the previous key has moved it. 19 presses lead from the
        // twentieth name back to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        visited.prepend(focused());
    }
    QCOMPARE(visited.mid(0, int(reading.size()) - 1), reading.mid(0, int(reading.size()) - 1));
    // The way down begins where the way up ended, at the first control, so no click is needed; 20
    // presses of Tab then cover all 21 names.
    visited = QStringList{focused()};
    for (int i = 1; i < int(reading.size()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focused());
    }
    QCOMPARE(visited, reading);
    perform(*window, "Ctrl+L");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
}

void TstTypeRows::topRowStaysAtTheTop_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("scrollTo");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("a step up") << QStringList{} << "Filler 12" << QStringList{"Ctrl+plus"};
    QTest::newRow("to the largest") << QStringList{} << "Filler 20" << times(12, "Ctrl+plus");
    QTest::newRow("up and back with Ctrl+0")
        << QStringList{} << "Filler 20" << times(12, "Ctrl+plus") + QStringList{"Ctrl+0"};
    // Three up, one down, one up and three down lead back to 12 pt after eight keys; then the size
    // climbs and falls again. Rounding the scroll position at each change would add up here and
    // move the row.
    QTest::newRow("up and down, again and again, it does not creep")
        << QStringList{} << "Filler 31"
        << QStringList{"Ctrl+plus",  "Ctrl+plus",  "Ctrl+plus",  "Ctrl+minus", "Ctrl+plus",
                       "Ctrl+minus", "Ctrl+minus", "Ctrl+minus", "Ctrl+plus",  "Ctrl+plus",
                       "Ctrl+plus",  "Ctrl+plus",  "Ctrl+plus",  "Ctrl+minus", "Ctrl+0"};
    // Four notches up, two down and five up, each turn a single event: several sizes are passed at
    // once and the row must still hold.
    QTest::newRow("by the wheel") << QStringList{} << "Filler 25"
                                  << QStringList{"Wheel 480", "Wheel -240", "Wheel 600"};
    QTest::newRow("down a step, the row stays")
        << QStringList{} << "Filler 15" << QStringList{"Ctrl+minus", "Ctrl+minus"};
    QTest::newRow("narrowed, up") << QStringList{"Ctrl+L", "Click showMonospace"} << "Filler 12"
                                  << times(4, "Ctrl+plus");
    QTest::newRow("narrowed, up and back")
        << QStringList{"Ctrl+L", "Click showMonospace"} << "Filler 30"
        << times(12, "Ctrl+plus") + times(5, "Ctrl+minus") + QStringList{"Ctrl+0"};
}

void TstTypeRows::topRowStaysAtTheTop()
{
    QFETCH(QStringList, before);
    QFETCH(QString, scrollTo);
    QFETCH(QStringList, steps);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, before);
    perform(*window, "Find " + scrollTo);
    // Checks the starting point: had the search not brought the row to the top, the comparisons
    // after the steps would say nothing about resizing.
    QCOMPARE(rowAtTop(*window), scrollTo);
    for (const QString &step : steps) {
        perform(*window, step);
        // Compared after each step and not only at the end, since a row that moved on the way up
        // and came back on the way down would otherwise go unnoticed.
        QVERIFY2(
            rowAtTop(*window) == scrollTo,
            qPrintable(QStringLiteral("after %1 the top row is %2").arg(step, rowAtTop(*window))));
    }
}

void TstTypeRows::markShowsWhatAFaceLacks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("unmarked");
    // Over the mark of a family's row, what the tooltip says.
    QTest::addColumn<QStringList>("tips");

    const QString weight = QStringLiteral("This face has no Weight (wght)");
    const QString smallCaps = QStringLiteral("This face has no Small capitals (smcp)");
    const QStringList settings{"Ctrl+T", "Slider wght PageUp", "Click smcpBox"};
    QTest::newRow("weight: every face but the variable one")
        << QStringList{"Ctrl+T", "Slider wght PageUp"} << QStringList{"Narrow Variable"}
        << QStringList{"Narrow Latin", weight, "Narrow Small Caps", weight};
    QTest::newRow("small capitals: every face but the one that has them")
        << QStringList{"Ctrl+T", "Click smcpBox"} << QStringList{"Narrow Small Caps"}
        << QStringList{"Narrow Latin", smallCaps, "Narrow Variable", smallCaps};
    // No family is left unmarked here: the variable face lacks the small capitals, the face with
    // small capitals lacks the weight axis, and the rest lack both. The list of the two is joined
    // as the locale does it, so the expected text is built the same way.
    QTest::newRow("both: each face lacks one or both")
        << settings << QStringList{}
        << QStringList{
               "Narrow Variable",
               smallCaps,
               "Narrow Small Caps",
               weight,
               "Narrow Mono",
               QStringLiteral("This face has no %1")
                   .arg(QLocale().createSeparatedList({"Weight (wght)", "Small capitals (smcp)"}))};
    QTest::newRow("Reset takes every mark and its tooltip away")
        << settings + QStringList{"Click reset"} << QStringList{"*"}
        << QStringList{"Narrow Latin", "Narrow Latin", "Narrow Variable", "Narrow Variable"};
    QTest::newRow("weight back to each face's own")
        << QStringList{"Ctrl+T", "Slider wght PageUp", "Click wghtDefault"} << QStringList{"*"}
        << QStringList{"Narrow Latin", "Narrow Latin"};
    QTest::newRow("small capitals off again")
        << QStringList{"Ctrl+T", "Click smcpBox", "Click smcpBox"} << QStringList{"*"}
        << QStringList{"Narrow Mono", "Narrow Mono"};
    // Every face can do without a feature, and kerning is on unless turned off.
    QTest::newRow("kerning off asks for nothing")
        << QStringList{"Ctrl+T", "Click kernBox"} << QStringList{"*"}
        << QStringList{"Narrow Latin", "Narrow Latin"};
}

// At the end of the list, where the "Narrow" rows are; "*" for no mark at all.
void TstTypeRows::markShowsWhatAFaceLacks()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, unmarked);
    QFETCH(QStringList, tips);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->VScroll->setValue(window->VScroll->maximum());
    QCoreApplication::processEvents();
    QList<const Label *> inView;
    test::placeEveryLabel(*window);
    window->lblFontLabel->forEachRow([&](const Label &tag) {
        if (tag.caption().startsWith(QLatin1String("Narrow")) && wholeInView(*window, tag))
            inView << &tag;
    });
    // Keeps the test from passing over an empty list. The last eight families also take in "Narrow
    // Latin", "Narrow Mono", "Narrow Small Caps" and "Narrow Variable", the ones the tips ask
    // about.
    QVERIFY(inView.size() >= 8);
    // The state before the steps, kept by label. The steps of this table leave size and scrolling
    // alone, so the same rectangle can be grabbed again afterwards and compared pixel by pixel.
    QHash<const Label *, QImage> plain;
    for (const Label *tag : inView)
        plain[tag] = grabMark(*window, sampleOf(*window, *tag));

    performAll(*window, steps);
    QStringList marked;
    for (const Label *tag : inView) {
        const QImage mark = grabMark(*window, sampleOf(*window, *tag));
        if (mark == plain[tag])
            continue;
        marked << tag->caption();
        // A ring, not a faint change of the glyphs beside it.
        QVERIFY2(test::inkedPixels(mark, 224) >= 8, qPrintable(tag->caption()));
    }
    QStringList expected;
    // Built by walking the same rows in the same order as the marked ones, so the two lists can be
    // compared directly without sorting.
    for (const Label *tag : inView) {
        if (!unmarked.contains(tag->caption()) && unmarked != QStringList{"*"})
            expected << tag->caption();
    }
    QCOMPARE(marked, expected);

    // Takes two entries at a time; the bound leaves out a last caption without a text.
    for (int i = 0; i + 1 < tips.size(); i += 2) {
        const Label &sample = sampleOf(*window, *tagOf(*window, tips[i]));
        QCOMPARE(tipOverMark(*window, sample), tips[i + 1]);
    }
    QToolTip::hideText();
}

// Each case opens Type Settings, even the one that sets its size by keys, because the Reset button
// clicked afterwards is in that panel.
void TstTypeRows::resetPutsSizeAndSettingsBack_data()
{
    QTest::addColumn<QStringList>("steps");
    // Whether the size changed, and so Reset flashes and says it.
    QTest::addColumn<bool>("sized");

    QTest::newRow("a size from the keys") << times(4, "Ctrl+plus") + QStringList{"Ctrl+T"} << true;
    QTest::newRow("the smallest size") << QStringList{"Ctrl+T", "Size 6"} << true;
    QTest::newRow("an axis and a feature")
        << QStringList{"Ctrl+T", "Slider wght PageDown", "Click smcpBox", "Click kernBox"} << false;
    QTest::newRow("size and settings")
        << QStringList{"Ctrl+T", "Size 40", "Slider wdth PageUp", "Click onumBox"} << true;
}

// Afterwards the rows look exactly as at start-up.
void TstTypeRows::resetPutsSizeAndSettingsBack()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, sized);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Grabbed only once the window is exposed, as this picture is the measure for the last
    // comparison.
    const QImage atStart = window->picHolder->grab().toImage();
    performAll(*window, steps);
    // Makes sure the steps changed the drawing at all; if they had no effect, Reset would seem to
    // work without doing anything.
    QVERIFY(window->picHolder->grab().toImage() != atStart);

    perform(*window, "Click reset");
    verifyRows(*window, kDescribedPitch);
    QCOMPARE(control<QSpinBox>(*window, "sizeBox")->value(), 12);
    // Compared as a whole with default settings, so a setting that Reset forgets is found even if
    // none of the fixture faces shows it.
    QCOMPARE(control<samples::TypePanel>(*window, "typePanel")->settings(),
             typeset::TypeSettings{});
    QCOMPARE(window->picHolder->grab().toImage(), atStart);
    // The other case never left 12 pt, so Reset has no size to announce there, and its flash is
    // not looked at.
    if (sized) {
        QCOMPARE(control<QLabel>(*window, kFlash)->text(), QStringLiteral("12 pt"));
        QCOMPARE(spokenDetail(*window), QStringLiteral("Sample size 12 pt"));
    }
}

void TstTypeRows::hasTheFeaturesSetNarrows_data()
{
    QTest::addColumn<QStringList>("steps");
    // Whether faces are still being read right after the last step, which the count's text tells.
    QTest::addColumn<bool>("checking");
    QTest::addColumn<QStringList>("shown");

    QStringList all;
    // Padded to two digits, "Filler 00" to "Filler 47", as shownCaptions is compared with this
    // list name by name and in order.
    for (int i = 0; i < 48; ++i)
        all << QStringLiteral("Filler %1").arg(i, 2, 10, QLatin1Char('0'));
    all << QStringList{"Narrow Arabic", "Narrow Bold Lacks", "Narrow Colour",  "Narrow Cyrillic",
                       "Narrow Dual",   "Narrow Even",       "Narrow Italic",  "Narrow Latin",
                       "Narrow Mono",   "Narrow Small Caps", "Narrow Variable"};
    const QStringList smallCaps{"Narrow Small Caps"};
    // The next two cases do the same in either order: the feature may be on before the condition
    // is ticked or be switched on afterwards, and the rows must end up alike.
    QTest::newRow("small capitals on, then the condition")
        << QStringList{"Ctrl+T", "Click smcpBox", "Ctrl+L", "Click showHasFeatures"} << true
        << smallCaps;
    QTest::newRow("the condition, then small capitals on")
        << QStringList{"Ctrl+L", "Click showHasFeatures", "Ctrl+T", "Click smcpBox"} << true
        << smallCaps;
    QTest::newRow("no feature on: every row stays")
        << QStringList{"Ctrl+L", "Click showHasFeatures"} << false << all;
    QTest::newRow("an axis is not a feature")
        << QStringList{"Ctrl+L", "Click showHasFeatures", "Ctrl+T", "Slider wght PageUp"} << false
        << all;
    QTest::newRow("a default feature turned off asks for nothing")
        << QStringList{"Ctrl+L", "Click showHasFeatures", "Ctrl+T", "Click kernBox"} << false
        << all;
    // The wait belongs to the case: with the reading finished and the list already down to one
    // row, turning the feature off has to bring all 59 back.
    QTest::newRow("small capitals off again widens")
        << QStringList{"Ctrl+T", "Click smcpBox", "Ctrl+L", "Click showHasFeatures",
                       "Wait",   "Click smcpBox"}
        << false << all;
    QTest::newRow("and so does the condition off")
        << QStringList{"Ctrl+T", "Click smcpBox",        "Ctrl+L", "Click showHasFeatures",
                       "Wait",   "Click showHasFeatures"}
        << false << all;
    // Monospaced and with small capitals fits no family, so this is the case that checks the empty
    // list, with a panel of no height and the "noMatch" label showing.
    QTest::newRow("with another condition")
        << QStringList{"Ctrl+L", "Click showMonospace", "Ctrl+T", "Click smcpBox",
                       "Click showHasFeatures"}
        << true << QStringList{};
}

// "Wait" lets the reading of the faces finish.
void TstTypeRows::hasTheFeaturesSetNarrows()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, checking);
    QFETCH(QStringList, shown);
    // The painter must not have read any face yet, or the count could be complete before the test
    // reads it and the "checking" text would not appear.
    FreshProgram program;
    auto &window = program.window;
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *count = control<QLabel>(*window, "showCount");
    for (const QString &step : steps) {
        // "Wait" is known only to this test and has to be caught here, because perform ends the
        // run on a step it does not know.
        if (step == QLatin1String("Wait"))
            QTRY_VERIFY(!count->text().contains(QLatin1String("checking")));
        else
            perform(*window, step);
    }

    // Faces not drawn yet are read while the interface runs, and counted meanwhile.
    static const QRegularExpression reading(
        QStringLiteral("^(\\d+) of %1 fonts, checking (\\d+) more$").arg(kRows));
    // Read at once, with no waiting between the last step and this line; a pause here could let
    // the reading finish and fail the cases that expect to see it under way.
    const QRegularExpressionMatch during = reading.match(count->text());
    QCOMPARE(during.hasMatch(), checking);
    if (checking) {
        QVERIFY(during.captured(2).toInt() > 0);
        // The count may run behind while faces are read but not ahead: a family counted as fitting
        // and dropped later would break this.
        QVERIFY(during.captured(1).toInt() <= int(shown.size()));
    }
    const QString after = QStringLiteral("%1 of %2 fonts").arg(shown.size()).arg(kRows);
    // Waits for the final text, such as "1 of 59 fonts", before the rows are compared, since until
    // then rows may still be missing.
    QTRY_COMPARE(count->text(), after);
    QCOMPARE(shownCaptions(*window), shown);
    verifyRows(*window, kDescribedPitch);
    QCOMPARE(control<QLabel>(*window, "noMatch")->isVisible(), shown.isEmpty());
    // Assistive technology sees the shown rows alone, one item each.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window->picHolder);
    QVERIFY(rows);
    QCOMPARE(rows->childCount(), int(shown.size()));
}

// The program's painter outlives a window; the next one starts from nothing set.
void TstTypeRows::aNewWindowDrawsWithItsOwnSettings()
{
    QImage plain;
    {
        auto window = startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        plain = window->picHolder->grab().toImage();
        performAll(*window, {"Ctrl+T", "Slider wght PageUp", "Click smcpBox"});
        // Proves that the settings showed in the first window; without this, equal pictures at the
        // end would not mean that anything had been cleared.
        QVERIFY(window->picHolder->grab().toImage() != plain);
    }
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->picHolder->grab().toImage(), plain);
    performAll(*window, {"Ctrl+L", "Click showHasFeatures"});
    // Asks for the features that are on, and 59 of 59 means that none is: small capitals left over
    // from the first window would narrow the list. Both places in the text are filled by the one
    // number.
    QCOMPARE(control<QLabel>(*window, "showCount")->text(),
             QStringLiteral("%1 of %1 fonts").arg(kRows));
}

// What the samples are drawn with, whenever the size leaves the start-up one,
// however it changed.
void TstTypeRows::opticalSizeFollowsTheSampleSize_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("follows");
    QTest::newRow("start-up") << QStringList{} << false;
    QTest::newRow("larger") << QStringList{"Ctrl+plus"} << true;
    QTest::newRow("smaller") << QStringList{"Ctrl+minus"} << true;
    // What counts is the size and not whether it was ever changed: back at 12 pt, by a step or by
    // Ctrl+0, the optical size no longer follows.
    QTest::newRow("and back") << QStringList{"Ctrl+plus", "Ctrl+minus"} << false;
    QTest::newRow("Ctrl+0") << QStringList{"Ctrl+plus", "Ctrl+plus", "Ctrl+0"} << false;
    QTest::newRow("wheel") << QStringList{"Wheel 120"} << true;
    QTest::newRow("the panel's box") << QStringList{"Ctrl+T", "Size 30"} << true;
}

void TstTypeRows::opticalSizeFollowsTheSampleSize()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, follows);
    FreshProgram program;
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    performAll(*program.window, steps);
    // Read from the settings handed to drawing rather than from the picture, which would only tell
    // them apart if a face had an optical size axis.
    QCOMPARE(program.window->sampleState().settingsToDraw().opticalSizeFollows, follows);
}

void TstTypeRows::theWeightSliderSaysWhereTheFacesAreHeld_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    // The search comes first because the label speaks of the faces in view, and the variable
    // family is at the end of the list, out of sight at start-up.
    const QStringList variableInView{"Find Narrow Variable", "Ctrl+T"};
    QTest::newRow("within the face") << variableInView + QStringList{"Slider wght PageUp"} << "500";
    // End and Home take the slider to its limits, which lie beyond the face's own 900 and 100;
    // within the face the plain number is shown, as in the case above.
    QTest::newRow("past its heaviest")
        << variableInView + QStringList{"Slider wght End"} << "Held at 900";
    QTest::newRow("below its lightest")
        << variableInView + QStringList{"Slider wght Home"} << "Held at 100";
}

// Narrow Variable's weight runs from 100 to 900: with it in view, the slider
// says where the face is held rather than the number it was moved to.
void TstTypeRows::theWeightSliderSaysWhereTheFacesAreHeld()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    performAll(*window, steps);
    // Tried repeatedly, as the label may get its text only some time after the slider has moved.
    QTRY_COMPARE(control<QLabel>(*window, "wghtValue")->text(), shown);
}

// Supplies main with the application object the widgets need. The generated include after it holds
// the meta-object code for the Q_OBJECT class defined in this source, and so has to come after
// that class.
QTEST_MAIN(TstTypeRows)
#include "tst_type_rows.moc"
