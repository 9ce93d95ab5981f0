#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

// Narrowing the rows against the handlers it is measured by: a keystroke with
// "Draws the sample text" on against one with it off, and a condition turned
// on and off against two clicks on Bold, each at 100, 1,500 and 20,000
// families in one process, so the ratios compare side by side. Memory is
// measured on the program itself, by narrowing_memory.sh.
class BenchNarrowing : public QObject {
    Q_OBJECT
private slots:
    void keystroke_data();
    void keystroke();
    void toggle_data();
    void toggle();
    void firstToggle_data();
    void firstToggle();
    void firstOpening_data() { sizes(); }
    void firstOpening();

private:
    static void sizes();
    static std::unique_ptr<windows::FrmGlyphora> shownWindow();
    static QCheckBox *condition(const windows::FrmGlyphora &window, const QString &name);
};

void BenchNarrowing::sizes()
{
    QTest::addColumn<int>("fonts");
    for (int n : {100, 1500, 20000})
        QTest::addRow("%d fonts", n) << n;
}

std::unique_ptr<windows::FrmGlyphora> BenchNarrowing::shownWindow()
{
    QFETCH(int, fonts);
    auto window = bench::loadWindow(bench::catalogueFamilies(fonts));
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window never showed");
    QCoreApplication::processEvents();
    return window;
}

QCheckBox *BenchNarrowing::condition(const windows::FrmGlyphora &window, const QString &name)
{
    auto *box = window.findChild<QCheckBox *>(name);
    if (!box)
        qFatal("no %s", qPrintable(name));
    return box;
}

void BenchNarrowing::keystroke_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<bool>("draws");
    QTest::addColumn<QString>("letter");
    for (int n : {100, 1500, 20000}) {
        for (const QString &letter : {QStringLiteral("q"), QStringLiteral(u"ж")}) {
            QTest::addRow("%d fonts, %s, off", n, qPrintable(letter)) << n << false << letter;
            QTest::addRow("%d fonts, %s, draws the sample", n, qPrintable(letter))
                << n << true << letter;
        }
    }
}

// A letter typed and taken back: "q", which most faces have, and "ж", which
// most lack, so that rows leave the list and come back.
void BenchNarrowing::keystroke()
{
    QFETCH(bool, draws);
    QFETCH(QString, letter);
    auto window = shownWindow();
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    condition(*window, QStringLiteral("showDrawsSample"))->setChecked(draws);
    QCoreApplication::processEvents();
    QLineEdit *box = window->txtPreviewtext;
    box->setFocus();
    QBENCHMARK
    {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, letter, {});
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, letter, {});
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
}

void BenchNarrowing::toggle_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<QString>("box");
    for (int n : {100, 1500, 20000}) {
        QTest::addRow("%d fonts, bold", n) << n << QString();
        QTest::addRow("%d fonts, monospace", n) << n << QStringLiteral("showMonospace");
        QTest::addRow("%d fonts, draws the sample", n) << n << QStringLiteral("showDrawsSample");
    }
}

// On and off again, once the facts are read.
void BenchNarrowing::toggle()
{
    QFETCH(QString, box);
    auto window = shownWindow();
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QAbstractButton *button =
        box.isEmpty() ? static_cast<QAbstractButton *>(window->chkBold) : condition(*window, box);
    button->click();
    button->click();
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        button->click();
        QCoreApplication::processEvents();
        button->click();
        QCoreApplication::processEvents();
    }
}

void BenchNarrowing::firstToggle_data()
{
    toggle_data();
}

// The first time, the facts a condition needs are read for every row.
void BenchNarrowing::firstToggle()
{
    QFETCH(QString, box);
    auto window = shownWindow();
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QAbstractButton *button =
        box.isEmpty() ? static_cast<QAbstractButton *>(window->chkBold) : condition(*window, box);
    QBENCHMARK_ONCE
    {
        button->click();
        QCoreApplication::processEvents();
        button->click();
        QCoreApplication::processEvents();
    }
}

// The bar's first opening counts the rows of every script for its entries.
void BenchNarrowing::firstOpening()
{
    auto window = shownWindow();
    QBENCHMARK_ONCE
    {
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QVERIFY(window->findChild<QCheckBox *>(QStringLiteral("showMonospace"))->isVisible());
}

QTEST_MAIN(BenchNarrowing)
#include "bench_narrowing.moc"
