/*
 * Tests the command line from two sides: by running the built program as a child process, and by
 * calling windows::answerCommandLine in this process. The child runs find the program through the
 * environment variable GLYPHORA_PROGRAM and judge its exit status and what it writes. The direct
 * calls judge how the arguments are split between font files and the list meant for Qt. Whether a
 * file of an argument's name exists matters to that split, so the tests concerned work in a
 * temporary folder with files made beforehand.
 */
#include "windows/application_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void namesTheFontFiles_data();
    void namesTheFontFiles();
    void aFileNamedAsAQtOptionIsOpened();
};

void TstCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The exit code: 0 where the question was answered, 2 where the arguments were refused.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // Both columns are patterns for the whole of standard output and standard error.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Zarnitz Glyphora 1\\.00\n"
                             << "";
    // Help names Qt's options as well as the program's own.
    const QString help = "Zarnitz Glyphora, [^\n]*\n(.*\n)*  -style <style> .*\n(.*\n)*";
    // A dot does not match a line break here, so (.*\n)* steps over whole lines: the -style line
    // may stand anywhere after the first one.
    QTest::newRow("help") << QStringList{"--help"} << 0 << help << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << help << "";
    QTest::newRow("unknown option") << QStringList{"--list"} << 2 << ""
                                    << "glyphora: [^\n]*'--list'[^\n]*\n";
    QTest::newRow("a misspelt Qt option") << QStringList{"-stlye", "Fusion"} << 2 << ""
                                          << "glyphora: [^\n]*'-stlye'[^\n]*\n";
    // Files are opened only once a window is to show them.
    QTest::newRow("a file name and version")
        << QStringList{"fonts.ttf", "--version"} << 0 << "Zarnitz Glyphora 1\\.00\n"
        << "";
    QTest::newRow("help names the files")
        << QStringList{"--help"} << 0
        << "[^\n]*\nUsage: glyphora \\[option\\.\\.\\.\\] \\[FILE\\.\\.\\.\\]\n(.*\n)*"
        << "";
    // A file name ahead of it does not save a bad option from being refused.
    QTest::newRow("a file and an unknown option") << QStringList{"fonts.ttf", "-now"} << 2 << ""
                                                  << "glyphora: [^\n]*'-now'[^\n]*\n";
    // The pattern asks for one line with the program's prefix and leaves its wording open.
    QTest::newRow("a value for version") << QStringList{"--version=2"} << 2 << ""
                                         << "glyphora: [^\n]*\n";
    QTest::newRow("Qt's -style") << QStringList{"-style", "Fusion", "--version"} << 0
                                 << "Zarnitz Glyphora 1\\.00\n"
                                 << "";
    QTest::newRow("Qt's options, both spellings")
        << QStringList{"-reverse", "--platform=offscreen", "-qwindowgeometry", "576x385+0+0", "-v"}
        << 0 << "Zarnitz Glyphora 1\\.00\n"
        << "";
    // The " +" stands for one or more spaces, so the width of the help's columns may change.
    QTest::newRow("help names the double dash")
        << QStringList{"--help"} << 0 << "(.*\n)*  --  +ends the options[^\n]*\n(.*\n)*"
        << "";
    QTest::newRow("help names --new-window")
        << QStringList{"--help"} << 0
        << "(.*\n)*  --new-window  +opens the FILEs in a window[^\n]*\n(.*\n)*"
        << "";
    // Being last, -display has nothing to take as its value.
    QTest::newRow("a Qt option without its value") << QStringList{"-display"} << 2 << ""
                                                   << "glyphora: [^\n]*'-display'[^\n]*\n";
}

void TstCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // With no display to reach, any attempt to open a window would abort the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Naming the X11 plugin overrides a setting inherited from the test run, such as offscreen,
    // under which a window could open without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), arguments);
    // This also fails when the program could not be started, and errorString then tells why.
    QVERIFY2(program.waitForFinished(10000), qPrintable(program.errorString()));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // The anchored pattern must match the text from end to end, so a stray extra line fails the
    // row.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(output)).match(out).hasMatch(),
             qPrintable(out));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error)).match(err).hasMatch(),
             qPrintable(err));
}

void TstCommandLine::namesTheFontFiles_data()
{
    // Names of files made in the folder before the call.
    QTest::addColumn<QStringList>("existing");
    // The program's own name comes first, as in argv, and stays first in the list for Qt.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    // What QApplication is given.
    QTest::addColumn<QStringList>("qt");

    QTest::newRow("none") << QStringList{} << QStringList{"glyphora"} << QStringList()
                          << QStringList{"glyphora"};
    // Neither name exists in the folder: a plain argument is taken as a file without a look at the
    // disk.
    QTest::newRow("a file and a folder")
        << QStringList{} << QStringList{"glyphora", "a.ttf", "fonts/"}
        << QStringList{"a.ttf", "fonts/"} << QStringList{"glyphora"};
    // A Qt option's value is not a file.
    QTest::newRow("after Qt's options")
        << QStringList{} << QStringList{"glyphora",  "-style",   "Fusion", "-platform",
                                        "offscreen", "-reverse", "b.otf"}
        << QStringList{"b.otf"}
        << QStringList{"glyphora", "-style", "Fusion", "-platform", "offscreen", "-reverse"};
    // The double dash itself ends up in neither list.
    QTest::newRow("after a double dash")
        << QStringList{} << QStringList{"glyphora", "--", "-odd.ttf"} << QStringList{"-odd.ttf"}
        << QStringList{"glyphora"};
    QTest::newRow("Qt's option after a double dash")
        << QStringList{} << QStringList{"glyphora", "a.ttf", "--", "-platform", "b.ttf"}
        << QStringList{"a.ttf", "-platform", "b.ttf"} << QStringList{"glyphora"};
    // As `glyphora *` gives them, in a folder that holds a file named -platform.
    QTest::newRow("a file named as a Qt option")
        << QStringList{"-platform", "a.ttf"} << QStringList{"glyphora", "-platform", "a.ttf"}
        << QStringList{"a.ttf", "-platform"} << QStringList{"glyphora"};
    // Existing files win over the program's own options too, so --version is not answered here.
    QTest::newRow("files named as options that take none")
        << QStringList{"-reverse", "--version", "-h"}
        << QStringList{"glyphora", "--version", "-h", "-reverse"}
        << QStringList{"--version", "-h", "-reverse"} << QStringList{"glyphora"};
    // An option that takes a value claims the next argument first, even when a file of that name
    // exists.
    QTest::newRow("the value of an option that exists")
        << QStringList{"-dark.qss"} << QStringList{"glyphora", "-stylesheet", "-dark.qss", "c.ttf"}
        << QStringList{"c.ttf"} << QStringList{"glyphora", "-stylesheet", "-dark.qss"};
    // In such a folder, the options written another way.
    QTest::newRow("options beside files of their names")
        << QStringList{"-platform", "-reverse"}
        << QStringList{"glyphora", "--platform=offscreen", "-plugin", "one", "--reverse", "-plugin",
                       "two"}
        << QStringList{} << QStringList{"glyphora", "-platform", "offscreen", "-plugin",
                                        "one",      "-plugin",   "two",       "-reverse"};
}

void TstCommandLine::namesTheFontFiles()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QStringList, qt);

    QTemporaryDir folder;
    // Empty files will do, since the names alone matter; each is closed as its QFile goes out of
    // scope.
    for (const QString &name : existing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Filled beforehand to show that the call replaces what the lists held and does not append to
    // it.
    QStringList named{"left over"};
    QStringList qtArguments{"left over"};
    const std::optional<int> status = windows::answerCommandLine(arguments, &named, &qtArguments);
    // Put back before the comparisons, because a failing one returns at once and would leave later
    // rows in a folder that is deleted with this function's end.
    QDir::setCurrent(before);
    // No status means that nothing was answered and the program should go on to start.
    QCOMPARE(status, std::nullopt);
    QCOMPARE(named, files);
    // Compared in order: --platform=offscreen comes out as two arguments, -platform and offscreen,
    // and the repeated -plugin keeps both its values.
    QCOMPARE(qtArguments, qt);
}

// As `glyphora *` runs it in a folder that holds a file named -platform: Qt
// never sees the name, and the program says the file is no font.
void TstCommandLine::aFileNamedAsAQtOptionIsOpened()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("-platform")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a font\n");
    file.close();
    QProcess program;
    program.setWorkingDirectory(folder.path());
    // waitForReadyRead watches the current read channel, which would otherwise be standard output.
    program.setReadChannel(QProcess::StandardError);
    // Had Qt been given these, it would have taken missing.ttf for the name of a platform plugin.
    program.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), {"-platform", "missing.ttf"});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    // The message is expected to give the full path, though the argument is a bare name.
    const QByteArray expected = QFile::encodeName(file.fileName()) + ": not a font file";
    // The message may arrive in pieces, so they are gathered until it is whole, the program ends
    // or 20 seconds bring nothing new.
    while (!said.contains(expected) && program.state() == QProcess::Running &&
           program.waitForReadyRead(20000))
        said += program.readAllStandardError();
    // Picks up what was written just before an exit ended the loop.
    said += program.readAllStandardError();
    // Noted before the kill, after which it could no longer be told whether the program had stayed
    // up.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY2(said.contains(expected), said.constData());
    QVERIFY2(running, said.constData());
}

// This process opens no window itself, so it does without a GUI application object.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
