// Installing one family of four files, from the command until its row is drawn
// as installed, against opening the same four files until their row is drawn,
// taking turns in one process. Install runs on the interface thread, so its
// whole time is one step there: the figure to hold against a 16.7 ms frame.
//
// Usage: bench_install FIXTURES ROUNDS [MANY], FIXTURES being what
// tests/fixtures/make_file_fixtures.py made; the user's folders go to a
// scratch home inside it. MANY, a folder that bench/make_many_fonts.py made,
// adds its generated families to the catalogue, and the family installed is
// then removed again, from the command until its row is gone.
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/font_files.h"
#include "windows/frm_glyphora.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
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
    double remove = 0;
};

// The fontconfig of the fixtures' installed families, with those of `many` when given.
QString catalogueConf(const QString &files, const QString &many)
{
    if (many.isEmpty())
        return files + "/install.conf";
    const QString conf = files + "/bench-many.conf";
    QFile out(conf);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(conf));
    out.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig>\n  <include>%1/fonts.conf</include>\n"
                             "  <dir>%2/installed</dir>\n  <dir prefix=\"xdg\">fonts</dir>\n"
                             "</fontconfig>\n")
                  .arg(many, files)
                  .toUtf8());
    return conf;
}

Round oneRound(const QString &files, const QString &home, const QString &many)
{
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    auto families = std::make_shared<typeset::FontFamilies>(catalogueConf(files, many));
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
    if (many.isEmpty())
        return round;

    // The box that names the files is answered at once.
    auto *remove = window->findChild<QAction *>(QStringLiteral("removeCommand"));
    QTimer::singleShot(0, window.get(), [&] {
        for (QWidget *box : QApplication::topLevelWidgets()) {
            if (auto *trash = box->findChild<QAbstractButton *>(QStringLiteral("trashButton")))
                trash->click();
        }
    });
    clock.restart();
    remove->trigger();
    window->picHolder->surface()->repaint();
    round.remove = double(clock.nsecsElapsed()) / 1e6;
    if (families->contains("Glyphora Q"))
        qFatal("Glyphora Q was not removed");
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_install FIXTURES [ROUNDS [MANY]]\n");
        return 2;
    }
    const QString files = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath("files");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
    const QString many =
        argc > 3 ? QDir(QString::fromLocal8Bit(argv[3])).absolutePath() : QString();
    const QString home = files + "/bench-home";
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home + "/shared"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/cache"));
    QApplication app(argc, argv);
    std::vector<double> open, install, remove;
    std::printf("families: %lld\n",
                qlonglong(typeset::FontFamilies(catalogueConf(files, many)).names().size()));
    oneRound(files, home, many);
    for (int i = 0; i < rounds; ++i) {
        const Round round = oneRound(files, home, many);
        open.push_back(round.open);
        install.push_back(round.install);
        remove.push_back(round.remove);
    }
    std::printf("open 4 files until drawn: median %.2f ms\n", median(open));
    std::printf("install them until drawn: median %.2f ms, longest %.2f ms (one step on the "
                "interface thread)\n",
                median(install), *std::max_element(install.begin(), install.end()));
    std::printf("RATIO install / open: %.2f\n", median(install) / median(open));
    if (!many.isEmpty())
        std::printf("remove them until the row is gone: median %.2f ms, longest %.2f ms\n",
                    median(remove), *std::max_element(remove.begin(), remove.end()));
    QDir(home).removeRecursively();
    return 0;
}
