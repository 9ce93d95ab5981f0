// Resident memory of the program at idle, and again after the Characters
// window has been opened for each family named in turn, each grid paged from
// its first cell to its last. The program is built as main() builds it, over
// the installed fonts; characters_memory.sh names the ten largest faces.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_characters_memory FAMILY...
#include "platform/form.h"
#include "platform/screen.h"
#include "typeset/sample_painter.h"
#include "windows/character_grid.h"
#include "windows/characters_window.h"
#include "windows/frm_glyphora.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"
#include "windows/interface_font_size.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Lets the event loop settle, as a person looking at the window would.
void settle()
{
    QTest::qWait(2000);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    windows::useServedInterfaceFamily();
    const windows::CaptionFitting captionFitting;
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    settle();
    const double idle = residentMiB();
    std::printf("idle: %.1f MiB\n", idle);
    typeset::SamplePainter &engine = windows::installedFonts();
    for (int i = 1; i < argc; ++i) {
        const QString family = QString::fromLocal8Bit(argv[i]);
        if (!engine.families().contains(family)) {
            std::printf("%s: not installed, passed over\n", argv[i]);
            continue;
        }
        // As Ctrl+G opens it for the current row.
        windows::CharactersWindow *characters =
            windows::showCharacters(window.get(), engine, family, {});
        settle();
        const double opened = residentMiB();
        auto *grid =
            characters->findChild<windows::CharacterGrid *>(QStringLiteral("characterGrid"));
        QScrollBar *bar = grid->verticalScrollBar();
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
            bar->setValue(value);
            grid->viewport()->repaint();
        }
        settle();
        std::printf("%s (%zu characters): %.1f MiB opened, %.1f MiB once paged through, "
                    "%zu faces open\n",
                    argv[i],
                    static_cast<const windows::CharacterGridModel *>(grid->model())->cellCount(),
                    opened, residentMiB(), engine.openFaces());
    }
    const double last = residentMiB();
    std::printf("after all: %.1f MiB, %.2f times idle\n", last, last / idle);
    return 0;
}
