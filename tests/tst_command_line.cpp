#include <QtTest>

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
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
    QTest::newRow("a file name") << QStringList{"fonts.ttf"} << 2 << ""
                                 << "glyphora: [^\n]*'fonts\\.ttf'[^\n]*\n";
    QTest::newRow("version and more") << QStringList{"--version", "now"} << 2 << ""
                                      << "glyphora: [^\n]*'now'[^\n]*\n";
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

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
