#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "windows/frm_glyphora.h"

#include <QtTest>

// What one event of the sample controls costs, its repaint included, for a
// short and a long list of fonts. Run it offscreen, with -callgrind for
// instruction counts that a busy machine does not disturb:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_samples
class BenchSamples : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keystroke_data() { rowCounts(); }
    void keystroke();
    void keystrokeAfterLongPaste_data();
    void keystrokeAfterLongPaste();
    void boldClick_data() { rowCounts(); }
    void boldClick();

private:
    static void rowCounts();
    // Types one key and takes it back; returns how many labels the pair repainted.
    int typeAndErase();
    // A key repaints the samples in view, whatever the number of rows.
    void verifyOnlyVisibleSamplesRepaint();

    std::unique_ptr<windows::FrmGlyphora> window_;
};

void BenchSamples::rowCounts()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("100 rows") << 100;
    QTest::newRow("12000 rows") << 12000;
}

void BenchSamples::keystrokeAfterLongPaste_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("pasted");
    const QString latin = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    // A right-to-left run shows its far end first, so its cut differs.
    const QString hebrew = QStringLiteral(u"שלום עולם, מה שלומך? ");
    QTest::newRow("100 rows, Latin") << 100 << latin;
    QTest::newRow("12000 rows, Latin") << 12000 << latin;
    QTest::newRow("100 rows, Hebrew") << 100 << hebrew;
    QTest::newRow("12000 rows, Hebrew") << 12000 << hebrew;
}

void BenchSamples::init()
{
    QFETCH(int, rows);
    // The installed faces over and over, so painting loads real fonts.
    window_ = bench::loadWindow(bench::catalogueFamilies(rows));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->txtPreviewtext->setFocus();
    window_->txtPreviewtext->end(false);
    QTest::qWait(20);
}

void BenchSamples::cleanup()
{
    window_.reset();
}

int BenchSamples::typeAndErase()
{
    const int before = window_->picHolder->paintedLabelCount();
    QTest::keyClick(window_->txtPreviewtext, Qt::Key_A);
    QCoreApplication::processEvents();
    QTest::keyClick(window_->txtPreviewtext, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    return window_->picHolder->paintedLabelCount() - before;
}

void BenchSamples::verifyOnlyVisibleSamplesRepaint()
{
    // Eleven rows fit the panel, and a twelfth shows in part.
    const int painted = typeAndErase();
    QVERIFY2(painted > 0 && painted <= 2 * 12, qPrintable(QString::number(painted)));
}

void BenchSamples::keystroke()
{
    verifyOnlyVisibleSamplesRepaint();
    QBENCHMARK
    {
        typeAndErase();
    }
}

void BenchSamples::keystrokeAfterLongPaste()
{
    QFETCH(QString, pasted);
    QString text;
    while (text.size() < window_->txtPreviewtext->mostCharacters() - 1)
        text += pasted;
    text.truncate(window_->txtPreviewtext->mostCharacters() - 1);
    window_->txtPreviewtext->setText(text);
    QCoreApplication::processEvents();
    verifyOnlyVisibleSamplesRepaint();
    QBENCHMARK
    {
        typeAndErase();
    }
}

void BenchSamples::boldClick()
{
    QBENCHMARK
    {
        QTest::mouseClick(window_->chkBold, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchSamples)
#include "bench_samples.moc"
