// What paging through faces not yet seen costs, and what memory it leaves
// behind, with the program's own catalogue: run it under a fontconfig of
// generated families (make_many_fonts.py) to compare catalogue sizes.
//   bench_paging page ROWS   CPU to page through ROWS rows, ten at a time
//   bench_paging step STEPS  CPU per one-row step, each bringing a new face
//   bench_paging memory      resident memory at idle, then after every row
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/v_scroll_bar.h"
#include "windows/frm_glyphora.h"
#include "windows/installed_fonts.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

// Moves the panel to the row and paints what is in view, as a scroll bar drag would.
void showRow(windows::FrmGlyphora &window, int row)
{
    window.VScroll->setValue(row);
    window.picHolder->repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (mode != QLatin1String("memory") && count <= 0) {
        QTextStream(stderr) << "usage: bench_paging page ROWS | step STEPS | memory\n";
        return 2;
    }
    // As the program starts: the installed catalogue, handed to Screen.
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    QApplication::processEvents();
    const int rows = window->lblFontItem->count() - 1;
    QTextStream out(stdout);
    if (window->VScroll->maximum() != std::max(100, rows)) {
        QTextStream(stderr) << "the scroll bar does not have one step per row\n";
        return 1;
    }

    if (mode == QLatin1String("page")) {
        const double start = cpuMilliseconds();
        for (int row = 10; row <= std::min(count, rows); row += 10)
            showRow(*window, row);
        out << rows << " families: paging through " << count << " rows took "
            << cpuMilliseconds() - start << " ms of CPU\n";
    } else if (mode == QLatin1String("step")) {
        const int steps = std::min(count, rows - 12);
        const double start = cpuMilliseconds();
        for (int row = 1; row <= steps; ++row)
            showRow(*window, row);
        out << rows << " families: a step to a new face took "
            << (cpuMilliseconds() - start) / steps << " ms of CPU (mean of " << steps << ")\n";
    } else {
        const double idle = residentMiB();
        for (int row = 10; row <= rows; row += 10)
            showRow(*window, row);
        showRow(*window, rows);
        QApplication::processEvents();
        const double after = residentMiB();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        out << rows << " families: resident " << idle << " MiB at idle, " << after
            << " MiB after every row (" << after / idle << "x), peak " << usage.ru_maxrss / 1024
            << " MiB\n";
    }
    return 0;
}
