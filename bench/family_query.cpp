// Times the platform's family query against building the rows for its answer,
// in one process: the user should never wait on the build more than on the query.
#include "bench_support.h"

#include "typeset/served_family.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const QStringList families = windows::SystemFontCatalogue().families();
    // Qt lists the fonts too, for the interface font: the floor of any Qt font viewer.
    QFontDatabase::families();
    const double query = timer.nsecsElapsed() / 1e6;
    // As the program does at start-up; without it Qt's search for the generic
    // interface font would dwarf both figures.
    windows::useServedInterfaceFamily();

    timer.restart();
    auto window = bench::loadWindow(families);
    const double build = timer.nsecsElapsed() / 1e6;

    QTextStream(stdout) << families.size() << " families: query " << query << " ms, build " << build
                        << " ms, build/query " << build / query << '\n';
    return 0;
}
