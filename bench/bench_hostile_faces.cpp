// Draws one row in each hostile face of make_font_fixtures.py and one in an
// ordinary face, each from a face not yet open, and reports each row's time, the
// worst ratio to the ordinary row, and how far each row lifts peak resident memory.
//
//   tests/fixtures/make_font_fixtures.py DIR
//   QT_QPA_PLATFORM=offscreen build/bench/bench_hostile_faces DIR
#include "typeset/sample_painter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

using typeset::FontFamilies;
using typeset::SamplePainter;

namespace {

struct Row {
    const char *fixture; // empty: the system's own fonts
    const char *family;
    const char *text;
};

const Row rows[] = {
    {"", "DejaVu Sans", "The quick brown fox jumps over the lazy dog"},
    {"far-outlines", "Glyphora Far Outlines", "BABCBABABCBABABCBABABCBABABCBABABCBA"},
    {"huge-strike", "Glyphora Huge Strike", "BABABABABABABABABABABABABABABABABABA"},
    {"many-points", "Glyphora Many Points", "BABABABABABABABABABABABABABABABABABA"},
    {"colour-mono", "Glyphora Colour Layers", "BABABABABABABABABABABABABABABABABABA"},
    {"broken-hinting", "Glyphora Broken Hinting", "The quick brown fox jumps over the lazy dog"},
};

// Kilobytes from /proc/self/status: VmRSS now, or VmHWM, the peak since the last reset.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Lets the peak fall back to what is resident now (Linux 4.0 and later).
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Figures {
    bool drawn = false;
    double milliseconds = 0; // median of the draws
    long peakGrowth = 0;     // kilobytes over what was resident before the first draw
};

Figures measure(const QString &fixtures, const Row &row)
{
    const QString config = *row.fixture ? fixtures + QLatin1Char('/') + QLatin1String(row.fixture) +
                                              QLatin1String("/fonts.conf")
                                        : QString();
    auto families = std::make_shared<FontFamilies>(config);
    QImage image(1000, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    std::vector<double> times;
    Figures figures;
    resetPeak();
    const long before = statusKilobytes("VmRSS:");
    for (int i = 0; i < 7; ++i) {
        // A painter of its own each time, so that the face opens and every glyph is made.
        SamplePainter painter(families);
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        figures.drawn = painter.paint(p, image.rect(), QLatin1String(row.family), 12, {},
                                      QLatin1String(row.text), Qt::black);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    figures.peakGrowth = statusKilobytes("VmHWM:") - before;
    std::sort(times.begin(), times.end());
    figures.milliseconds = times[times.size() / 2];
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FIXTURES_DIR\n", argv[0]);
        return 2;
    }
    // fontconfig takes a relative name from its own folder, not from here.
    const QString fixtures = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    double ordinary = 0, worst = 0;
    long idle = 0, largest = 0;
    for (const Row &row : rows) {
        const Figures figures = measure(fixtures, row);
        if (!*row.fixture) {
            ordinary = figures.milliseconds;
            // Idle as the program is once it has drawn ordinary rows.
            idle = statusKilobytes("VmRSS:");
        } else {
            worst = std::max(worst, figures.milliseconds / std::max(ordinary, 1e-6));
            largest = std::max(largest, figures.peakGrowth);
        }
        std::printf("%-16s %8.2f ms  peak +%6ld kB%s\n", *row.fixture ? row.fixture : "ordinary",
                    figures.milliseconds, figures.peakGrowth, figures.drawn ? "" : "  (not drawn)");
    }
    std::printf("idle %ld kB; worst hostile row / ordinary row %.2f; largest peak growth %ld kB "
                "(peak / idle %.3f)\n",
                idle, worst, largest, double(idle + largest) / double(std::max(idle, 1L)));
    return 0;
}
