#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

// The Language choice against a Bold click, at 100 and 20,000 families in one
// process so the ratios compare side by side: a language chosen and put back,
// near misses shown and hidden while one is chosen, and Bold clicked with it
// on. The generated faces have printable ASCII alone: they cover Interlingua
// ("ia") and lack more of Hungarian than a near miss may.
class BenchLanguages : public QObject {
    Q_OBJECT
private slots:
    void toggle_data();
    void toggle();
    void firstChoice_data() { toggle_data(); }
    void firstChoice();
};

namespace {

// The sample is typed, so choosing a language narrows without putting its
// sample in; otherwise each choice also retexts every row.
std::unique_ptr<windows::FrmGlyphora> openedWindow(int fonts)
{
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_End);
    QTest::keyClicks(window->txtPreviewtext, QStringLiteral("!"));
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return window;
}

QComboBox *languages(const windows::FrmGlyphora &window)
{
    auto *box = window.findChild<QComboBox *>(QStringLiteral("showLanguage"));
    if (!box)
        qFatal("no language choice");
    return box;
}

// Twice, as on and off again: each a click on Bold, a language chosen and put
// back, or near misses ticked and unticked.
std::function<void()> stepFor(windows::FrmGlyphora &window, const QString &what)
{
    QComboBox *box = languages(window);
    auto *nearMisses = window.findChild<QCheckBox *>(QStringLiteral("showNearMisses"));
    const QString tag = what.section(QLatin1Char(' '), -1);
    if (what.startsWith(QLatin1String("near")) || what.startsWith(QLatin1String("bold with")))
        box->setCurrentIndex(box->findData(tag));
    if (what.startsWith(QLatin1String("bold")))
        return [&window] {
            window.chkBold->click();
            QCoreApplication::processEvents();
        };
    if (what.startsWith(QLatin1String("near")))
        return [nearMisses] {
            nearMisses->click();
            QCoreApplication::processEvents();
        };
    const int index = box->findData(tag);
    return [box, index] {
        box->setCurrentIndex(box->currentIndex() == index ? 0 : index);
        QCoreApplication::processEvents();
    };
}

} // namespace

void BenchLanguages::toggle_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<QString>("what");
    for (int n : {100, 20000}) {
        QTest::addRow("%d fonts, bold", n) << n << QStringLiteral("bold");
        QTest::addRow("%d fonts, ia (no row moves)", n) << n << QStringLiteral("language ia");
        QTest::addRow("%d fonts, hu (rows leave)", n) << n << QStringLiteral("language hu");
        QTest::addRow("%d fonts, near misses of hu", n) << n << QStringLiteral("near hu");
        QTest::addRow("%d fonts, bold with hu", n) << n << QStringLiteral("bold with hu");
    }
}

// On and off again, once the facts are read.
void BenchLanguages::toggle()
{
    QFETCH(int, fonts);
    QFETCH(QString, what);
    auto window = openedWindow(fonts);
    const std::function<void()> step = stepFor(*window, what);
    step();
    step();
    QBENCHMARK
    {
        step();
        step();
    }
}

// The first time, each row's language set or character set is read.
void BenchLanguages::firstChoice()
{
    QFETCH(int, fonts);
    QFETCH(QString, what);
    auto window = openedWindow(fonts);
    const std::function<void()> step = stepFor(*window, what);
    QBENCHMARK_ONCE
    {
        step();
        step();
    }
}

QTEST_MAIN(BenchLanguages)
#include "bench_languages.moc"
