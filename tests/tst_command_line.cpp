#include "windows/application_identity.h"

#include <QtTest>

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void namesTheFontFiles_data();
    void namesTheFontFiles();
};

void TstCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // Both columns are patterns for the whole of standard output and standard error.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Zarnitz Glyphora 1\\.00\n"
                             << "";
    // Help names Qt's options as well as the program's own.
    const QString help = "Zarnitz Glyphora, [^\n]*\n(.*\n)*  -style <style> .*\n(.*\n)*";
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
    QTest::newRow("a file and an unknown option") << QStringList{"fonts.ttf", "-now"} << 2 << ""
                                                  << "glyphora: [^\n]*'-now'[^\n]*\n";
    QTest::newRow("a value for version") << QStringList{"--version=2"} << 2 << ""
                                         << "glyphora: [^\n]*\n";
    QTest::newRow("Qt's -style") << QStringList{"-style", "Fusion", "--version"} << 0
                                 << "Zarnitz Glyphora 1\\.00\n"
                                 << "";
    QTest::newRow("Qt's options, both spellings")
        << QStringList{"-reverse", "--platform=offscreen", "-qwindowgeometry", "576x385+0+0", "-v"}
        << 0 << "Zarnitz Glyphora 1\\.00\n"
        << "";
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), arguments);
    QVERIFY2(program.waitForFinished(10000), qPrintable(program.errorString()));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(output)).match(out).hasMatch(),
             qPrintable(out));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error)).match(err).hasMatch(),
             qPrintable(err));
}

void TstCommandLine::namesTheFontFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("none") << QStringList{"glyphora"} << QStringList();
    QTest::newRow("a file and a folder")
        << QStringList{"glyphora", "a.ttf", "fonts/"} << QStringList{"a.ttf", "fonts/"};
    // A Qt option's value is not a file.
    QTest::newRow("after Qt's options")
        << QStringList{"glyphora",  "-style",   "Fusion", "-platform",
                       "offscreen", "-reverse", "b.otf"}
        << QStringList{"b.otf"};
    QTest::newRow("after a double dash")
        << QStringList{"glyphora", "--", "-odd.ttf"} << QStringList{"-odd.ttf"};
}

void TstCommandLine::namesTheFontFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);

    QStringList named{"left over"};
    QCOMPARE(windows::answerCommandLine(arguments, &named), std::nullopt);
    QCOMPARE(named, files);
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
