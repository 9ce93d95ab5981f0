// Peak resident memory after scrolling a catalogue of N fonts from the first
// row to the last, painting every row on the way.
#include "bench_support.h"

#include "platform/picture_box.h"
#include "platform/v_scroll_bar.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextStream>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int fonts = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (fonts <= 0) {
        QTextStream(stderr) << "usage: bench_memory FONTS\n";
        return 2;
    }
    auto window = bench::loadWindow(bench::installedFamilies(fonts));
    QScrollBar *bar = window->VScroll;
    // Ten rows fit in the viewport: steps of ten paint every row once.
    const int step = std::max(1, 10 * bar->maximum() / fonts);
    for (int value = 0; value <= bar->maximum(); value += step) {
        bar->setValue(value);
        window->picHolder->repaint();
    }
    bar->setValue(bar->maximum());
    window->picHolder->repaint();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << fonts << " fonts: " << usage.ru_maxrss / 1024 << " MiB peak\n";
    return 0;
}
