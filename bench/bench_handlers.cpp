/*
 * Times building the window, then a key press, a click on Bold, a colour choice and a scroll step
 * in it. Qt Test runs each test once for every row that sizes() adds. Apart from build(), each
 * test makes its window before the timed block, so only the handler and the events it queues are
 * counted.
 */
#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"

#include <QAbstractSlider>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

// What each handler costs, with the repaint that follows it, from a small
// catalogue to a type library's. Each size runs in the same process, so the
// figures compare side by side.
class BenchHandlers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // The chooser is shared by the whole class, so the one set in initTestCase() is taken out
    // after the last test.
    void cleanupTestCase() { platform::ColorDialog::setChooser({}); }
    void build_data() { sizes(); }
    void build();
    void keystroke_data() { sizes(); }
    void keystroke();
    void styleClick_data() { sizes(); }
    void styleClick();
    void textColour_data() { sizes(); }
    void textColour();
    void scrollStep_data() { sizes(); }
    void scrollStep();

private:
    // Kept out of the slots, since Qt Test would run a private slot as a test.
    void sizes();
};

void BenchHandlers::initTestCase()
{
    // A colour is chosen at once, so the dialog costs nothing here.
    platform::ColorDialog::setChooser([](const QColor &initial, QWidget *) {
        // Red gives blue and anything else gives red, so the answer always differs from the colour
        // handed in.
        return std::optional<QColor>(initial == Qt::red ? Qt::blue : Qt::red);
    });
}

void BenchHandlers::sizes()
{
    QTest::addColumn<int>("fonts");
    for (int n : {100, 1500, 6000, 20000})
        QTest::addRow("%d fonts", n) << n;
}

void BenchHandlers::build()
{
    QFETCH(int, fonts);
    const QStringList names = bench::catalogueFamilies(fonts);
    // The window lives inside the block, so its destruction is timed along with its construction.
    QBENCHMARK
    {
        auto window = bench::loadWindow(names);
        QCoreApplication::processEvents();
    }
}

void BenchHandlers::keystroke()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QLineEdit *box = window->txtPreviewtext;
    // Backspace takes the letter back, so the text does not grow from round to round; one figure
    // covers both keys.
    QBENCHMARK
    {
        QTest::keyClick(box, Qt::Key_A);
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
}

void BenchHandlers::styleClick()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QBENCHMARK
    {
        window->chkBold->click();
        QCoreApplication::processEvents();
    }
}

void BenchHandlers::textColour()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QBENCHMARK
    {
        window->cmdFontColor->click();
        QCoreApplication::processEvents();
    }
}

void BenchHandlers::scrollStep()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QScrollBar *bar = window->VScroll;
    // From the middle there is room to step both ways; at an end one step would be clamped and
    // move nothing.
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCoreApplication::processEvents();
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
