#include "bench_support.h"

#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "samples/type_panel.h"

#include <QMap>
#include <QSlider>
#include <QtTest>
#include <ctime>

// The type controls against what they are measured by, in one process so the
// ratios compare side by side: a step of the Weight slider at 20,000 families
// against 100; a drag of it across its range over a screen of variable faces
// against the same screen repainted; a size step against a Bold click. Memory
// is measured on the program itself, by type_memory.sh. Run it under a
// catalogue of variable faces (make_many_fonts.py --variable 1).
class BenchType : public QObject {
    Q_OBJECT
private slots:
    void axisStep_data();
    void axisStep();
    void drag_data();
    void drag();
    void sizeStep_data();
    void sizeStep();
    void firstSizeStep();
    void cleanupTestCase();

private:
    // Shown over `fonts` families, scrolled `along` the list, past the installed
    // families at its head, so that every row in view is a generated face.
    static std::unique_ptr<windows::FrmGlyphora> shownAt(int fonts, double along = 0.5);
    static samples::TypePanel *openTypePanel(windows::FrmGlyphora &window);
    static QSlider *slider(const samples::TypePanel &panel, const QString &name);
    static int samplesInView(const windows::FrmGlyphora &window);
    // Paints the rows in view now, as the next frame would.
    static void paint(windows::FrmGlyphora &window);

    // Milliseconds of CPU per iteration, by test and row, for the ratios.
    QMap<QString, double> cpu_;
};

namespace {

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The Weight slider's 50 positions from one end of its range to the other.
QList<int> dragPositions(const QSlider &slider)
{
    QList<int> positions;
    for (int step = 0; step < 50; ++step)
        positions << slider.minimum() + (slider.maximum() - slider.minimum()) * step / 49;
    return positions;
}

} // namespace

std::unique_ptr<windows::FrmGlyphora> BenchType::shownAt(int fonts, double along)
{
    auto window = bench::shownWindow(fonts);
    window->VScroll->setValue(int(window->VScroll->maximum() * along));
    QCoreApplication::processEvents();
    return window;
}

samples::TypePanel *BenchType::openTypePanel(windows::FrmGlyphora &window)
{
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    auto *panel = window.findChild<samples::TypePanel *>();
    if (!panel)
        qFatal("Ctrl+T opened no Type Settings panel");
    return panel;
}

QSlider *BenchType::slider(const samples::TypePanel &panel, const QString &name)
{
    for (QSlider *slider : panel.findChildren<QSlider *>()) {
        if (slider->accessibleName() == name)
            return slider;
    }
    qFatal("no %s slider", qPrintable(name));
}

int BenchType::samplesInView(const windows::FrmGlyphora &window)
{
    const platform::PictureBox *holder = window.picHolder;
    const QString sampleName = (*window.lblFontItem)[0].name();
    int count = 0;
    for (const platform::Label *label :
         holder->labelsIn(QRect(-holder->contentOrigin(), holder->size())))
        count += label->name() == sampleName;
    return count;
}

void BenchType::paint(windows::FrmGlyphora &window)
{
    window.picHolder->repaint();
    QCoreApplication::processEvents();
}

void BenchType::axisStep_data()
{
    QTest::addColumn<int>("fonts");
    for (int n : {100, 20000})
        QTest::addRow("%d fonts", n) << n;
}

// One step of the slider, each to a weight not yet drawn, and the repaint.
void BenchType::axisStep()
{
    QFETCH(int, fonts);
    auto window = shownAt(fonts);
    QSlider *weight = slider(*openTypePanel(*window), QStringLiteral("Weight"));
    // The faces are variable: their thinnest and boldest instances draw differently.
    weight->setValue(100);
    paint(*window);
    const QImage thinnest = window->picHolder->grab().toImage();
    weight->setValue(900);
    paint(*window);
    QVERIFY(window->picHolder->grab().toImage() != thinnest);
    weight->setValue(400);
    paint(*window);
    // Eleven whole rows, and part of a twelfth at the foot.
    QVERIFY(samplesInView(*window) >= 11);
    int value = weight->value();
    // The first steps also fill the glyph and shaping caches of a new window.
    for (int i = 0; i < 30; ++i) {
        weight->setValue(++value);
        paint(*window);
    }
    int steps = 0;
    const double start = cpuMilliseconds();
    QBENCHMARK
    {
        // Within the faces' own range, so that every step is an instance of its own.
        value = value >= 900 ? 100 : value + 1;
        weight->setValue(value);
        paint(*window);
        ++steps;
    }
    cpu_[QStringLiteral("axisStep/%1").arg(fonts)] = (cpuMilliseconds() - start) / steps;
}

void BenchType::drag_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("along");
    // The painter is the program's own, shared by every window, so each drag
    // is over rows no test before it has drawn.
    QTest::newRow("first drag") << QStringLiteral("first") << 0.25;
    QTest::newRow("second drag") << QStringLiteral("second") << 0.75;
    QTest::newRow("repainted, nothing changing") << QStringLiteral("still") << 0.75;
}

// Fifty steps of the Weight slider across its range over 20,000 families, each
// with a repaint, against as many repaints of the same screen.
void BenchType::drag()
{
    QFETCH(QString, what);
    QFETCH(double, along);
    auto window = shownAt(20000, along);
    QSlider *weight = slider(*openTypePanel(*window), QStringLiteral("Weight"));
    const QList<int> positions = dragPositions(*weight);
    const auto dragOnce = [&] {
        for (int position : positions) {
            weight->setValue(position);
            paint(*window);
        }
    };
    if (what == QLatin1String("second"))
        dragOnce();
    if (what == QLatin1String("still")) {
        weight->setValue(positions.last());
        paint(*window);
    }
    const double start = cpuMilliseconds();
    QBENCHMARK_ONCE
    {
        if (what == QLatin1String("still")) {
            for (int i = 0; i < positions.size(); ++i)
                paint(*window);
        } else {
            dragOnce();
        }
    }
    cpu_[QStringLiteral("drag/") + what] = cpuMilliseconds() - start;
}

void BenchType::sizeStep_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("from");
    // 12 pt keeps the rows' pitch; from 24 pt on, each step changes it.
    QTest::newRow("size, from 12 pt") << QStringLiteral("size") << 12;
    QTest::newRow("size, from 24 pt") << QStringLiteral("size") << 24;
    QTest::newRow("bold") << QStringLiteral("bold") << 12;
}

// Ctrl+plus and Ctrl+minus against Bold on and off, at 20,000 families, each
// with the repaint that follows.
void BenchType::sizeStep()
{
    QFETCH(QString, what);
    QFETCH(int, from);
    auto window = shownAt(20000);
    platform::TextBox *box = window->txtPreviewtext;
    const auto step = [box](Qt::Key key) {
        QTest::keyClick(box, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 5 && from == 24; ++i)
        step(Qt::Key_Plus);
    step(Qt::Key_Plus);
    const QString above = box->accessibleDescription();
    step(Qt::Key_Minus);
    const QString at = box->accessibleDescription();
    QVERIFY2(at.contains(QString::number(from)) && above != at, qPrintable(above + " " + at));
    QAbstractButton *bold = window->chkBold;
    int pairs = 0;
    const double start = cpuMilliseconds();
    QBENCHMARK
    {
        if (what == QLatin1String("bold")) {
            bold->click();
            QCoreApplication::processEvents();
            bold->click();
            QCoreApplication::processEvents();
        } else {
            step(Qt::Key_Plus);
            step(Qt::Key_Minus);
        }
        ++pairs;
    }
    cpu_[QStringLiteral("sizeStep/%1/%2").arg(what).arg(from)] =
        (cpuMilliseconds() - start) / pairs / 2;
}

// Each size once, from 12 to 96 pt, over rows drawn at none of them, against a
// first click on Bold over other rows never drawn bold: what a user meets the
// first time, with every face opened for it.
void BenchType::firstSizeStep()
{
    auto window = shownAt(20000, 0.8);
    platform::TextBox *box = window->txtPreviewtext;
    int steps = 0;
    double start = cpuMilliseconds();
    while (!box->accessibleDescription().contains(QLatin1String("96"))) {
        QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::processEvents();
        paint(*window);
        if (++steps > 20)
            QFAIL("Ctrl+plus never reached 96 pt");
    }
    cpu_[QStringLiteral("firstSizeStep")] = (cpuMilliseconds() - start) / steps;
    QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
    window->VScroll->setValue(int(window->VScroll->maximum() * 0.9));
    QCoreApplication::processEvents();
    start = cpuMilliseconds();
    window->chkBold->click();
    QCoreApplication::processEvents();
    paint(*window);
    cpu_[QStringLiteral("firstBold")] = cpuMilliseconds() - start;
    QVERIFY(window->chkBold->isChecked());
}

// The ratios the targets are set on, from this run's CPU times.
void BenchType::cleanupTestCase()
{
    const auto ratio = [this](const char *label, const QString &over, const QString &under,
                              const char *target) {
        if (!cpu_.contains(over) || !cpu_.contains(under))
            return;
        QTextStream(stdout) << "RATIO " << label << ": "
                            << QString::number(cpu_[over] / cpu_[under], 'f', 2) << " ("
                            << QString::number(cpu_[over], 'f', 3) << " / "
                            << QString::number(cpu_[under], 'f', 3) << " ms of CPU), target "
                            << target << "\n";
    };
    ratio("axis step, 20,000 / 100 families", QStringLiteral("axisStep/20000"),
          QStringLiteral("axisStep/100"), "2");
    ratio("first drag / 50 repaints", QStringLiteral("drag/first"), QStringLiteral("drag/still"),
          "1.5");
    ratio("second drag / 50 repaints", QStringLiteral("drag/second"), QStringLiteral("drag/still"),
          "1.5");
    ratio("size step from 12 pt / Bold click", QStringLiteral("sizeStep/size/12"),
          QStringLiteral("sizeStep/bold/12"), "1");
    ratio("size step from 24 pt / Bold click", QStringLiteral("sizeStep/size/24"),
          QStringLiteral("sizeStep/bold/12"), "1");
    ratio("each size the first time / a first Bold click", QStringLiteral("firstSizeStep"),
          QStringLiteral("firstBold"), "1");
}

QTEST_MAIN(BenchType)
#include "bench_type.moc"
