// Opens the Characters window (the cmap read, the grid laid out, shown and
// painted once) and takes scroll steps in its grid, for a large face against
// DejaVu Sans, and times a name search over the whole of Unicode. Run over the
// installed fonts; a large face other than Noto Sans CJK JP may be named, and
// without it the figures are skipped.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_characters ["Large Family"]
#include "typeset/sample_painter.h"
#include "windows/character_grid.h"
#include "windows/character_search.h"
#include "windows/characters_window.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using typeset::FontFamilies;
using typeset::SamplePainter;

namespace {

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int kOpens = 15;
constexpr int kSteps = 200;

struct Figures {
    std::size_t characters = 0;
    double open = 0;
    double step = 0;
};

Figures measure(QWidget &main, SamplePainter &engine, const QString &family)
{
    Figures figures;
    std::vector<double> opens;
    windows::CharactersWindow *window = nullptr;
    // The first open reads ICU's blocks and opens the face: left out, as it is once per run.
    for (int i = 0; i <= kOpens; ++i) {
        if (window) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double start = seconds();
        window = windows::showCharacters(&main, engine, family, {});
        QCoreApplication::processEvents();
        window->repaint();
        if (i > 0)
            opens.push_back(seconds() - start);
    }
    figures.open = median(opens);
    auto *grid = window->findChild<windows::CharacterGrid *>(QStringLiteral("characterGrid"));
    figures.characters =
        static_cast<const windows::CharacterGridModel *>(grid->model())->cellCount();
    // A wheel step: three lines, from the middle of the grid down.
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    grid->viewport()->repaint();
    QCoreApplication::processEvents();
    std::vector<double> steps;
    for (int i = 0; i < kSteps; ++i) {
        const double start = seconds();
        // The view moves what stays in sight and paints the strip it uncovers.
        bar->setValue(bar->value() + 3 * bar->singleStep());
        QCoreApplication::processEvents();
        steps.push_back(seconds() - start);
    }
    figures.step = median(steps);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString large =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Noto Sans CJK JP");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    SamplePainter engine(std::make_shared<FontFamilies>());
    // Noto Sans CJK is 56 MB, which the tests do without: the figures are skipped.
    for (const QString &family : {large, dejaVu})
        if (!engine.families().contains(family)) {
            std::printf("%s is not installed (Debian's fonts-noto-cjk has Noto Sans CJK JP): "
                        "skipped\n",
                        qPrintable(family));
            return 0;
        }
    QWidget main;
    main.resize(800, 600);
    const Figures big = measure(main, engine, large);
    const Figures small = measure(main, engine, dejaVu);
    std::printf("Opening Characters: %s (%zu characters) %.2f ms, %s (%zu) %.2f ms, ratio %.2f\n",
                qPrintable(large), big.characters, big.open * 1e3, qPrintable(dejaVu),
                small.characters, small.open * 1e3, big.open / small.open);
    std::printf("A scroll step: %s %.3f ms, %s %.3f ms, ratio %.2f\n", qPrintable(large),
                big.step * 1e3, qPrintable(dejaVu), small.step * 1e3, big.step / small.step);

    const std::optional<typeset::CharacterMap> map = engine.characterMap(dejaVu, {});
    const windows::CharacterQuery query =
        windows::parseCharacterQuery(QStringLiteral("arrow left"));
    double start = seconds();
    windows::searchCharacters(query, *map);
    const double first = seconds() - start;
    std::vector<double> searches;
    for (int i = 0; i < 20; ++i) {
        start = seconds();
        windows::searchCharacters(query, *map);
        searches.push_back(seconds() - start);
    }
    std::printf("A two-word name search over Unicode (\"arrow left\"): first %.1f ms (ICU's "
                "names read), then %.1f ms\n",
                first * 1e3, median(searches) * 1e3);
    return 0;
}
