#include "bench_support.h"

#include "platform/picture_box.h"
#include "platform/text_box.h"

#include <QtTest>

// Moving the current row, at 100, 1,500 and 20,000 families in one process so
// the ratios compare side by side. Each round goes twelve rows down and back
// up, so the list scrolls along with it, and paints what changed.
class BenchCurrentRow : public QObject {
    Q_OBJECT
private slots:
    void moveByOne_data();
    void moveByOne();
    void moveFromTheSampleBox_data() { moveByOne_data(); }
    void moveFromTheSampleBox();
};

void BenchCurrentRow::moveByOne_data()
{
    QTest::addColumn<int>("fonts");
    for (int n : {100, 1500, 20000})
        QTest::addRow("%d fonts", n) << n;
}

void BenchCurrentRow::moveByOne()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(window->picHolder, key);
                QCoreApplication::processEvents();
            }
        }
    }
}

// Alt+Down from the sample box, which takes the focus to the list, and Escape back.
void BenchCurrentRow::moveFromTheSampleBox()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QBENCHMARK
    {
        QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(window->picHolder, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchCurrentRow)
#include "bench_current_row.moc"
