#include "windows/application_identity.h"

#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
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
        QStringLiteral("installed fonts without installing it. While Glyphora runs on the"),
        QStringLiteral("display, the files open in its window, which comes to the front."),
        QString(),
        QStringLiteral("  -h, --help                  shows this help"),
        QStringLiteral("  -v, --version               shows the version"),
        QStringLiteral("  --new-window                opens the FILEs in a window of their own,"),
        QStringLiteral("                              not in the one already running"),
        QStringLiteral("  --                          ends the options: every argument after"),
        QStringLiteral("                              it is a FILE, even one such as -platform"),
        QString(),
        QStringLiteral("A FILE whose name begins with a dash, such as -platform, is taken"),
        QStringLiteral("as a file when it exists, so '%1 *' opens every file of a folder.")
            .arg(program),
        QStringLiteral("Where such a file exists, write the option of that name another"),
        QStringLiteral("way: --reverse for -reverse, --platform=xcb for -platform xcb."),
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

const QtOption *qtOption(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return nullptr;
    const QString bare = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const QtOption &option : kQtOptions) {
        if (bare == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// Arguments that look like options but name files that exist go after a `--`,
// where the parser takes them as files. The value of an option stays its value.
QStringList filesAfterDoubleDash(const QStringList &arguments)
{
    QStringList options = arguments.mid(0, 1);
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            files += arguments.mid(i + 1);
            break;
        }
        if (argument.startsWith(QLatin1Char('-')) && QFileInfo::exists(argument)) {
            files << argument;
            continue;
        }
        options << argument;
        const QtOption *option = qtOption(argument);
        if (option && option->value) {
            // Without its value, the option is left for the parser to refuse.
            if (i + 1 == arguments.size())
                return arguments;
            options << arguments[++i];
        }
    }
    if (files.isEmpty())
        return options;
    return options + QStringList{QStringLiteral("--")} + files;
}

// Qt's options as QApplication reads them, and nothing else: a file named as
// one of them never reaches it.
QStringList qtOptionsOf(const QCommandLineParser &parser, const QString &program)
{
    QStringList arguments{program};
    for (const QtOption &option : kQtOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        if (!option.value) {
            arguments << QLatin1Char('-') + name;
            continue;
        }
        for (const QString &value : parser.values(name))
            arguments << QLatin1Char('-') + name << value;
    }
    return arguments;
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

std::optional<int> answerCommandLine(const QStringList &arguments, QStringList *files,
                                     QStringList *qtArguments, bool *newWindow)
{
    const QString program = QString::fromLatin1(glyphora::kInternalName);
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, like -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption ownWindow(QStringLiteral("new-window"));
    parser.addOption(ownWindow);
    for (const QtOption &option : kQtOptions) {
        QCommandLineOption known(QString::fromLatin1(option.name));
        if (option.value)
            known.setValueName(QString::fromLatin1(option.value));
        parser.addOption(known);
    }

    QString error;
    if (!parser.parse(filesAfterDoubleDash(arguments))) {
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
    if (newWindow)
        *newWindow = parser.isSet(ownWindow);
    if (qtArguments)
        *qtArguments = qtOptionsOf(parser, arguments.value(0, program));
    return std::nullopt;
}

} // namespace windows
