/*
 * Sizes come from the "fonts" column that sizes() fills for both tests, and the names from the
 * families installed, so the 12,000 row ends the whole run when fewer are present.
 */
#include "bench_support.h"

#include "platform/text_box.h"

#include <QtTest>

// Building the rows, and rewriting every sample's caption, at catalogue sizes
// from a small machine's to a type library's.
class BenchRows : public QObject {
    Q_OBJECT
private slots:
    void build_data() { sizes(); }
    void build();
    void retext_data() { sizes(); }
    void retext();

private:
    void sizes();
};

void BenchRows::sizes()
{
    QTest::addColumn<int>("fonts");
    for (int n : {0, 1500, 12000})
        QTest::addRow("%d fonts", n) << n;
}

void BenchRows::build()
{
    QFETCH(int, fonts);
    const QStringList names = bench::catalogueFamilies(fonts);
    // The window is destroyed inside the braces, so its teardown is timed along with its loading.
    QBENCHMARK
    {
        auto window = bench::loadWindow(names);
    }
}

void BenchRows::retext()
{
    QFETCH(int, fonts);
    auto window = bench::loadWindow(bench::catalogueFamilies(fonts));
    // Runs the events left over from loading before anything is timed.
    QTest::qWait(0);
    // Alternates the two texts, so no iteration sets the one already set by the last.
    bool flip = false;
    QBENCHMARK
    {
        flip = !flip;
        window->txtPreviewtext->setText(flip ? QStringLiteral("The quick brown fox")
                                             : QStringLiteral("jumps over the lazy dog"));
    }
}

QTEST_MAIN(BenchRows)
#include "bench_rows.moc"
