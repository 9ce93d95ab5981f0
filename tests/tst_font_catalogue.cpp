#include "platform/font_catalogue.h"
#include "platform/screen.h"
#include "test_support.h"

#include <QProcess>
#include <QtTest>

// The fontconfig configuration of these tests holds one known folder only.
class TstFontCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsMatchTheInstalledFamilies();
};

void TstFontCatalogue::rowsMatchTheInstalledFamilies()
{
    const QString folder = qEnvironmentVariable("GLYPHORA_TEST_FONT_DIR");
    QVERIFY(QDir(folder).exists());
    QProcess scan;
    scan.start(QStringLiteral("fc-scan"),
               {QStringLiteral("--format"), QStringLiteral("%{family[0]}\n"), folder});
    QVERIFY(scan.waitForFinished(30000));
    QStringList expected = QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    expected.removeDuplicates();
    QVERIFY(expected.size() >= 2);
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    QStringList families = platform::SystemFontCatalogue().families();
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(families, expected);

    platform::Screen::instance().setCatalogue(std::make_unique<platform::SystemFontCatalogue>());
    auto window = platform::Form::create<windows::FrmGlyphora>();
    QCOMPARE(test::tagCaptions(*window), expected);
}

QTEST_MAIN(TstFontCatalogue)
#include "tst_font_catalogue.moc"
