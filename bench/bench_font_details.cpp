// Opens Font Details (the family's files read, the window shown and painted
// once) under two generated fontconfigs of different sizes (make_many_fonts.py),
// and reports the CPU time of each and their ratio: opening the details of one
// family should cost the same however many fonts are installed.
//
//   bench/make_many_fonts.py DIR1 100; bench/make_many_fonts.py DIR2 20000
//   QT_QPA_PLATFORM=offscreen build/bench/bench_font_details DIR1/fonts.conf DIR2/fonts.conf
#include "typeset/sample_painter.h"
#include "windows/font_details_window.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <ctime>

using typeset::FontFamilies;
using typeset::SamplePainter;

namespace {

double cpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog");
constexpr int kOpens = 50;

struct Figures {
    qsizetype families = 0;
    double generated = 0; // seconds per open of a generated family not opened before
    double dejaVu = 0;    // seconds per open of DejaVu Sans, a family of several faces
};

double open(QWidget &main, SamplePainter &engine, const QString &family)
{
    const double start = cpuSeconds();
    windows::FontDetailsWindow *window = windows::showFontDetails(&main, engine, family, sample);
    // The layout requests and the show, then one paint of the whole window.
    QCoreApplication::processEvents();
    window->repaint();
    const double spent = cpuSeconds() - start;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return spent;
}

Figures measure(const QString &configFile)
{
    Figures figures;
    // Listing the families happens once at start-up, not per window: left out.
    SamplePainter engine(std::make_shared<FontFamilies>(QFileInfo(configFile).absoluteFilePath()));
    QStringList names = engine.families().names();
    figures.families = names.size();
    names.removeIf([](const QString &name) { return !name.startsWith(QLatin1String("Many")); });
    names.sort();
    if (names.size() < kOpens || !engine.families().contains(QStringLiteral("DejaVu Sans")))
        return figures;
    QWidget main;
    // Spread over the catalogue, each family opened once.
    const qsizetype step = names.size() / kOpens;
    for (int i = 0; i < kOpens; ++i)
        figures.generated += open(main, engine, names[i * step]) / kOpens;
    open(main, engine, QStringLiteral("DejaVu Sans"));
    for (int i = 0; i < kOpens; ++i)
        figures.dejaVu += open(main, engine, QStringLiteral("DejaVu Sans")) / kOpens;
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_font_details SMALL/fonts.conf LARGE/fonts.conf\n");
        return 2;
    }
    // Once each first, so that fontconfig's caches exist before anything is timed.
    measure(QString::fromLocal8Bit(argv[1]));
    measure(QString::fromLocal8Bit(argv[2]));
    const Figures small = measure(QString::fromLocal8Bit(argv[1]));
    const Figures large = measure(QString::fromLocal8Bit(argv[2]));
    if (small.generated <= 0 || large.generated <= 0) {
        std::fprintf(stderr, "each configuration needs DejaVu Sans and %d generated families\n",
                     kOpens);
        return 1;
    }
    std::printf("families  generated family, first open  DejaVu Sans, opened again\n");
    for (const Figures &f : {small, large})
        std::printf("%8lld  %26.2f ms  %23.2f ms\n", static_cast<long long>(f.families),
                    f.generated * 1e3, f.dejaVu * 1e3);
    std::printf("ratio, %lld to %lld families: generated %.2f, DejaVu Sans %.2f\n",
                static_cast<long long>(large.families), static_cast<long long>(small.families),
                large.generated / small.generated, large.dejaVu / small.dejaVu);
    return 0;
}
