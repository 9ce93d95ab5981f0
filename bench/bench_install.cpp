// Installing one family of four files, from the command until its row is drawn
// as installed, against opening the same four files until their row is drawn,
// taking turns in one process. Install runs on the interface thread, so its
// whole time is one step there: the figure to hold against a 16.7 ms frame.
//
// Usage: bench_install FIXTURES ROUNDS, FIXTURES being what
// tests/fixtures/make_file_fixtures.py made; the user's folders go to a
// scratch home inside it.
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/font_files.h"
#include "windows/frm_glyphora.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Round {
    double open = 0;
    double install = 0;
};

Round oneRound(const QString &files, const QString &home)
{
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    auto families = std::make_shared<typeset::FontFamilies>(files + "/install.conf");
    typeset::SamplePainter painter(families);
    platform::Screen::instance().setCatalogue(
        std::make_unique<platform::FixedFontCatalogue>(families->names()));
    auto window = platform::Form::create<windows::FrmGlyphora>(&painter);
    QCoreApplication::processEvents();
    Round round;

    QElapsedTimer clock;
    clock.start();
    window->openFontFiles({files + "/family"});
    const auto *reader = window->findChild<windows::FontFileReader *>();
    while (reader->reading() || families->fileOf("Glyphora Q").isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    window->picHolder->surface()->repaint();
    round.open = double(clock.nsecsElapsed()) / 1e6;

    // The new row is current: the command acts on it, as Ctrl+Shift+I does.
    auto *install = window->findChild<QAction *>(QStringLiteral("installCommand"));
    clock.restart();
    install->trigger();
    window->picHolder->surface()->repaint();
    round.install = double(clock.nsecsElapsed()) / 1e6;
    if (!families->fileOf("Glyphora Q").isEmpty())
        qFatal("Glyphora Q was not installed");
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_install FIXTURES [ROUNDS]\n");
        return 2;
    }
    const QString files = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath("files");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
    const QString home = files + "/bench-home";
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home + "/shared"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/cache"));
    QApplication app(argc, argv);
    std::vector<double> open, install;
    oneRound(files, home);
    for (int i = 0; i < rounds; ++i) {
        const Round round = oneRound(files, home);
        open.push_back(round.open);
        install.push_back(round.install);
    }
    std::printf("open 4 files until drawn: median %.2f ms\n", median(open));
    std::printf("install them until drawn: median %.2f ms, longest %.2f ms (one step on the "
                "interface thread)\n",
                median(install), *std::max_element(install.begin(), install.end()));
    std::printf("RATIO install / open: %.2f\n", median(install) / median(open));
    QDir(home).removeRecursively();
    return 0;
}
