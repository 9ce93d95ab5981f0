// Draws 1,000 faces not drawn before under two generated fontconfigs of different
// sizes (make_many_fonts.py), and reports the CPU time of each and their ratio:
// a face's first draw should cost the same however many fonts are installed.
//
//   bench/make_many_fonts.py DIR1 1500; bench/make_many_fonts.py DIR2 20000
//   QT_QPA_PLATFORM=offscreen build/bench/bench_faces DIR1/fonts.conf DIR2/fonts.conf
#include "typeset/sample_painter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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

struct Figures {
    qsizetype families = 0;
    double unseen = 0; // seconds for 1,000 first draws
    double cached = 0; // seconds for one draw of a face already open
};

Figures measure(const QString &configFile)
{
    Figures figures;
    // Listing the families happens once at start-up, not per face: left out.
    // fontconfig takes a relative name from its own folder, not from here.
    SamplePainter painter(std::make_shared<FontFamilies>(QFileInfo(configFile).absoluteFilePath()));
    QStringList names = painter.families().names();
    names.removeIf([](const QString &name) { return !name.startsWith(QLatin1String("Many")); });
    names.sort();
    figures.families = names.size();
    if (names.size() < 1000)
        return figures;
    QImage image(400, 33, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // Spread over the catalogue, so the faces are not all from one end of it.
    const qsizetype step = names.size() / 1000;
    const double start = cpuSeconds();
    for (int i = 0; i < 1000; ++i)
        painter.paint(p, image.rect(), names[i * step], 12, {}, sample, Qt::black);
    figures.unseen = cpuSeconds() - start;

    const QString &recent = names[999 * step];
    const int repeats = 2000;
    const double again = cpuSeconds();
    for (int i = 0; i < repeats; ++i)
        painter.paint(p, image.rect(), recent, 12, {}, sample, Qt::black);
    figures.cached = (cpuSeconds() - again) / repeats;
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_faces SMALL/fonts.conf LARGE/fonts.conf\n");
        return 2;
    }
    // Once each first, so that fontconfig's caches exist before anything is timed.
    measure(QString::fromLocal8Bit(argv[1]));
    measure(QString::fromLocal8Bit(argv[2]));
    const Figures small = measure(QString::fromLocal8Bit(argv[1]));
    const Figures large = measure(QString::fromLocal8Bit(argv[2]));
    if (small.unseen <= 0 || large.unseen <= 0) {
        std::fprintf(stderr, "each configuration needs at least 1,000 generated families\n");
        return 1;
    }
    std::printf("families  1,000 unseen faces  per face   one cached draw\n");
    for (const Figures &f : {small, large})
        std::printf("%8lld  %15.3f s  %8.1f us  %12.1f us\n", static_cast<long long>(f.families),
                    f.unseen, f.unseen * 1e3, f.cached * 1e6);
    std::printf("ratio of unseen-face CPU time, %lld to %lld families: %.2f\n",
                static_cast<long long>(large.families), static_cast<long long>(small.families),
                large.unseen / small.unseen);
    return 0;
}
