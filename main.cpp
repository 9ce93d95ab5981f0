#include "platform/screen.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/font_files.h"
#include "windows/frm_glyphora.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"
#include "windows/interface_font_size.h"
#include "windows/single_instance.h"

#include <QApplication>
#include <vector>

int main(int argc, char *argv[])
{
    windows::setApplicationIdentity();
    // Read before the application exists, so --version needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QStringList files;
    QStringList qtArguments;
    bool newWindow = false;
    if (const std::optional<int> status =
            windows::answerCommandLine(arguments, &files, &qtArguments, &newWindow))
        return *status;
    // Taken before the application takes it for a window of its own.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");

    // Qt reads its options from what it is given, so a file named -platform
    // is never taken for one.
    std::vector<QByteArray> qtBytes;
    for (const QString &argument : qtArguments)
        qtBytes.push_back(argument.toLocal8Bit());
    std::vector<char *> qtArgv;
    for (QByteArray &bytes : qtBytes)
        qtArgv.push_back(bytes.data());
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    windows::useTranslations();
    windows::SingleInstance channel(
        windows::singleInstanceSocket(QGuiApplication::platformName(), qtArguments));
    if (channel.start(newWindow ? QStringList() : files, startupId))
        return 0;
    windows::useServedInterfaceFamily();
    const windows::CaptionFitting captionFitting;
    // Before the catalogue is read, so the files' families are sorted in with the rest.
    const windows::OpenedFiles opened =
        windows::openFontFiles(*windows::installedFonts().sharedFamilies(), files);
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    window->showNotes(opened.problems);
    QObject::connect(&channel, &windows::SingleInstance::filesForwarded, window.get(),
                     &windows::FrmGlyphora::openForwardedFiles);
    channel.serve();
    return app.exec();
}
