/*
 * Picks family names from the installed catalogue and builds the main window over them.
 * loadWindow() replaces the catalogue held by the one Screen instance before it creates the form,
 * so the form loads over the new names and the change outlasts the window.
 */
#include "bench_support.h"

#include "platform/screen.h"
#include "windows/installed_fonts.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QtWidgets/qtestsupport_widgets.h>
#include <cstdlib>

namespace bench {

QStringList catalogueFamilies(int count)
{
    QStringList names = windows::SystemFontCatalogue().families();
    names.sort(Qt::CaseInsensitive);
    // A short list would time fewer rows than the benchmark's label claims, so the run stops here;
    // a count of 0 passes and gives an empty list.
    if (names.size() < count) {
        QTextStream(stderr) << "only " << names.size() << " families for a catalogue of " << count
                            << ": set FONTCONFIG_FILE to a generated catalogue\n";
        std::exit(2);
    }
    return names.mid(0, count);
}

std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts)
{
    platform::Screen::instance().setCatalogue(
        std::make_unique<platform::FixedFontCatalogue>(fonts));
    return platform::Form::create<windows::FrmGlyphora>();
}

std::unique_ptr<windows::FrmGlyphora> shownWindow(int count)
{
    auto window = loadWindow(catalogueFamilies(count));
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window never showed");
    QCoreApplication::processEvents();
    return window;
}

} // namespace bench
