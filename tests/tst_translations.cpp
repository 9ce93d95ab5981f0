/*
 * Checks what language the program shows by changing the default locale, loading translations and
 * then reading the results off real widgets and messages. The colour dialog, the counted messages
 * and the layout direction are checked after startIn() has switched the locale. The last case
 * installs MarkingTranslator instead, which brackets text from the program's own contexts, and
 * unmarkedTexts() then collects whatever is still bare. The locale, the translators and the layout
 * direction belong to the whole process, so cleanup() puts them back after every data row.
 */
#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "typeset/font_families.h"
#include "windows/application_identity.h"
#include "windows/font_files.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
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
    void everyCaptionComesFromTheProgramsOwnContexts_data();
    void everyCaptionComesFromTheProgramsOwnContexts();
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

// The file is picked by language alone: de_DE gives qtbase_de.qm. For C the result would be
// qtbase_C.qm, so callers leave that locale out of their check.
QString qtTranslation(const QString &locale)
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
           QStringLiteral("/qtbase_%1.qm").arg(QLocale(locale).name().left(2));
}

// Marks every text asked for in one of the program's own contexts, and no
// other: a text taken from Qt's contexts, or given no translation, stays bare.
class MarkingTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    // With no file loaded the base class calls itself empty, and installTranslator() reports
    // failure for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray name(context);
        // The match is on the start of the context, so windows::FrmGlyphora counts as the
        // program's and QColorDialog does not.
        for (const char *own :
             {"platform::", "typeset::", "model::", "rows::", "samples::", "windows::"}) {
            if (name.startsWith(own))
                return QStringLiteral("\u2039%1\u203A").arg(QString::fromUtf8(source));
        }
        // A null string makes Qt go on to the next translator and at last to the source text.
        return {};
    }
};

bool isMarked(const QString &text)
{
    // Both ends are needed: a caption with something added outside tr(), such as a colon after the
    // closing mark, counts as unmarked.
    return text.startsWith(u'\u2039') && text.endsWith(u'\u203A');
}

// The texts a person reads on a widget and its children that are not marked,
// each with where it is; `read` counts every text.
QStringList unmarkedTexts(const QWidget &top, int &read)
{
    QStringList unmarked;
    const auto check = [&](const QWidget *widget, const QString &what, const QString &text) {
        if (text.isEmpty())
            return;
        ++read;
        if (!isMarked(text))
            unmarked << QStringLiteral("%1 %2: %3").arg(widget->objectName(), what, text);
    };
    // findChildren() gives descendants only, so the top widget is put in by hand.
    QList<const QWidget *> widgets{&top};
    for (const QWidget *child : top.findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        check(widget, QStringLiteral("accessible name"), widget->accessibleName());
        check(widget, QStringLiteral("tooltip"), widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(widget, QStringLiteral("text"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            check(widget, QStringLiteral("text"), button->text());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            check(widget, QStringLiteral("placeholder"), edit->placeholderText());
        // The languages are named by Qt, in English and in their own words.
        if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            // Only the first entry of the language list is checked; if that list is empty,
            // itemText(0) is an empty string and is passed over.
            const bool languages = box->objectName() == QLatin1String("showLanguage");
            for (int item = 0; item < (languages ? 1 : box->count()); ++item)
                check(widget, QStringLiteral("item"), box->itemText(item));
        }
        if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
            check(widget, QStringLiteral("title"), menu->title());
            for (const QAction *action : menu->actions()) {
                check(widget, QStringLiteral("action"), action->text());
                // An action without a tooltip of its own returns its text less the ampersand:
                // &Copy gives Copy. That is passed as empty, so the same words are not counted
                // twice in `read`.
                check(widget, QStringLiteral("action tooltip"),
                      action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                          ? QString()
                          : action->toolTip());
            }
        }
    }
    return unmarked;
}

} // namespace

void TstTranslations::cleanup()
{
    // Finds translators parented to the application, as MarkingTranslator is; one with another
    // owner would be passed over.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Sent after the translators are gone, so the application takes its direction anew without
    // them.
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
    // Qt's source text is English already, so C and English need no file. For another language a
    // missing one would leave Cancel in English, which says nothing about the program.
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
    // The click further down does not return while the dialog is open, so this timer, running
    // inside the dialog's own event loop, has to read and close it.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // A dialog that never shows up fails the case instead of hanging it.
        if (!dialog) {
            // 500 ticks of 10 ms allow about five seconds; the two strings then stay empty and the
            // comparisons fail.
            if (++ticks == 500)
                poll.stop();
            return;
        }
        poll.stop();
        shownTitle = dialog->windowTitle();
        if (const auto *buttons = dialog->findChild<QDialogButtonBox *>())
            if (const QPushButton *button = buttons->button(QDialogButtonBox::Cancel))
                shownCancel = button->text().remove(QLatin1Char('&'));
        // Ends the dialog's event loop, which lets mouseClick() return.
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
    // English groups the digits, so 1200 is said as 1,200; %1 is left for the folder's path,
    // filled in by the test.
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
    // Comparing whole lists also demands that the folder gives one message, not one for each file.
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
    // The application is checked first, then a window made afterwards, which takes its direction
    // from it.
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QCOMPARE(window->layoutDirection(), direction);
}

void TstTranslations::everyCaptionComesFromTheProgramsOwnContexts_data()
{
    QTest::addColumn<QString>("part");
    // The fewest texts the walk must come across, so that a part found nearly empty cannot pass
    // for a translated one.
    QTest::addColumn<int>("least");

    QTest::newRow("the Show only bar") << "showOnlyBar" << 100;
    QTest::newRow("the find field") << "findField" << 8;
    QTest::newRow("the row menu") << "rowMenu" << 15;
}

// What the rows and their bars show goes through tr() in the program's own
// contexts, so a translation reaches every word of it.
void TstTranslations::everyCaptionComesFromTheProgramsOwnContexts()
{
    QFETCH(QString, part);
    QFETCH(int, least);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    // Installed before the window is built, so captions set while it is built pass through it.
    // Having the application as parent is what lets cleanup() find it.
    QCoreApplication::installTranslator(new MarkingTranslator(qApp));
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The same keys are pressed whichever part is examined. The typed text goes to whatever has
    // the focus after Ctrl+F, and the menu key comes after Alt+Down has picked a row.
    QTest::keyClick(window->txtPreviewtext, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Deja"));
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->picHolder, Qt::Key_Menu);

    const QWidget *shown = nullptr;
    for (const QWidget *widget : window->findChildren<QWidget *>(part))
        if (widget->isVisible())
            shown = widget;
    QVERIFY2(shown, qPrintable(part));
    int read = 0;
    const QStringList unmarked = unmarkedTexts(*shown, read);
    // An open popup holds the mouse and keyboard, so it is closed before the checks below can
    // leave the function.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        menu->close();
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    QVERIFY2(read >= least, qPrintable(QString::number(read)));
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
