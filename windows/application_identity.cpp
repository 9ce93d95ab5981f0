#include "windows/application_identity.h"

#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace windows {

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
}

// The options QApplication takes from the command line itself, on X11 among
// others; the value names are those of Qt's documentation.
struct QtOption {
    const char *name;
    const char *value;
    const char *what;
};
constexpr QtOption kQtOptions[] = {
    {"style", "style", "widget style, such as Fusion"},
    {"stylesheet", "file", "style sheet to apply"},
    {"platform", "name[:options]", "platform plugin, such as xcb, wayland or offscreen"},
    {"platformpluginpath", "path", "folder to look for platform plugins in"},
    {"platformtheme", "name", "platform theme"},
    {"plugin", "name", "further plugin to load, such as evdevmouse"},
    {"display", "name", "X display to use"},
    {"qwindowgeometry", "geometry", "geometry of the main window, as in 576x385+0+0"},
    {"geometry", "geometry", "the same, on X11"},
    {"qwindowtitle", "title", "title of the main window"},
    {"title", "title", "the same, on X11"},
    {"qwindowicon", "file", "icon of the main window"},
    {"icon", "file", "the same, on X11"},
    {"name", "name", "X11 resource name of the windows"},
    {"session", "id", "session to restore"},
    {"visual", "id", "X11 visual to use"},
    {"reverse", nullptr, "lays the window out right to left"},
    {"widgetcount", nullptr, "prints how many widgets were made, on exit"},
    {"sync", nullptr, "talks to the X server synchronously, for debugging"},
    {"nograb", nullptr, "never grabs the mouse or keyboard, for debugging"},
    {"dograb", nullptr, "grabs them even under a debugger"},
    {"testability", nullptr, "loads the testability plugin"},
    {"qmljsdebugger", "port:n", "QML debugging"},
};

// How the user wrote an option the parser names without dashes and value.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare.section(QLatin1Char('='), 0, 0) == name)
            return argument;
    }
    return {};
}

QString helpText(const QString &program)
{
    QStringList lines{
        QStringLiteral("%1.").arg(QString::fromLatin1(glyphora::kDescription)),
        QStringLiteral("Usage: %1 [option...] [FILE...]").arg(program),
        QString(),
        QStringLiteral("Each FILE is a font file, or a folder of them, to show beside the"),
        QStringLiteral("installed fonts without installing it."),
        QString(),
        QStringLiteral("  -h, --help                  shows this help"),
        QStringLiteral("  -v, --version               shows the version"),
        QString(),
        QStringLiteral("Qt's standard options, with one dash or two:"),
    };
    for (const QtOption &option : kQtOptions) {
        QString usage = QLatin1Char('-') + QString::fromLatin1(option.name);
        if (option.value)
            usage += QStringLiteral(" <%1>").arg(QString::fromLatin1(option.value));
        lines << QStringLiteral("  %1%2").arg(usage, -28).arg(QString::fromLatin1(option.what));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(glyphora::kInternalName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(glyphora::kDisplayVersion));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(glyphora::kProductName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(glyphora::kDesktopId));
}

QIcon programIcon()
{
    QIcon icon;
    for (const QFileInfo &image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    return icon;
}

std::optional<int> answerCommandLine(const QStringList &arguments, QStringList *files)
{
    const QString program = QString::fromLatin1(glyphora::kInternalName);
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, like -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption &option : kQtOptions) {
        QCommandLineOption known(QString::fromLatin1(option.name));
        if (option.value)
            known.setValueName(QString::fromLatin1(option.value));
        parser.addOption(known);
    }

    QString error;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString typed =
            unknown.isEmpty() ? QString() : typedOption(arguments, unknown.first());
        error = typed.isEmpty() ? parser.errorText()
                                : QStringLiteral("unknown option '%1'.").arg(typed);
    }
    if (!error.isEmpty()) {
        printLine(stderr, QStringLiteral("%1: %2 Try '%1 --help'.").arg(program, error));
        return 2;
    }
    if (parser.isSet(help)) {
        printLine(stdout, helpText(program));
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout,
                  QStringLiteral("%1 %2").arg(QString::fromLatin1(glyphora::kProductName),
                                              QString::fromLatin1(glyphora::kDisplayVersion)));
        return 0;
    }
    if (files)
        *files = parser.positionalArguments();
    return std::nullopt;
}

} // namespace windows
