#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/collections.h"
#include "rows/font_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// Narrowing the rows against the handlers it is measured by: a keystroke with
// "Draws the sample text" on against one with it off, and a condition turned
// on and off against two clicks on Bold, each at 100, 1,500 and 20,000
// families in one process, so the ratios compare side by side; "Has the
// characters" set as the Characters window sets it, and "Installed more than
// once" (run under a catalogue made with --duplicates). Memory is measured on
// the program itself, by narrowing_memory.sh.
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
    void narrowedScrollStep_data() { sizes(); }
    void narrowedScrollStep();
    void hasCharacters_data();
    void hasCharacters();
    void installedTwice_data() { sizes(); }
    void installedTwice();
    void firstInstalledTwice_data() { sizes(); }
    void firstInstalledTwice();
    void weightRange_data() { sizes(); }
    void weightRange();
    void collectionToggle_data() { sizes(); }
    void collectionToggle();

private:
    static void sizes();
    static QCheckBox *condition(const windows::FrmGlyphora &window, const QString &name);
};

void BenchNarrowing::sizes()
{
    QTest::addColumn<int>("fonts");
    for (int n : {100, 1500, 20000})
        QTest::addRow("%d fonts", n) << n;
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
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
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
        QTest::addRow("%d fonts, one row per family", n) << n << QStringLiteral("showFamilyView");
    }
}

// On and off again, once the facts are read.
void BenchNarrowing::toggle()
{
    QFETCH(QString, box);
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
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
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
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
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QBENCHMARK_ONCE
    {
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QVERIFY(window->findChild<QCheckBox *>(QStringLiteral("showMonospace"))->isVisible());
}

// A step of the bar over a list narrowed to about one name in a hundred, whose
// hidden rows lie among the shown ones on the panel.
void BenchNarrowing::narrowedScrollStep()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    window->findChild<QLineEdit *>(QStringLiteral("findText"))->setText(QStringLiteral("99"));
    window->findChild<QCheckBox *>(QStringLiteral("findNarrows"))->setChecked(true);
    QCoreApplication::processEvents();
    QScrollBar *bar = window->VScroll;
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

void BenchNarrowing::hasCharacters_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<QString>("character");
    for (int n : {100, 1500, 20000}) {
        for (const QString &character : {QStringLiteral("q"), QStringLiteral(u"ő")})
            QTest::addRow("%d fonts, %s", n, qPrintable(character)) << n << character;
    }
}

// "Show Fonts With This Character" and Show All, once the character sets are
// read: "q", which every face has, and "ő", which only the DejaVu faces have,
// so that almost every row leaves the list and comes back.
void BenchNarrowing::hasCharacters()
{
    QFETCH(int, fonts);
    QFETCH(QString, character);
    auto window = bench::shownWindow(fonts);
    auto *showAll = window->findChild<QAbstractButton *>(QStringLiteral("showAll"));
    window->fontRows().showFontsWith(character);
    showAll->click();
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        window->fontRows().showFontsWith(character);
        QCoreApplication::processEvents();
        showAll->click();
        QCoreApplication::processEvents();
    }
}

// "Installed more than once" on and off, once its facts are read.
void BenchNarrowing::installedTwice()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QCheckBox *box = condition(*window, QStringLiteral("showInstalledTwice"));
    box->click();
    box->click();
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        box->click();
        QCoreApplication::processEvents();
        box->click();
        QCoreApplication::processEvents();
    }
}

// The first time, when each family's faces are compared by style and file.
void BenchNarrowing::firstInstalledTwice()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QCheckBox *box = condition(*window, QStringLiteral("showInstalledTwice"));
    QBENCHMARK_ONCE
    {
        box->click();
        QCoreApplication::processEvents();
        box->click();
        QCoreApplication::processEvents();
    }
}

// The lightest weight moved to Bold and back, once the facts are read.
void BenchNarrowing::weightRange()
{
    QFETCH(int, fonts);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto *lightest = window->findChild<QComboBox *>(QStringLiteral("showLightest"));
    if (!lightest)
        qFatal("no showLightest");
    lightest->setCurrentIndex(6);
    lightest->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        lightest->setCurrentIndex(6);
        QCoreApplication::processEvents();
        lightest->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchNarrowing)
#include "bench_narrowing.moc"

// A collection holding every tenth family chosen and put back to any, once
// the rows have been narrowed to it; the collections are kept in a scratch
// configuration folder.
void BenchNarrowing::collectionToggle()
{
    QFETCH(int, fonts);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QStringList families = bench::catalogueFamilies(fonts);
    {
        rows::Collections collections;
        collections.create(QStringLiteral("Picks"));
        for (qsizetype i = 0; i < families.size(); i += 10)
            collections.set(QStringLiteral("Picks"), families[i], true);
    }
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto *choice = window->findChild<QComboBox *>(QStringLiteral("showCollection"));
    if (!choice || choice->count() < 3)
        qFatal("no collection to choose");
    choice->setCurrentIndex(2);
    choice->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        choice->setCurrentIndex(2);
        QCoreApplication::processEvents();
        choice->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
}
