/*
 * Checks where the list of fonts stands after its scroll bar is moved by code, mouse, wheel or
 * keys, and what is painted on the way. Each test loads a window with a numbered list, moves the
 * bar, lets events run through settle() where needed, and reads either the panel's top in twips or
 * row rectangles in pixels. Fifteen twips make a pixel, so a row of 495 twips is 33 pixels high.
 * Row rectangles are in the panel's content and need the content origin and the panel's position
 * added to be compared with the viewport. topSetDirectly() supplies the reference for moves made
 * by hand.
 */
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>
#include <bit>
#include <cmath>

using namespace platform;

class TstScrolling : public QObject {
    Q_OBJECT
private slots:
    void topFollowsTheValue_data();
    void topFollowsTheValue();
    void rangeGrowsWithTheRows_data();
    void rangeGrowsWithTheRows();
    void halfWayPutsTheMiddleRowAtTheTop();
    void endsOfTheRangeShowTheFirstAndLastRows_data();
    void endsOfTheRangeShowTheFirstAndLastRows();
    void everyWayToTheEndShowsTheLastRow_data();
    void everyWayToTheEndShowsTheLastRow();
    void everyRowCanBeShownWhole_data();
    void everyRowCanBeShownWhole();
    void everyWayEndsWhereTheValueDoes_data();
    void everyWayEndsWhereTheValueDoes();
    void keysInTheTextBoxMoveTheRows_data();
    void keysInTheTextBoxMoveTheRows();
    void focusedBarShowsAMark();
    void dragMovesTheListLive();
    void resizingTheWindowMovesNothing();
    void aNarrowingPlacesOnlyTheRowsInView_data();
    void aNarrowingPlacesOnlyTheRowsInView();
    void aNarrowedListLooksAsItsRowsBuiltAlone_data();
    void aNarrowedListLooksAsItsRowsBuiltAlone();
    void oneStepPaintsOnlyWhatItExposes_data();
    void oneStepPaintsOnlyWhatItExposes();
    void screenShowsWhatTheControlsHold_data();
    void screenShowsWhatTheControlsHold();
};

namespace {

// Picks the branch in everyWayEndsWhereTheValueDoes(); only Key reads the key column of the data.
enum class Way { Drag, ArrowClick, TrackClick, WheelOverRow, WheelOverBar, WheelBelowRows, Key };

// Ways to the end of the list.
enum class ToTheEnd { ThumbToTheFoot, WheelPastTheEnd, EndOnTheBar, ControlEndInTheTextBox };

// Compares the bits, so a difference in the last place counts and -0 is not equal to 0, which an
// ordinary comparison would let pass.
bool sameTwips(float a, float b)
{
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}

// Nine significant digits tell any two different floats apart, and -0 is spelled out, so a failure
// message never shows two equal numbers for values that sameTwips() calls different.
QString twips(float value)
{
    return (std::signbit(value) && value == 0) ? QStringLiteral("-0")
                                               : QString::number(double(value), 'g', 9);
}

// The first round may post new events, such as repaints; the second round delivers them.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Asks the style where a part of the bar lies, in the bar's own coordinates. The option is filled
// by hand because QScrollBar keeps its own initStyleOption() protected; range, page and slider
// position must match the bar's present state or the thumb would be sought in the wrong place.
QRect barPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// As a mouse delivers it: to the widget under the pointer, free to travel up to its parents.
void turnWheelDown(QWidget *widget, QPoint pos)
{
    // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system. sendEvent() would clear that mark, so the
    // event goes to notify() directly, which also offers it to the parents when a widget does not
    // take it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// The tag and the sample of a row together, in the panel's content coordinates. Rows count from 1.
QRect rowRect(const windows::FrmGlyphora &window, int row)
{
    return (*window.lblFontItem)[row].pixelRect() | (*window.lblFontLabel)[row].pixelRect();
}

// The last row, in the viewport's own coordinates.
QRect lastRowInViewport(const windows::FrmGlyphora &window, int rows)
{
    // Two shifts: the content origin leads from the content to the panel widget, and the panel's
    // position leads from there to the viewport. Both are read at the time of the call, so the
    // result holds only until the next scroll.
    const PictureBox *panel = window.picHolder;
    return rowRect(window, rows).translated(panel->contentOrigin()).translated(panel->pos());
}

// The top a value gives when it is set in code, on a window just like this one.
float topSetDirectly(int rows, int value)
{
    // A new window starts at value 0, so the result depends on the value alone and not on the
    // moves that led to it.
    auto window = test::loadWindow(test::numberedFonts(rows));
    window->VScroll->setValue(value);
    return window->picHolder->topTwips();
}

} // namespace

// Lets the data tables carry the enums. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(ToTheEnd)

void TstScrolling::topFollowsTheValue_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("top");
    QTest::newRow("value 0") << 20 << 0 << 0.0f;
    // 20 rows of 495 twips overflow the viewport's 5265 twips, seen below the
    // panel's 15-twip border, by 4650: the panel moves no further.
    QTest::newRow("20 rows, value 40") << 20 << 40 << -3960.0f;
    // A step is a hundredth of the list here: 20 rows of 495 make 9900 twips, so 99 a step. Value
    // 40 gives 3960, while 50 would give 4950 and is held at 4650.
    QTest::newRow("20 rows, value 50") << 20 << 50 << -4650.0f;
    QTest::newRow("20 rows, value 100") << 20 << 100 << -4650.0f;
    // 13 rows make 6435 twips, so three steps of 64.35 give 193.05, which is short of the 1185 at
    // which this list stops.
    QTest::newRow("13 rows, three steps") << 13 << 3 << -193.05f;
    // The list is shorter than the viewport, so the value may change but the top has to stay at
    // plain 0, not -0.
    QTest::newRow("5 rows, one step: they fit") << 5 << 1 << 0.0f;
    QTest::newRow("5 rows, three steps") << 5 << 3 << 0.0f;
    QTest::newRow("7 rows, three steps") << 7 << 3 << 0.0f;
    QTest::newRow("zero fonts, value 50") << 0 << 50 << 0.0f;
    QTest::newRow("zero fonts, value 100") << 0 << 100 << 0.0f;
    // Past 100 rows the bar has a step for each row, so one step is 495 twips.
    QTest::newRow("1551 rows, one step is one row") << 1551 << 1 << -495.0f;
    // 1551 rows make 767745 twips; less the 5250 that can be seen, the panel stops at 762495.
    QTest::newRow("1551 rows, last step") << 1551 << 1551 << -762495.0f;
}

void TstScrolling::topFollowsTheValue()
{
    QFETCH(int, rows);
    QFETCH(int, value);
    QFETCH(float, top);
    auto window = test::loadWindow(test::numberedFonts(rows));
    window->VScroll->setValue(value);
    // Shows that the bar took the value as given; one outside its range would have been cut to the
    // nearest end and the top compared for the wrong value.
    QCOMPARE(window->VScroll->value(), value);
    const float actual = window->picHolder->topTwips();
    QVERIFY2(sameTwips(actual, top),
             qPrintable(QStringLiteral("Top is %1, not %2").arg(twips(actual), twips(top))));
    // Scrolling is vertical only, so the left edge must not drift.
    QVERIFY(sameTwips(window->picHolder->leftTwips(), 0.0f));
}

void TstScrolling::rangeGrowsWithTheRows_data()
{
    // The maximum is the number of rows but never below 100. Short lists therefore divide their
    // height into 100 steps, and longer ones move a row at a time.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maximum");
    QTest::newRow("zero fonts") << 0 << 100;
    QTest::newRow("20 rows") << 20 << 100;
    QTest::newRow("100 rows") << 100 << 100;
    QTest::newRow("101 rows") << 101 << 101;
    QTest::newRow("1551 rows") << 1551 << 1551;
}

void TstScrolling::rangeGrowsWithTheRows()
{
    QFETCH(int, rows);
    QFETCH(int, maximum);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QCOMPARE(window->VScroll->minimum(), 0);
    QCOMPARE(window->VScroll->maximum(), maximum);
    QCOMPARE(window->VScroll->value(), 0);
}

void TstScrolling::halfWayPutsTheMiddleRowAtTheTop()
{
    auto window = test::loadWindow(test::numberedFonts(40));
    PictureBox *panel = window->picHolder;
    const QPoint rowOneAtStart =
        panel->mapTo(window.get(), rowRect(*window, 1).topLeft() + panel->contentOrigin());

    // 40 rows make steps of 198 twips, so 50 steps are 9900 twips, exactly 20 rows, and row 21
    // comes to the top.
    window->VScroll->setValue(50);
    QVERIFY(sameTwips(panel->topTwips() + (*window->lblFontLabel)[21].topTwips(), 0.0f));
    const QPoint rowTwentyOne =
        panel->mapTo(window.get(), rowRect(*window, 21).topLeft() + panel->contentOrigin());
    // Compared in window pixels as well, because twips that cancel out do not prove that the
    // widget itself was moved.
    QCOMPARE(rowTwentyOne, rowOneAtStart);
    // Row 20 has to be gone entirely, without a line of pixels left above row 21.
    QVERIFY(!panel->exposedContent().contains(rowRect(*window, 20)));
}

void TstScrolling::endsOfTheRangeShowTheFirstAndLastRows_data()
{
    QTest::addColumn<int>("rows");
    // The viewport holds ten rows whole and most of an eleventh.
    QTest::newRow("1 row") << 1;
    // Eleven rows need 363 pixels where 350 can be seen, so this list overflows by just 13 pixels.
    QTest::newRow("11 rows") << 11;
    QTest::newRow("12 rows") << 12;
    QTest::newRow("100 rows") << 100;
    // The list is 9,900,000 twips high, which is still below 16,777,216, the point from which a
    // float no longer holds every whole number.
    QTest::newRow("20,000 rows") << 20000;
}

// At the bar's minimum the first row sits at the top; at its maximum the last
// row sits whole at the foot, or, when the rows fit, nothing has moved.
void TstScrolling::endsOfTheRangeShowTheFirstAndLastRows()
{
    QFETCH(int, rows);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PictureBox *panel = window->picHolder;
    const QRect viewport = *window->picMainHolder->clipArea();
    const QRect firstAtStart =
        rowRect(*window, 1).translated(panel->contentOrigin() + panel->pos());
    // Measured before the bar moves, while the last row still lies where an unscrolled list puts
    // it.
    const bool overflow = lastRowInViewport(*window, rows).bottom() > viewport.bottom();
    QVERIFY(viewport.contains(firstAtStart));

    window->VScroll->setValue(window->VScroll->maximum());
    settle();
    const QRect last = lastRowInViewport(*window, rows);
    QVERIFY2(
        viewport.contains(last),
        qPrintable(QStringLiteral("the last row is at %1..%2").arg(last.top()).arg(last.bottom())));
    // A list that overflows must end flush with the foot, with no gap below its last row; one that
    // fits must not have moved, not even to -0.
    if (overflow)
        QCOMPARE(last.bottom(), viewport.bottom());
    else
        QVERIFY(sameTwips(panel->topTwips(), 0.0f));
    // Asks the panel as well, so that its own idea of what is exposed agrees with the geometry.
    QVERIFY(panel->exposedContent().intersects(rowRect(*window, rows)));

    window->VScroll->setValue(0);
    settle();
    // Going to the end and back must bring the first row to the very pixel it started from.
    QCOMPARE(rowRect(*window, 1).translated(panel->contentOrigin() + panel->pos()), firstAtStart);
}

void TstScrolling::everyWayToTheEndShowsTheLastRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<ToTheEnd>("way");
    // With 60 rows a step is 297 twips, less than a row; with 200 rows it is a whole row. The end
    // has to be reached in both cases.
    for (const int rows : {60, 200}) {
        const QString list = QStringLiteral(", %1 rows").arg(rows);
        QTest::addRow("thumb to the foot%s", qPrintable(list)) << rows << ToTheEnd::ThumbToTheFoot;
        QTest::addRow("wheel past the end%s", qPrintable(list))
            << rows << ToTheEnd::WheelPastTheEnd;
        QTest::addRow("End on the bar%s", qPrintable(list)) << rows << ToTheEnd::EndOnTheBar;
        QTest::addRow("Ctrl+End in the text box%s", qPrintable(list))
            << rows << ToTheEnd::ControlEndInTheTextBox;
    }
}

void TstScrolling::everyWayToTheEndShowsTheLastRow()
{
    QFETCH(int, rows);
    QFETCH(ToTheEnd, way);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    VScrollBar *bar = window->findChild<VScrollBar *>(QStringLiteral("VScroll"));
    PictureBox *panel = window->picHolder;
    switch (way) {
    case ToTheEnd::ThumbToTheFoot: {
        const QPoint thumb = barPart(bar, QStyle::SC_ScrollBarSlider).center();
        // Forty pixels beyond the bar's own end, so the thumb is pushed against the foot wherever
        // inside it the drag began.
        const QPoint foot(thumb.x(), bar->height() + 40);
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(bar, foot);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, foot);
        QCOMPARE(bar->value(), bar->maximum());
        break;
    }
    case ToTheEnd::WheelPastTheEnd:
        // Starts one step short of the end, so that three notches overshoot and the value has to
        // stop at the maximum.
        bar->setValue(bar->maximum() - 1);
        settle();
        for (int notch = 0; notch < 3; ++notch)
            turnWheelDown(panel, rowRect(*window, rows).center() + panel->contentOrigin());
        QCOMPARE(bar->value(), bar->maximum());
        break;
    case ToTheEnd::EndOnTheBar:
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        break;
    case ToTheEnd::ControlEndInTheTextBox:
        // The key goes to the text box, not the bar. This case leaves the bar's value unchecked
        // and relies on the place of the last row below.
        QTest::keyClick(window->findChild<QWidget *>(QStringLiteral("txtPreviewtext")), Qt::Key_End,
                        Qt::ControlModifier);
        break;
    }
    settle();
    const QRect viewport = *window->picMainHolder->clipArea();
    // Equal bottoms are stricter than being visible: a gap under the last row fails too.
    QCOMPARE(lastRowInViewport(*window, rows).bottom(), viewport.bottom());
}

void TstScrolling::everyRowCanBeShownWhole_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("12 rows") << 12;
    QTest::newRow("20 rows") << 20;
    QTest::newRow("100 rows") << 100;
    QTest::newRow("1551 rows") << 1551;
}

void TstScrolling::everyRowCanBeShownWhole()
{
    QFETCH(int, rows);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Rows come into view in order as the value grows, so a row that is never
    // shown whole holds back every row after it.
    PictureBox *panel = window->picHolder;
    const QRect viewport = *window->picMainHolder->clipArea();
    int firstNotShown = 1;
    // Steps through each value the bar can take, as a user pressing Down would, so that a row
    // skipped between two values is found.
    for (int value = 0; value <= window->VScroll->maximum(); ++value) {
        window->VScroll->setValue(value);
        // Reads the panel's place at each call, because it changes with each value.
        auto inView = [&](int row) {
            const QRect onPanel = rowRect(*window, row).translated(panel->contentOrigin());
            return viewport.contains(onPanel.translated(panel->pos()));
        };
        // A loop and not a single test, since one value can show several new rows: at value 0 ten
        // are whole at once. The bound comes first so that no row past the last is looked up.
        while (firstNotShown <= rows && inView(firstNotShown))
            ++firstNotShown;
    }
    // One past the last row means that each row was seen whole at some value.
    QCOMPARE(firstNotShown, rows + 1);
}

void TstScrolling::everyWayEndsWhereTheValueDoes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The number of steps in a notch is a desktop setting, so the expected end is worked out from
    // it.
    const int notch = QApplication::wheelScrollLines();
    // Where a drag of 40 pixels ends depends on the style's bar, so -1 leaves the value open and
    // only the top is compared.
    QTest::newRow("thumb drag") << 60 << Way::Drag << 0 << 10 << -1;
    QTest::newRow("arrow click") << 60 << Way::ArrowClick << 0 << 10 << 11;
    // A page is the steps that fit the viewport's 351 pixels: 17 of 297 twips, or 10 rows.
    QTest::newRow("track click") << 60 << Way::TrackClick << 0 << 10 << 27;
    // With 200 rows a step is a row and ten rows fit, so a page leads from 10 to 20.
    QTest::newRow("track click, a step per row") << 200 << Way::TrackClick << 0 << 10 << 20;
    QTest::newRow("wheel over a row") << 60 << Way::WheelOverRow << 0 << 10 << 10 + notch;
    QTest::newRow("wheel over the bar") << 60 << Way::WheelOverBar << 0 << 10 << 10 + notch;
    // Five rows fit, so the value moves while the rows stay still.
    QTest::newRow("wheel below a short list") << 5 << Way::WheelBelowRows << 0 << 10 << 10 + notch;
    QTest::newRow("Down") << 60 << Way::Key << int(Qt::Key_Down) << 10 << 11;
    QTest::newRow("Up") << 60 << Way::Key << int(Qt::Key_Up) << 10 << 9;
    QTest::newRow("Page Down") << 60 << Way::Key << int(Qt::Key_PageDown) << 10 << 27;
    // The page of 17 steps counted upwards, from 30 to 13.
    QTest::newRow("Page Up") << 60 << Way::Key << int(Qt::Key_PageUp) << 30 << 13;
    QTest::newRow("Page Down, a step per row")
        << 200 << Way::Key << int(Qt::Key_PageDown) << 10 << 20;
    QTest::newRow("Home") << 60 << Way::Key << int(Qt::Key_Home) << 10 << 0;
    QTest::newRow("End") << 60 << Way::Key << int(Qt::Key_End) << 10 << 100;
}

// Each way of moving the bar ends at the top that setting its value in code gives.
void TstScrolling::everyWayEndsWhereTheValueDoes()
{
    QFETCH(int, rows);
    QFETCH(Way, way);
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, end);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    VScrollBar *bar = window->findChild<VScrollBar *>(QStringLiteral("VScroll"));
    PictureBox *panel = window->picHolder;
    bar->setValue(start);
    // Kept so that a list that overflows can be shown to have moved at all.
    const float startTop = panel->topTwips();

    switch (way) {
    case Way::Drag: {
        const QPoint thumb = barPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(bar, thumb + QPoint(0, 40));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 40));
        break;
    }
    case Way::ArrowClick:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          barPart(bar, QStyle::SC_ScrollBarAddLine).center());
        break;
    case Way::TrackClick:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          barPart(bar, QStyle::SC_ScrollBarAddPage).center());
        break;
    case Way::WheelOverRow:
        // Row 13 is in view here: ten steps of 297 twips are 2970, so six rows have gone and row 7
        // is at the top. The wheel is turned over the panel and has to reach the bar from there.
        turnWheelDown(panel, rowRect(*window, 13).center() + panel->contentOrigin());
        break;
    case Way::WheelOverBar:
        turnWheelDown(bar, barPart(bar, QStyle::SC_ScrollBarAddPage).center());
        break;
    case Way::WheelBelowRows: {
        QWidget *viewport = window->picMainHolder;
        const QPoint below(panel->geometry().center().x(), panel->geometry().bottom() + 20);
        // Proves that the point lies on the viewport itself and not on the panel, so the wheel is
        // tested where there are no rows.
        QCOMPARE(viewport->childAt(below), nullptr);
        turnWheelDown(viewport, below);
        break;
    }
    case Way::Key:
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key(key));
        break;
    }
    settle();

    const int value = bar->value();
    if (end >= 0)
        QCOMPARE(value, end);
    // Without this a way that did nothing would pass, since the top would match the starting
    // value.
    QVERIFY(value != start);
    // Rows that fit the viewport stay where they are.
    if (rowRect(*window, rows).bottom() < window->picMainHolder->clipArea()->height())
        QVERIFY(sameTwips(panel->topTwips(), 0.0f));
    else
        QVERIFY(!sameTwips(panel->topTwips(), startTop));
    // For the drag, whose end value is not known beforehand, this is what ties the top to the
    // value. A fresh window is built for it, so the history of moves cannot hide a difference.
    const float expected = topSetDirectly(rows, value);
    QVERIFY2(sameTwips(panel->topTwips(), expected),
             qPrintable(QStringLiteral("Top is %1, setting value %2 gives %3")
                            .arg(twips(panel->topTwips()))
                            .arg(value)
                            .arg(twips(expected))));
}

void TstScrolling::keysInTheTextBoxMoveTheRows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("firstRow");
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    // Value 10 hides ten rows, so row 11 is first; one step down makes it row 12.
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 10 << 12;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 10 << 10;
    // A page is ten rows: 10 becomes 20, and row 21 is first. Page Up from 30 arrives at the same
    // row.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 10 << 21;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 30 << 21;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << control << 10 << 1;
    // At the foot ten rows are whole, 191 to 200; part of row 190 shows above them and does not
    // count.
    QTest::newRow("Ctrl+End: the last row shows whole") << int(Qt::Key_End) << control << 10 << 191;
    // Without Ctrl the key moves the caret and the list stays at row 11.
    QTest::newRow("Home is the text box's own") << int(Qt::Key_Home) << none << 10 << 11;
}

// With 200 rows a step is a row; the first row wholly in view after the key.
void TstScrolling::keysInTheTextBoxMoveTheRows()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, start);
    QFETCH(int, firstRow);
    const int rows = 200;
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *box = window->findChild<QWidget *>(QStringLiteral("txtPreviewtext"));
    // The text box must have the focus without the test giving it, or a user would have to click
    // before these keys worked.
    QCOMPARE(QApplication::focusWidget(), box);
    window->VScroll->setValue(start);
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    settle();

    PictureBox *panel = window->picHolder;
    const QRect viewport = *window->picMainHolder->clipArea();
    auto inView = [&](int row) {
        const QRect onPanel = rowRect(*window, row).translated(panel->contentOrigin());
        return viewport.contains(onPanel.translated(panel->pos()));
    };
    int first = 1;
    // Ends at 201 when no row is whole in view, which matches none of the expected rows.
    while (first <= rows && !inView(first))
        ++first;
    QCOMPARE(first, firstRow);
    // The keys move the list but must not take the focus out of the box, so that typing can go on.
    QCOMPARE(QApplication::focusWidget(), box);
    if (key == Qt::Key_End)
        QVERIFY(inView(rows));
}

void TstScrolling::focusedBarShowsAMark()
{
    auto window = test::loadWindow(test::numberedFonts(200));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    VScrollBar *bar = window->findChild<VScrollBar *>(QStringLiteral("VScroll"));
    // Taken before the bar ever has the focus, as the picture it must return to.
    const QImage unfocused = bar->grab().toImage();
    // Names Tab as the reason, because a style may draw its focus mark only when the keyboard
    // moved the focus.
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(bar->hasFocus());
    QVERIFY(bar->grab().toImage() != unfocused);
    window->txtPreviewtext->setFocus(Qt::TabFocusReason);
    // The mark must vanish entirely when the focus leaves.
    QCOMPARE(bar->grab().toImage(), unfocused);
}

void TstScrolling::dragMovesTheListLive()
{
    auto window = test::loadWindow(test::numberedFonts(200));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    VScrollBar *bar = window->findChild<VScrollBar *>(QStringLiteral("VScroll"));
    PictureBox *panel = window->picHolder;
    // The two signals are told apart here: scrolled() comes with each move of a held thumb,
    // changed() once when it is let go.
    QSignalSpy changes(bar, &VScrollBar::changed);
    QSignalSpy scrolls(bar, &VScrollBar::scrolled);

    const QPoint thumb = barPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    // Begins with the state after the press, so that the first move also has something to be
    // compared with.
    QList<std::pair<int, float>> steps{{bar->value(), panel->topTwips()}};
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(bar, thumb + QPoint(0, 15 * step));
        // The value has to rise and the panel to move up at each stop of the drag, not only at its
        // end.
        QVERIFY(bar->value() > steps.last().first);
        QVERIFY(panel->topTwips() < steps.last().second);
        // One event per step, so the panel is placed once per step.
        QCOMPARE(scrolls.count(), step);
        QCOMPARE(changes.count(), 0);
        steps.append({bar->value(), panel->topTwips()});
    }
    // Lets go where the fourth move ended, at 4 times 15 pixels, so the release itself adds no
    // movement.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 60));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(scrolls.count(), 4);
    QCOMPARE(bar->value(), steps.last().first);
    QVERIFY(sameTwips(panel->topTwips(), steps.last().second));
    // Compared after the drag, since each pair needs a window of its own.
    for (const auto &[value, top] : steps)
        QVERIFY(sameTwips(top, topSetDirectly(200, value)));
}

void TstScrolling::aNarrowingPlacesOnlyTheRowsInView_data()
{
    QTest::addColumn<QString>("text");
    // Of 400 rows, 176 hold a "1" and five a "40": nearly every row moves or leaves.
    QTest::newRow("many rows stay") << "1";
    QTest::newRow("few rows stay") << "40";
}

// A narrowing moves only the labels of the rows in view, as they are read
// here straight from the labels; a row scrolled to is in its place at once,
// before anything paints.
void TstScrolling::aNarrowingPlacesOnlyTheRowsInView()
{
    QFETCH(QString, text);
    auto window = test::loadWindow(test::numberedFonts(400));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Records the top and the visibility of each label, so a row that only disappears counts as
    // changed just like one that moves.
    const auto where = [&] {
        std::vector<std::pair<float, bool>> labels;
        for (const Label *label : window->picHolder->labels())
            labels.emplace_back(label->topTwips(), label->isVisible());
        return labels;
    };
    const auto before = where();
    // Ctrl+F opens the find field; the text is typed before the button that narrows the list is
    // clicked.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(test::control<QLineEdit>(*window, QStringLiteral("findText")), text);
    QTest::mouseClick(test::control<QAbstractButton>(*window, QStringLiteral("findNarrows")),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
    const auto after = where();
    // Counts labels, not rows, and each at most once, even if both its place and its visibility
    // changed.
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += int(before[i] != after[i]);
    // The viewport holds eleven rows, and one more shows in part: their tags and samples.
    QVERIFY2(moved <= 2 * 13, qPrintable(QString::number(moved)));

    // The names expected to stay, worked out from the list itself; the order is kept, so the last
    // one is the row at the foot.
    const QStringList shown = test::numberedFonts(400).filter(text);
    // No events run between this line and the checks below, so the last row must be placed by the
    // scroll itself and not by a later paint.
    window->VScroll->setValue(window->VScroll->maximum());
    const Label *last = nullptr;
    window->lblFontLabel->forEachRow([&](const Label &tag) {
        if (tag.caption() == shown.last())
            last = &tag;
    });
    QVERIFY(last);
    const float pitch = 495;
    // The rows that stay close up without gaps: with 176 of them the last has 175 above it and
    // stands at 175 times 495, or 86625 twips.
    QCOMPARE(last->topTwips(), float(shown.size() - 1) * pitch);
    QVERIFY(last->isVisible());
    const int foot =
        window->picMainHolder->mapTo(window.get(), window->picMainHolder->clipArea()->bottomLeft())
            .y();
    // At the foot, or below the others where they all fit, the first just below
    // the panel's border.
    const int rows = int(shown.size());
    // Five rows fit, so the last starts 1 + 4 times 33, or 133 pixels below the viewport's top.
    // With 176 the foot decides; bottomLeft() is the last pixel inside, hence the 1 added before a
    // row's height is taken off.
    QCOMPARE(test::topInWindow(*window, *last),
             std::min(test::viewportTop(*window) + 1 + (rows - 1) * 33, foot + 1 - 33));
}

void TstScrolling::aNarrowedListLooksAsItsRowsBuiltAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("176 of 400 rows") << "1";
    QTest::newRow("five of 400 rows") << "40";
}

// Scrolled anywhere, a list narrowed by find shows the pixels of a window
// built with only those rows, whose find field keeps every row.
void TstScrolling::aNarrowedListLooksAsItsRowsBuiltAlone()
{
    QFETCH(QString, text);
    // Both windows go through the same steps, so their find fields look alike and only the rows
    // they were built with differ. It returns a window, so QVERIFY with its bare return cannot be
    // used, and qFatal stops the run instead.
    const auto narrowedBy = [&](const QStringList &fonts) {
        auto window = test::loadWindow(fonts);
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window never showed");
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(test::control<QLineEdit>(*window, QStringLiteral("findText")), text);
        QTest::mouseClick(test::control<QAbstractButton>(*window, QStringLiteral("findNarrows")),
                          Qt::LeftButton);
        settle();
        return window;
    };
    const QStringList kept = test::numberedFonts(400).filter(text);
    auto narrowed = narrowedBy(test::numberedFonts(400));
    auto alone = narrowedBy(kept);
    // Confirms that the narrowing took place; otherwise the pictures would be compared for the
    // wrong lists.
    QCOMPARE(test::shownCaptions(*narrowed), kept);
    // Equal ranges make a value mean the same place in both windows.
    QCOMPARE(narrowed->VScroll->maximum(), alone->VScroll->maximum());
    const auto rows = [](const windows::FrmGlyphora &window) {
        // Only the clip area is grabbed, and one pixel format is used for both, so the comparison
        // is of what the rows show.
        const QRect clip = *window.picMainHolder->clipArea();
        return window.picMainHolder->grab(clip).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const int maximum = narrowed->VScroll->maximum();
    // Both ends, their neighbours and the middle are visited, and 0 comes again at the end to
    // catch rows left behind by the earlier jumps.
    for (const int value : {0, 1, 2, 13, maximum / 2, maximum - 1, maximum, 0}) {
        narrowed->VScroll->setValue(value);
        alone->VScroll->setValue(value);
        settle();
        if (rows(*narrowed) != rows(*alone))
            QFAIL(qPrintable(QStringLiteral("the rows differ at value %1").arg(value)));
    }
}

void TstScrolling::resizingTheWindowMovesNothing()
{
    auto window = test::loadWindow(test::numberedFonts(200));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->VScroll->setValue(50);
    const float top = window->picHolder->topTwips();
    const QRect shown = window->picHolder->geometry();
    // Grows the window in both directions after scrolling, when a fresh layout could most easily
    // put the panel back or stretch it.
    window->resize(window->size() + QSize(120, 90));
    settle();
    QVERIFY(sameTwips(window->picHolder->topTwips(), top));
    QCOMPARE(window->picHolder->geometry(), shown);
    QCOMPARE(window->VScroll->value(), 50);
}

void TstScrolling::oneStepPaintsOnlyWhatItExposes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("down a long list") << 200 << 0 << 1;
    QTest::newRow("up a long list") << 200 << 57 << 56;
    // For 20 rows the top stands at -4650 from value 47 on, as 47 times 99 is 4653, so this step
    // and the two below leave it there.
    QTest::newRow("down into the end") << 20 << 93 << 94;
    QTest::newRow("up from the end") << 20 << 94 << 93;
    QTest::newRow("back from beyond the end") << 20 << 100 << 99;
}

// Counts the labels that meet the part of the panel the step brings into view.
void TstScrolling::oneStepPaintsOnlyWhatItExposes()
{
    QFETCH(int, rows);
    QFETCH(int, from);
    QFETCH(int, to);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PictureBox *panel = window->picHolder;
    window->VScroll->setValue(from);
    // The paints caused by showing the window and by the first move must be over before the
    // counter is read.
    settle();
    const QRect before = panel->exposedContent();
    const QSize sizeBefore = panel->size();

    // The counter keeps running, so only its growth over the step is used.
    const int painted = panel->paintedLabelCount();
    window->VScroll->setValue(to);
    settle();
    // Content that is exposed now but was not before the step. Working in content coordinates
    // makes a row keep its rectangle while the panel moves.
    QRegion uncovered = QRegion(panel->exposedContent()) - before;
    // Qt repaints the strip a widget grows by, though its pixels were moved in.
    uncovered +=
        (QRegion(panel->rect()) - QRect(QPoint(), sizeBefore)).translated(-panel->contentOrigin());
    // Each label counts once however many strips it meets, and the tag and the sample of a row
    // count separately.
    int newlyShown = 0;
    for (int row = 1; row <= rows; ++row) {
        newlyShown += uncovered.intersects((*window->lblFontItem)[row].pixelRect()) ? 1 : 0;
        newlyShown += uncovered.intersects((*window->lblFontLabel)[row].pixelRect()) ? 1 : 0;
    }
    // Equality works both ways: a larger count means rows painted again for nothing, a smaller one
    // means a strip left unpainted.
    QCOMPARE(panel->paintedLabelCount() - painted, newlyShown);
}

void TstScrolling::screenShowsWhatTheControlsHold_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("20 rows") << 20;
    QTest::newRow("5 rows") << 5;
}

// What reaches the screen after each step, pixels moved and strips repainted,
// matches the viewport painted afresh; at the end the last row shows whole at the
// foot of the viewport, or the rows have not moved when they fit.
void TstScrolling::screenShowsWhatTheControlsHold()
{
    QFETCH(int, rows);
    auto window = test::loadWindow(test::numberedFonts(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *viewport = window->picMainHolder;
    VScrollBar *bar = window->findChild<VScrollBar *>(QStringLiteral("VScroll"));
    bar->setFocus();
    const QRect clip = *window->picMainHolder->clipArea();
    // Taken before the first step; at the end the last row would be in view in both cases.
    const bool overflow = lastRowInViewport(*window, rows).bottom() > clip.bottom();
    // The window's edge cuts off the viewport's last column.
    const QRect area =
        QRect(viewport->mapTo(window.get(), QPoint()), viewport->size()) & window->rect();
    // Reads the pixels from the screen, where moved and repainted parts are combined, and not from
    // the widget, which would paint itself anew.
    auto onScreen = [&] {
        return window->screen()
            ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    settle();
    for (int value = 1; value <= bar->maximum(); ++value) {
        // Each Down is one step, so the loop's number is also the bar's value and can be named in
        // the message.
        QTest::keyClick(bar, Qt::Key_Down);
        settle();
        // grab() makes the viewport paint itself afresh into an image. It is cut to the same area
        // as the screen picture and converted to the same format, so the two differ only where the
        // screen is stale.
        const QImage painted = viewport->grab(QRect(QPoint(), area.size()))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        if (onScreen() != painted)
            QFAIL(qPrintable(QStringLiteral("the screen differs at value %1").arg(value)));
    }

    const QRect last = lastRowInViewport(*window, rows);
    // The last row must be whole in view, whether it was scrolled there or was there from the
    // start.
    QVERIFY(clip.contains(last));
    if (overflow)
        QCOMPARE(last.bottom(), clip.bottom());
    else
        QVERIFY(sameTwips(window->picHolder->topTwips(), 0.0f));
    QVERIFY(window->picHolder->height() > 0);
}

QTEST_MAIN(TstScrolling)
#include "tst_scrolling.moc"
