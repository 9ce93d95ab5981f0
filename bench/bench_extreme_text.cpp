#include "bench_support.h"

#include "platform/text_box.h"

#include <QtTest>

// One keystroke in the sample box, and the repaint it brings, with the longest
// text the box holds against a short one.
class BenchExtremeText : public QObject {
    Q_OBJECT
private slots:
    void keystroke_data();
    void keystroke();
};

void BenchExtremeText::keystroke_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<int>("length");
    for (int fonts : {1, 3000}) {
        for (int length : {20, 32766})
            QTest::addRow("%d fonts, %d characters", fonts, length) << fonts << length;
    }
}

void BenchExtremeText::keystroke()
{
    QFETCH(int, fonts);
    QFETCH(int, length);
    auto window = bench::loadWindow(bench::catalogueFamilies(fonts));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    platform::TextBox *box = window->txtPreviewtext;
    // One short of the box's limit, so that a key always adds a character.
    box->setText(QStringLiteral("The quick brown fox jumps over the lazy dog. ")
                     .repeated(length / 45 + 1)
                     .left(length));
    box->setFocus();
    box->end(false);
    window->repaint();
    bool typing = false;
    QBENCHMARK
    {
        typing = !typing;
        if (typing)
            QTest::keyClick(box, Qt::Key_X);
        else
            QTest::keyClick(box, Qt::Key_Backspace);
        window->repaint();
    }
    QCOMPARE(box->text().size(), length + (typing ? 1 : 0));
}

QTEST_MAIN(BenchExtremeText)
#include "bench_extreme_text.moc"
