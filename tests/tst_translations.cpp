#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "test_support.h"
#include "typeset/font_families.h"
#include "windows/application_identity.h"
#include "windows/font_files.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TstTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void theColourDialogSpeaksTheLanguage_data();
    void theColourDialogSpeaksTheLanguage();
    void englishCountsAgreeWithTheirNumber_data();
    void englishCountsAgreeWithTheirNumber();
    void aRightToLeftLanguageLaysOutFromTheRight_data();
    void aRightToLeftLanguageLaysOutFromTheRight();
};

namespace {

// Each case starts from the locale it names, as the program starts from the user's.
void startIn(const QString &locale)
{
    QLocale::setDefault(QLocale(locale));
    windows::useTranslations();
    // The application takes the direction a translation gives when told of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString qtTranslation(const QString &locale)
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
           QStringLiteral("/qtbase_%1.qm").arg(QLocale(locale).name().left(2));
}

} // namespace

void TstTranslations::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QLocale::setDefault(QLocale::c());
}

void TstTranslations::theColourDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("C") << "C"
                       << "Bold"
                       << "Sample Text Colour"
                       << "Cancel";
    QTest::newRow("English") << "en_GB"
                             << "Bold"
                             << "Sample Text Colour"
                             << "Cancel";
    QTest::newRow("German") << "de_DE"
                            << "Fett"
                            << "Farbe des Mustertexts"
                            << "Abbrechen";
}

// The window's captions and the dialog's title are the program's own strings;
// the dialog's buttons are Qt's, from its own translation.
void TstTranslations::theColourDialogSpeaksTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, bold);
    QFETCH(QString, title);
    QFETCH(QString, cancel);

    const QString qtOwn = qtTranslation(locale);
    if (!locale.startsWith(QLatin1String("en")) && locale != QLatin1String("C") &&
        !QFile::exists(qtOwn))
        GLYPHORA_CANNOT_RUN_HERE(qPrintable(qtOwn + QStringLiteral(" is not installed")));
    startIn(locale);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->chkBold->caption(), bold);

    QString shownTitle;
    QString shownCancel;
    QTimer poll;
    int ticks = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // A dialog that never shows up fails the case instead of hanging it.
        if (!dialog) {
            if (++ticks == 500)
                poll.stop();
            return;
        }
        poll.stop();
        shownTitle = dialog->windowTitle();
        if (const auto *buttons = dialog->findChild<QDialogButtonBox *>())
            if (const QPushButton *button = buttons->button(QDialogButtonBox::Cancel))
                shownCancel = button->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    poll.start(10);
    QTest::mouseClick(window->cmdFontColor, Qt::LeftButton);

    QCOMPARE(shownTitle, title);
    QCOMPARE(shownCancel, cancel);
}

void TstTranslations::englishCountsAgreeWithTheirNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("said");

    QTest::newRow("C, one") << "C" << 1 << "1 file in %1 was not a font";
    QTest::newRow("C, two") << "C" << 2 << "2 files in %1 were not fonts";
    QTest::newRow("English, one") << "en_US" << 1 << "1 file in %1 was not a font";
    QTest::newRow("English, thousands") << "en_US" << 1200 << "1,200 files in %1 were not fonts";
}

// The source text is written for more than one; the singular is English's own.
void TstTranslations::englishCountsAgreeWithTheirNumber()
{
    QFETCH(QString, locale);
    QFETCH(int, files);
    QFETCH(QString, said);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (int i = 0; i < files; ++i) {
        QFile note(folder.filePath(QStringLiteral("note%1.txt").arg(i)));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("not a font\n");
    }
    startIn(locale);
    typeset::FontFamilies families;
    const windows::OpenedFiles opened = windows::openFontFiles(families, {folder.path()});
    QCOMPARE(opened.problems, QStringList{said.arg(folder.path())});
}

void TstTranslations::aRightToLeftLanguageLaysOutFromTheRight_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("C") << "C" << Qt::LeftToRight;
    QTest::newRow("German") << "de_DE" << Qt::LeftToRight;
    QTest::newRow("Arabic") << "ar_EG" << Qt::RightToLeft;
    QTest::newRow("Hebrew") << "he_IL" << Qt::RightToLeft;
}

// Qt's own translation for the language says which way it reads.
void TstTranslations::aRightToLeftLanguageLaysOutFromTheRight()
{
    QFETCH(QString, locale);
    QFETCH(Qt::LayoutDirection, direction);

    if (locale != QLatin1String("C") && !QFile::exists(qtTranslation(locale)))
        GLYPHORA_CANNOT_RUN_HERE(
            qPrintable(qtTranslation(locale) + QStringLiteral(" is not installed")));
    startIn(locale);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QCOMPARE(window->layoutDirection(), direction);
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
