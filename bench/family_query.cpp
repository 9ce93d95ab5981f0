// Times the platform's family query against building the rows for its answer,
// in one process: the user should never wait on the build more than on the query.
#include "bench_support.h"

#include "platform/font_catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt resolves the generic "Sans Serif" by trying the catalogue's families in
    // turn, which at 20,000 families costs seconds in any Qt program; a named
    // face keeps that out of the figure for the rows.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QElapsedTimer timer;
    timer.start();
    const QStringList families = platform::SystemFontCatalogue().families();
    const double query = timer.nsecsElapsed() / 1e6;

    timer.restart();
    auto window = bench::loadWindow(families);
    const double build = timer.nsecsElapsed() / 1e6;

    QTextStream(stdout) << families.size() << " families: query " << query << " ms, build "
                        << build << " ms, build/query " << build / query << '\n';
    return 0;
}
