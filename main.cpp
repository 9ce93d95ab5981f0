#include "platform/screen.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/font_files.h"
#include "windows/frm_glyphora.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"
#include "windows/interface_font_size.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    windows::setApplicationIdentity();
    // Read before the application exists, so --version needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QStringList files;
    if (const std::optional<int> status = windows::answerCommandLine(arguments, &files))
        return *status;

    QApplication app(argc, argv);
    windows::useServedInterfaceFamily();
    const windows::CaptionFitting captionFitting;
    // Before the catalogue is read, so the files' families are sorted in with the rest.
    const windows::OpenedFiles opened =
        windows::openFontFiles(*windows::installedFonts().sharedFamilies(), files);
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    window->showNotes(opened.problems);
    return app.exec();
}
