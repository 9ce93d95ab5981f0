/*
 * Checks that no French caption of the main window or its splash window is cut short, with one
 * test row for each desktop font and size. A row sets the French locale, the translations and the
 * application's font before it loads the window. Locale, translators and font belong to the whole
 * process, so cleanup() resets them after each row.
 */
#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "test_support.h"
#include "windows/application_identity.h"
#include "windows/frm_glyphora_splash.h"
#include "windows/interface_font_size.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

using namespace platform;

// French words are longer than English ones: the main window's French
// captions fit their controls at the fonts desktops give.
class TstFrenchCaptions : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void frenchCaptionsFit_data();
    void frenchCaptionsFit();

private:
    // Read while the test object is built, after QTEST_MAIN has made the QApplication and before
    // any row sets a font.
    const QFont desktopFont_ = QApplication::font();
};

void TstFrenchCaptions::cleanup()
{
    // findChildren() returns a list of its own, so deleting the translators does not disturb the
    // loop.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(desktopFont_);
}

void TstFrenchCaptions::frenchCaptionsFit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("points");
    QTest::newRow("DejaVu Sans 9") << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" << 9.0;
    QTest::newRow("Noto Sans 10") << "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf" << 10.0;
    QTest::newRow("Cantarell 11") << "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"
                                  << 11.0;
}

void TstFrenchCaptions::frenchCaptionsFit()
{
    QFETCH(QString, file);
    QFETCH(double, points);
    if (!QFile::exists(file))
        GLYPHORA_CANNOT_RUN_HERE((file + " is not installed (./test.sh installs it)").toUtf8());
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    windows::useTranslations();
    QFont desktop(QFontDatabase::applicationFontFamilies(id).first());
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    windows::fitInterfaceFontToCaptions();
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    // Proves that the French texts are loaded: shorter English captions could fit and let the row
    // pass for nothing.
    QCOMPARE(window->chkBold->caption(), QStringLiteral("Gras"));
    const QStringList cut = test::cutCaptions(*window) + test::cutCaptions(*window->splash());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(TstFrenchCaptions)
#include "tst_french_captions.moc"
