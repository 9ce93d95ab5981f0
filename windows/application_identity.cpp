/*
 * Turns the command line into either an exit status or the lists the program starts with, and sets
 * the application's name, translations and icon. The raw arguments are first reordered so that
 * existing files pass as files, then parsed, then answered: a refusal, the help or the version
 * gives a status; otherwise the files are handed back and Qt's options are rebuilt for
 * QApplication. One table of Qt's options drives the reordering, the parser, the help and the
 * rebuilding. Texts are marked where they stand and looked up only when printed, so help and
 * errors first make a short-lived application to load translations into.
 */
#include "windows/application_identity.h"

#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace windows {

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    // fputs, not printf, so a percent sign in the text is printed as it is. The converted bytes
    // are a temporary that lasts until the call ends.
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
}

// The options QApplication takes from the command line itself, on X11 among
// others; the value names are those of Qt's documentation.
struct QtOption {
    // Without dashes, as the parser and qtOption() compare it.
    const char *name;
    // Null for an option that takes no value. Otherwise the argument after the option belongs to
    // it, even one that begins with a dash.
    const char *value;
    const char *what;
};
// An option left out here is refused as unknown, and one with the wrong value field would swallow
// a file or turn its value into one. The order is that of the help and of the list built for
// QApplication. The macros leave plain literals, so the table can be constexpr; text() translates
// them at the time of use.
constexpr QtOption kQtOptions[] = {
    {"style", QT_TRANSLATE_NOOP("windows::CommandLine", "style"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "widget style, such as Fusion")},
    {"stylesheet", QT_TRANSLATE_NOOP("windows::CommandLine", "file"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "style sheet to apply")},
    {"platform", QT_TRANSLATE_NOOP("windows::CommandLine", "name[:options]"),
     QT_TRANSLATE_NOOP("windows::CommandLine",
                       "platform plugin, such as xcb, wayland or offscreen")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("windows::CommandLine", "path"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "folder to look for platform plugins in")},
    {"platformtheme", QT_TRANSLATE_NOOP("windows::CommandLine", "name"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "platform theme")},
    {"plugin", QT_TRANSLATE_NOOP("windows::CommandLine", "name"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "further plugin to load, such as evdevmouse")},
    {"display", QT_TRANSLATE_NOOP("windows::CommandLine", "name"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "X display to use")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("windows::CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "geometry of the main window, as in 576x385+0+0")},
    {"geometry", QT_TRANSLATE_NOOP("windows::CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "the same, on X11")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("windows::CommandLine", "title"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "title of the main window")},
    {"title", QT_TRANSLATE_NOOP("windows::CommandLine", "title"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "the same, on X11")},
    {"qwindowicon", QT_TRANSLATE_NOOP("windows::CommandLine", "file"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "icon of the main window")},
    {"icon", QT_TRANSLATE_NOOP("windows::CommandLine", "file"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "the same, on X11")},
    {"name", QT_TRANSLATE_NOOP("windows::CommandLine", "name"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "X11 resource name of the windows")},
    {"session", QT_TRANSLATE_NOOP("windows::CommandLine", "id"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "session to restore")},
    {"visual", QT_TRANSLATE_NOOP("windows::CommandLine", "id"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "X11 visual to use")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine", "lays the window out right to left")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine", "prints how many widgets were made, on exit")},
    {"sync", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine",
                       "talks to the X server synchronously, for debugging")},
    {"nograb", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine", "never grabs the mouse or keyboard, for debugging")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine", "grabs them even under a debugger")},
    {"testability", nullptr,
     QT_TRANSLATE_NOOP("windows::CommandLine", "loads the testability plugin")},
    {"qmljsdebugger", QT_TRANSLATE_NOOP("windows::CommandLine", "port:n"),
     QT_TRANSLATE_NOOP("windows::CommandLine", "QML debugging")},
};

// How the user wrote an option the parser names without dashes and value.
QString typedOption(const QStringList &arguments, const QString &name)
{
    // The first argument is the program and is skipped.
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // Only the part before an equals sign is compared: for the name "foo", the argument
        // "--foo=3" is stripped to "foo=3", cut to "foo", and returned whole as "--foo=3".
        if (argument.startsWith(QLatin1Char('-')) && bare.section(QLatin1Char('='), 0, 0) == name)
            return argument;
    }
    // Empty tells the caller to fall back on the parser's own message.
    return {};
}

// The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the
// English source comes back.
QString text(const char *source)
{
    return QCoreApplication::translate("windows::CommandLine", source);
}

QString helpText(const QString &program)
{
    QStringList lines{
        QStringLiteral("%1.").arg(QString::fromLatin1(glyphora::kDescription)),
        text(QT_TRANSLATE_NOOP("windows::CommandLine", "Usage: %1 [option...] [FILE...]"))
            .arg(program),
        QString(),
        text(QT_TRANSLATE_NOOP("windows::CommandLine",
                               "Each FILE is a font file, or a folder of them, to show beside the\n"
                               "installed fonts without installing it. While Glyphora runs on the\n"
                               "display, the files open in its window, which comes to the front.")),
        QString(),
        text(QT_TRANSLATE_NOOP(
            "windows::CommandLine",
            "  -h, --help                  shows this help\n"
            "  -v, --version               shows the version\n"
            "  --new-window                opens the FILEs in a window of their own,\n"
            "                              not in the one already running\n"
            "  --                          ends the options: every argument after\n"
            "                              it is a FILE, even one such as -platform")),
        QString(),
        text(QT_TRANSLATE_NOOP("windows::CommandLine",
                               "A FILE whose name begins with a dash, such as -platform, is taken\n"
                               "as a file when it exists, so '%1 *' opens every file of a folder.\n"
                               "Where such a file exists, write the option of that name another\n"
                               "way: --reverse for -reverse, --platform=xcb for -platform xcb."))
            .arg(program),
        QString(),
        text(QT_TRANSLATE_NOOP("windows::CommandLine",
                               "Qt's standard options, with one dash or two:")),
    };
    // The descriptions line up two spaces past the longest option, in any language.
    std::vector<QString> usages;
    // Measured after translation, since value names differ in length between languages. In English
    // the longest is "-qwindowgeometry <geometry>", 27 characters.
    qsizetype widest = 0;
    for (const QtOption &option : kQtOptions) {
        QString usage = QLatin1Char('-') + QString::fromLatin1(option.name);
        if (option.value)
            usage += QStringLiteral(" <%1>").arg(text(option.value));
        widest = std::max(widest, usage.size());
        usages.push_back(usage);
    }
    // A negative field width makes arg() pad on the right: at a width of 27, "-sync" gets 22
    // spaces, then the two that part the columns. Usages are matched to the table by index.
    for (std::size_t i = 0; i < std::size(kQtOptions); ++i)
        lines << QStringLiteral("  %1  %2")
                     .arg(usages[i], -int(widest))
                     .arg(text(kQtOptions[i].what));
    return lines.join(QLatin1Char('\n'));
}

// Finds the option whose value, if it takes one, is the next argument. "-platform" and
// "--platform" match; "--platform=xcb" does not, as it carries its value with it, so nothing after
// it is consumed.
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
    // The program's name stays in front, where the parser expects it. With a file -b.ttf on disk,
    // "glyphora -platform xcb a.ttf -b.ttf" becomes "glyphora -platform xcb a.ttf -- -b.ttf".
    QStringList options = arguments.mid(0, 1);
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            // Everything after the user's own double dash is a file, whether it exists or not, so
            // the scan ends here.
            files += arguments.mid(i + 1);
            break;
        }
        // Tested before the table of options, so a file named -platform wins over the option of
        // that name. Relative names are looked up in the current folder.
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
            // Stepping past the value keeps it from being tested as a file or an option of its
            // own.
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
    // Built from what the parser found, not from the raw arguments, so spellings become uniform:
    // "--platform=xcb" comes out as "-platform" and "xcb".
    QStringList arguments{program};
    for (const QtOption &option : kQtOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        if (!option.value) {
            arguments << QLatin1Char('-') + name;
            continue;
        }
        // An option given several times is passed on as often, with its values in the order typed.
        for (const QString &value : parser.values(name))
            arguments << QLatin1Char('-') + name << value;
    }
    return arguments;
}

// The command line is answered before the application exists; for the answer
// alone, one is made so that the user's translation can be read.
class TranslatedForAnswer {
public:
    TranslatedForAnswer()
    {
        // Qt allows one application object at a time. Where one exists, its translations are left
        // as they are.
        if (!QCoreApplication::instance()) {
            core_ = std::make_unique<QCoreApplication>(argc_, argv_);
            useTranslations();
        }
    }

private:
    // QCoreApplication keeps a reference to the count and the pointer to the arguments, so these
    // members stand before core_: members are destroyed in reverse order, and the application goes
    // first.
    int argc_ = 1;
    // Eight letters and the terminating null.
    char name_[9] = "glyphora";
    char *argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> core_;
};

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(glyphora::kInternalName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(glyphora::kDisplayVersion));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(glyphora::kProductName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(glyphora::kDesktopId));
}

void useTranslations()
{
    QCoreApplication *application = QCoreApplication::instance();
    const QLocale locale;
    const QString underscore = QStringLiteral("_");
    // Installing a translator does not pass on ownership: the application, as parent, deletes it.
    // One that is not installed is deleted at once.
    auto *qt = new QTranslator(application);
    // Qt's English is its source text: under English the dialogs stay as they are.
    if (qt->load(locale, QStringLiteral("qtbase"), underscore,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !qt->language().startsWith(QLatin1String("en")))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    const QString translations = QStringLiteral(":/i18n");
    // Installed after Qt's, and Qt asks the latest translator first, so the program's own wording
    // takes precedence.
    auto *own = new QTranslator(application);
    // The source text is English for more than one; its singular comes from a file.
    if (own->load(locale, QStringLiteral("glyphora"), underscore, translations) ||
        own->load(QStringLiteral("glyphora_en"), translations))
        QCoreApplication::installTranslator(own);
    else
        delete own;
}

QIcon programIcon()
{
    QIcon icon;
    // Each image goes into the one icon, which chooses among them by the size asked for. With no
    // images the icon is null.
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
        // An option without a value name is a plain flag to the parser; setting one makes it
        // demand a value.
        QCommandLineOption known(QString::fromLatin1(option.name));
        if (option.value)
            known.setValueName(QString::fromLatin1(option.value));
        parser.addOption(known);
    }

    QString error;
    // parse() only reports failure, whereas process() would print and exit by itself, leaving no
    // status to return.
    const bool parsed = parser.parse(filesAfterDoubleDash(arguments));
    // Lives until the function returns, so it covers the printing below. It is built in place
    // because the application inside refers to its members, which must not move. The version line
    // has nothing to translate and does without.
    std::optional<TranslatedForAnswer> translated;
    if (!parsed || parser.isSet(help))
        translated.emplace();
    if (!parsed) {
        // Unknown names are empty when the fault is another, such as "-platform" as the last
        // argument with no value; the parser's message is used then.
        const QStringList unknown = parser.unknownOptionNames();
        const QString typed =
            unknown.isEmpty() ? QString() : typedOption(arguments, unknown.first());
        error = typed.isEmpty()
                    ? parser.errorText()
                    : text(QT_TRANSLATE_NOOP("windows::CommandLine", "unknown option '%1'."))
                          .arg(typed);
    }
    // Checked before help and version, so a bad option is refused even beside --help. Refusals go
    // to stderr with status 2, answers to stdout with status 0.
    if (!error.isEmpty()) {
        printLine(stderr, text(QT_TRANSLATE_NOOP("windows::CommandLine", "%1: %2 Try '%1 --help'."))
                              .arg(program, error));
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
    // The output pointers are written only from here on, when the program is to start; each may be
    // null. Files moved behind the double dash come after the others, whatever order they were
    // typed in.
    if (files)
        *files = parser.positionalArguments();
    if (newWindow)
        *newWindow = parser.isSet(ownWindow);
    // Leads with the name the program was started under, or the internal name when the list is
    // empty.
    if (qtArguments)
        *qtArguments = qtOptionsOf(parser, arguments.value(0, program));
    return std::nullopt;
}

} // namespace windows
