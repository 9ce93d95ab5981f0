/*
 * Checks the list of installed families from fontconfig's answer to the captions of the main
 * window, and the replacement of requested names by served ones. The catalogue is compared with
 * fc-scan, a separate program run over the same folder, then handed to the screen from which the
 * form is filled. The interface font test changes the application's font and puts it back at the
 * end.
 */
#include "platform/screen.h"
#include "test_support.h"
#include "typeset/served_family.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"

#include <QProcess>
#include <QtTest>

// The fontconfig configuration of these tests holds one known folder only.
class TstFontCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsMatchTheInstalledFamilies();
    void servedFamily_data();
    void servedFamily();
    void genericInterfaceFontBecomesAnInstalledFamily();
};

void TstFontCatalogue::rowsMatchTheInstalledFamilies()
{
    const QString folder = qEnvironmentVariable("GLYPHORA_TEST_FONT_DIR");
    QVERIFY(QDir(folder).exists());
    QProcess scan;
    // Prints the first family name of each face, one to a line. A family with four styles comes
    // four times, hence the removal of duplicates below.
    scan.start(QStringLiteral("fc-scan"),
               {QStringLiteral("--format"), QStringLiteral("%{family[0]}\n"), folder});
    QVERIFY(scan.waitForFinished(30000));
    QStringList expected =
        QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    expected.removeDuplicates();
    QVERIFY(expected.size() >= 2);
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    QStringList families = windows::SystemFontCatalogue().families();
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(families, expected);

    // The catalogue is handed over before the form is made. The captions are compared unsorted, so
    // the window must itself list the families without regard to case.
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    QCOMPARE(test::tagCaptions(*window), expected);
}

void TstFontCatalogue::servedFamily_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("served");
    QTest::newRow("installed family") << "Liberation Mono"
                                      << "Liberation Mono";
    QTest::newRow("other case") << "liberation mono"
                                << "Liberation Mono";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << "  " << QString();
    // The length keeps the NUL in the string: 10 letters, the NUL and 4 more make 15. Without it
    // the text would end at the NUL and ask for "Liberation".
    QTest::newRow("NUL inside") << QString::fromUtf16(u"Liberation\0Mono", 15) << QString();
}

void TstFontCatalogue::servedFamily()
{
    QFETCH(QString, requested);
    QFETCH(QString, served);
    QCOMPARE(typeset::servedFamily(requested), served);
}

void TstFontCatalogue::genericInterfaceFontBecomesAnInstalledFamily()
{
    const QFont original = QApplication::font();
    const QStringList installed = windows::SystemFontCatalogue().families();

    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 11));
    windows::useServedInterfaceFamily();
    const QFont served = QApplication::font();
    QVERIFY2(installed.contains(served.family()), qPrintable(served.family()));
    QCOMPARE(served.pointSize(), 11);

    // This name must come through letter for letter in its lower case, unlike servedFamily above,
    // which turns "liberation mono" into "Liberation Mono".
    QApplication::setFont(QFont(QStringLiteral("liberation serif"), 10));
    windows::useServedInterfaceFamily();
    QCOMPARE(QApplication::font().family(), QStringLiteral("liberation serif"));
    QApplication::setFont(original);
}

QTEST_MAIN(TstFontCatalogue)
#include "tst_font_catalogue.moc"
