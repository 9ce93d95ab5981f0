/*
 * Checks the main window from the outside: its starting state, tab order, captions that fit their
 * controls, colour dialogs, closing keys, the find field, and a row's tooltip and menu. Each test
 * loads a window with a given list of family names, acts on it with events and reads the widgets
 * back, often by object name. The application font is shared by all tests, so those that set it
 * put the desktop's font back at their end. In the two arrays of row labels index 0 is a hidden
 * label, and the rows start at 1.
 */
#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "test_support.h"
#include "windows/frm_glyphora_splash.h"
#include "windows/interface_font.h"
#include "windows/interface_font_size.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

using namespace platform;

class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsAsDescribed();
    void tabVisitsTheControlsInOrder();
    void enlargingMovesNothing();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void captionsFitInTheUsersLanguage_data();
    void captionsFitInTheUsersLanguage();
    void captionsFollowTheApplicationFont_data();
    void captionsFollowTheApplicationFont();
    void captionsFitUnderADesktopTheme();
    void colourDialogsSayWhatTheyColour_data();
    void colourDialogsSayWhatTheyColour();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void findBringsMatchesToTheTop_data();
    void findBringsMatchesToTheTop();
    void escapePutsFindAway();
    void rowsTellTheirFullName_data();
    void rowsTellTheirFullName();

private:
    // Read when the test object is made, which is after QTEST_MAIN has created the application and
    // before any test sets a font.
    const QFont desktopFont_ = QApplication::font();
};

namespace {

// A label's rectangle is relative to the scrolled content. Adding the content's origin gives the
// point in the panel's own coordinates, which the events sent to the panel need.
QPoint onPanel(const windows::FrmGlyphora &window, const Label &label)
{
    return label.pixelRect().center() + window.picHolder->contentOrigin();
}

} // namespace

void TstMainWindow::startsAsDescribed()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QCOMPARE(window->windowTitle(), QStringLiteral("Zarnitz Glyphora"));
    QCOMPARE(window->size(), QSize(576, 385));

    // Searching by type and name checks both. A null result stops at QVERIFY2, before the pointer
    // is used.
    for (const char *name : {"chkBold", "chkItalic", "chkUnderline"}) {
        auto *box = window->findChild<QCheckBox *>(QString::fromLatin1(name));
        QVERIFY2(box, name);
        QCOMPARE(box->checkState(), Qt::Unchecked);
    }
    QCOMPARE(window->findChild<QCheckBox *>("chkBold")->text(), QStringLiteral("Bold"));
    QCOMPARE(window->findChild<QCheckBox *>("chkItalic")->text(), QStringLiteral("Italic"));
    QCOMPARE(window->findChild<QCheckBox *>("chkUnderline")->text(), QStringLiteral("Underline"));
    QCOMPARE(window->findChild<QPushButton *>("cmdFontColor")->text(), QStringLiteral("Font"));
    QCOMPARE(window->findChild<QPushButton *>("cmdBackround")->text(), QStringLiteral("Back"));
    QCOMPARE(window->findChild<QLineEdit *>("txtPreviewtext")->text(),
             QStringLiteral("type your sample text here"));
    QCOMPARE(window->lblSTD->caption(), QStringLiteral("Sample Text"));

    // The bar is shown with its full range from 0 to 100 even though the list holds a single
    // family.
    auto *bar = window->findChild<QScrollBar *>("VScroll");
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QVERIFY(bar->isVisible());

    QVERIFY(!window->findChild<QWidget *>("lstFonts")->isVisible());
    // Element 0 of each array is no row. It stays hidden and keeps its placeholder caption while
    // the loaded family is shown from index 1 on.
    QVERIFY(!(*window->lblFontItem)[0].isVisible());
    QVERIFY(!(*window->lblFontLabel)[0].isVisible());
    QCOMPARE((*window->lblFontItem)[0].caption(), QStringLiteral("fontitem"));
    QCOMPARE((*window->lblFontLabel)[0].caption(), QStringLiteral("Font Label"));

    // The scroll bar sits at the right edge of the viewport, the panel fills the rest.
    QCOMPARE(window->VScroll->geometry(), QRect(561, 1, 17, 353));
    QCOMPARE(window->picHolder->pos(), QPoint(1, 1));
}

void TstMainWindow::tabVisitsTheControlsInOrder()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    // focusWidget() is null as long as no window of the program is active, and the key presses
    // below go to whatever it returns.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->txtPreviewtext->setFocus();
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        // Each Tab goes to the widget the previous one reached. A stop too many or too few shifts
        // the rest of the list, so the comparison catches it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"chkBold", "chkItalic", "chkUnderline", "cmdFontColor", "cmdBackround"}));
}

void TstMainWindow::enlargingMovesNothing()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    // Remembers where each child sits within its parent. A child created only after the resize
    // would be compared with the empty rectangle that before[child] adds for an unknown key.
    QMap<QWidget *, QRect> before;
    for (QWidget *child : window->findChildren<QWidget *>())
        before[child] = child->geometry();
    window->resize(900, 700);
    // Lets queued events run, so that a layout postponed to the event loop has happened before the
    // second look.
    QTest::qWait(0);
    for (QWidget *child : window->findChildren<QWidget *>())
        QVERIFY2(child->geometry() == before[child], qPrintable(child->objectName()));
}

void TstMainWindow::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("points");
    // The ratio is set for the whole process, so each ratio needs a run of its own. Having it in
    // the row name tells the results of those runs apart.
    const QString ratio = QStringLiteral(" at device pixel ratio %1").arg(qApp->devicePixelRatio());
    const struct {
        const char *name;
        const char *file;
        double points;
    } fonts[] = {
        {"DejaVu Sans 9", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 9},
        {"Liberation Sans 9", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         9},
        {"Noto Sans 9", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 9},
        {"Noto Sans 10", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 10},
        {"Cantarell 11", "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", 11},
    };
    for (const auto &font : fonts)
        QTest::newRow(qPrintable(QString::fromLatin1(font.name) + ratio))
            << QString::fromLatin1(font.file) << font.points;
}

// The desktop's family stays, lowered only as far as every caption needs.
void TstMainWindow::captionsFitTheirControls()
{
    QFETCH(QString, file);
    QFETCH(double, points);
    // The ratio the test was started at, by CTest.
    QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    if (!QFile::exists(file))
        GLYPHORA_CANNOT_RUN_HERE((file + " is not installed (./test.sh installs it)").toUtf8());
    // addApplicationFont() gives -1 for a file it cannot use. The family is then asked for by id,
    // because setFont() needs the name stored in the file and not the label of the data row.
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    QFont desktop(QFontDatabase::applicationFontFamilies(id).first());
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    // Fits the font once, as it is now. This test creates no CaptionFitting, so a font set later
    // stays as set, which the trial with the larger font below relies on.
    windows::fitInterfaceFontToCaptions();
    const QFont chosen = QApplication::font();
    qInfo("%s: %g pt", qPrintable(desktop.family()), chosen.pointSizeF());
    QCOMPARE(chosen.family(), desktop.family());
    QVERIFY(chosen.pointSizeF() >= 7 && chosen.pointSizeF() <= points);

    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    const QStringList cut = test::cutCaptions(*window) + test::cutCaptions(*window->splash());
    // Unlike in the tests further down, having reached 7 pt is no excuse here: no caption may be
    // cut.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    // Shows that the font came down no further than it had to: half a point more must cut at least
    // one caption. If Cantarell 11 came down to 9.5, a window at 10 would have to show a cut one.
    // A font that was not lowered has no larger size to try.
    if (chosen.pointSizeF() < points) {
        QFont larger = chosen;
        larger.setPointSizeF(chosen.pointSizeF() + 0.5);
        QApplication::setFont(larger);
        auto roomier = test::loadWindow({QStringLiteral("DejaVu Sans")});
        QVERIFY(!(test::cutCaptions(*roomier) + test::cutCaptions(*roomier->splash())).isEmpty());
    }
    QApplication::setFont(desktopFont_);
}

namespace {

// A language whose words are all half as long again as the English ones.
class LongerTranslator : public QTranslator {
public:
    // Appends the first half of the text, rounded up: "Bold" becomes "BoldBo", and the nine
    // letters of "Underline" get five more, "UnderlineUnder". For any other context the null
    // string makes Qt go on to the next translator or to the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!QByteArray(context).startsWith("windows::FrmGlyphora"))
            return {};
        const QString text = QString::fromUtf8(source);
        return text + text.left((text.size() + 1) / 2);
    }
    // Nothing is loaded into this translator, so the base class would call it empty, and
    // installTranslator() reports an empty one as a failure.
    bool isEmpty() const override { return false; }
};

} // namespace

// German and French come from the program's own resources, while "longer" selects the class above
// and stands for wordier languages.
void TstMainWindow::captionsFitInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "longer"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The captions measured are the ones the window shows, in the user's language.
void TstMainWindow::captionsFitInTheUsersLanguage()
{
    QFETCH(QString, language);
    const QString file =
        QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf");
    if (!QFile::exists(file))
        GLYPHORA_CANNOT_RUN_HERE((file + " is not installed (./test.sh installs it)").toUtf8());
    std::unique_ptr<QTranslator> translator;
    if (language == QLatin1String("longer")) {
        translator = std::make_unique<LongerTranslator>();
    } else {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral(":/i18n/glyphora_") + language));
    }
    // Installed before the font is fitted and the window made, so that both work with the
    // translated captions.
    QCoreApplication::installTranslator(translator.get());
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    QFont desktop(QFontDatabase::applicationFontFamilies(id).first());
    desktop.setPointSizeF(11);
    QApplication::setFont(desktop);
    windows::fitInterfaceFontToCaptions();
    const QFont chosen = QApplication::font();
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    // If the translation had not taken effect, the test would merely repeat the English case and
    // could pass for the wrong reason.
    QVERIFY(window->chkBold->caption() != QLatin1String("Bold"));
    const QStringList cut = test::cutCaptions(*window) + test::cutCaptions(*window->splash());
    // The translator and the font are undone before the last check, because a failing check leaves
    // the function. The cut captions had to be gathered earlier, since they depend on both.
    QCoreApplication::removeTranslator(translator.get());
    QApplication::setFont(desktopFont_);
    // Long words may not fit even at the smallest size, so cut captions are accepted at exactly 7
    // pt and at no other size.
    QVERIFY2(cut.isEmpty() || chosen.pointSizeF() == 7,
             qPrintable(QStringLiteral("%1 pt: %2").arg(chosen.pointSizeF()).arg(cut.join(", "))));
}

void TstMainWindow::captionsFollowTheApplicationFont_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("points");
    const QString cantarell =
        QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf");
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QTest::newRow("Cantarell 11") << cantarell << 11.0;
    QTest::newRow("Cantarell 18") << cantarell << 18.0;
    QTest::newRow("DejaVu Sans 18") << dejaVu << 18.0;
}

// A desktop theme sets its font once the window is up, and a desktop sends a
// new one whenever the user picks one: the captions still fit, or the font
// has come down to 7 pt.
void TstMainWindow::captionsFollowTheApplicationFont()
{
    QFETCH(QString, file);
    QFETCH(double, points);
    if (!QFile::exists(file))
        GLYPHORA_CANNOT_RUN_HERE((file + " is not installed (./test.sh installs it)").toUtf8());
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    QFont desktop(QFontDatabase::applicationFontFamilies(id).first());
    desktop.setPointSizeF(points);

    // Must exist before setFont() below, because it is what lowers the font again when the
    // application's font changes.
    windows::CaptionFitting fitting;
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setFont(desktop);
    // Read straight after setFont(), so the fitting has to have answered by now, and the size may
    // already be below the one asked for.
    const QFont chosen = QApplication::font();
    QCOMPARE(chosen.family(), desktop.family());
    // The window gets the new font through events, so this waits for it. Measured earlier, the
    // captions could still be in the old font.
    QTRY_COMPARE(window->font(), chosen);
    const QStringList cut = test::cutCaptions(*window) + test::cutCaptions(*window->splash());
    QVERIFY2(cut.isEmpty() || chosen.pointSizeF() == 7,
             qPrintable(QStringLiteral("%1 pt: %2").arg(chosen.pointSizeF()).arg(cut.join(", "))));
    QApplication::setFont(desktopFont_);
}

// qt6ct, configured for Cantarell 11 as GNOME has it, sets the font only once
// the event loop runs, after the program has fitted the one it started with.
void TstMainWindow::captionsFitUnderADesktopTheme()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != QLatin1String("qt6ct"))
        QSKIP("runs under qt6ct and its own configuration (see tests/CMakeLists.txt)");
    windows::useServedInterfaceFamily();
    windows::CaptionFitting fitting;
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(QApplication::font().family(), QStringLiteral("Cantarell"));
    // Gives events queued by the change of font their turn before the size is read and the
    // captions are measured.
    QCoreApplication::processEvents();
    const qreal points = QApplication::font().pointSizeF();
    qInfo("Cantarell: %g pt", points);
    const QStringList cut = test::cutCaptions(*window) + test::cutCaptions(*window->splash());
    QVERIFY2(cut.isEmpty() || points == 7,
             qPrintable(QStringLiteral("%1 pt: %2").arg(points).arg(cut.join(", "))));
}

void TstMainWindow::colourDialogsSayWhatTheyColour_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("Font") << "cmdFontColor"
                          << "Sample Text Colour";
    QTest::newRow("Back") << "cmdBackround"
                          << "Background Colour";
}

void TstMainWindow::colourDialogsSayWhatTheyColour()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Stays empty if no dialog turns up, so the comparison at the end fails in that case too.
    QString shown;
    // The dialog runs its own event loop; it is read and cancelled from inside it.
    QTimer poll;
    // Looks again at each tick until a modal dialog is there. Before that activeModalWidget() is
    // null and so is the result of the cast. reject() closes the dialog without choosing a colour
    // and lets the click below return.
    connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            dialog->reject();
        }
    });
    // Has to run before the click, which does not return until the dialog is closed.
    poll.start(10);
    QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
    poll.stop();
    QCOMPARE(shown, title);
}

void TstMainWindow::keysCloseTheWindow_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TstMainWindow::keysCloseTheWindow()
{
    QFETCH(QKeySequence, keys);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Sent to the text box, so the shortcut has to work while the user is typing there.
    QTest::keySequence(window->txtPreviewtext, keys);
    // Closing only hides the window as far as this test sees: the variable still holds the object,
    // so it can be asked.
    QVERIFY(!window->isVisible());
}

void TstMainWindow::findBringsMatchesToTheTop_data()
{
    QTest::addColumn<QString>("typed");
    // A list separated by commas, read by QKeySequence::fromString(). A QKeySequence holds at most
    // four keys, which limits how many a row can press.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<QString>("result");
    // "0015" is in rows 15 and 150 to 159.
    QTest::newRow("typing") << "00150"
                            << "" << 150 << "1 of 1";
    QTest::newRow("case is ignored") << "fONT 00042"
                                     << "" << 42 << "1 of 1";
    QTest::newRow("first match") << "0015"
                                 << "" << 15 << "1 of 11";
    QTest::newRow("Enter goes on") << "0015"
                                   << "Return" << 150 << "2 of 11";
    // The first match is row 15, Return goes on to 150 and F3 to 151, the third of 11.
    QTest::newRow("F3 goes on") << "0015"
                                << "Return, F3" << 151 << "3 of 11";
    QTest::newRow("Shift+F3 goes back") << "0015"
                                        << "F3, F3, Shift+F3" << 150 << "2 of 11";
    // One step back from match 1 lands on match 11, which is row 159.
    QTest::newRow("back from the first wraps") << "0015"
                                               << "Shift+F3" << 159 << "11 of 11";
    // "Font" still matches row 1 while it is typed. The "s" then matches nothing, and the list
    // stays where it is.
    QTest::newRow("no match") << "Fonts"
                              << "" << 1 << "No match";
}

void TstMainWindow::findBringsMatchesToTheTop()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(int, topRow);
    QFETCH(QString, result);
    const QStringList fonts = test::numberedFonts(200);
    auto window = test::loadWindow(fonts);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("findText"));
    QVERIFY(field && field->isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, typed);
    // An empty text gives a sequence of count 0, so the loop presses nothing for rows without
    // keys.
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keySequence(field, QKeySequence(sequence[i]));

    // With 200 rows each step of the bar is a row.
    QCOMPARE(window->VScroll->value() + 1, topRow);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("findResult"))->text(), result);
    // All 200 tags are still there in their order: find moves the view and does not filter.
    QCOMPARE(test::tagCaptions(*window), fonts);
}

void TstMainWindow::escapePutsFindAway()
{
    auto window = test::loadWindow(test::numberedFonts(20));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("findText"));
    QTest::keyClicks(field, QStringLiteral("Font 00012"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->isVisible());
    // The focus must go back to the text box and not be lost with the hidden field. The unchanged
    // sample then shows that nothing typed into the field ended up there.
    QCOMPARE(QApplication::focusWidget(), window->txtPreviewtext);
    QCOMPARE(window->txtPreviewtext->text(), QStringLiteral("type your sample text here"));
}

void TstMainWindow::rowsTellTheirFullName_data()
{
    QTest::addColumn<bool>("onSample");
    QTest::newRow("on the tag") << false;
    QTest::newRow("on the sample") << true;
}

// A tooltip shows the name the tag shortens, and the row's menu copies it.
void TstMainWindow::rowsTellTheirFullName()
{
    QFETCH(bool, onSample);
    const QString name = QStringLiteral("Noto Sans Display SemiCondensed Light");
    // The last two names differ only in their final word, so a shortened tag may not tell them
    // apart and the tooltip has to come from the right row.
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans"), name,
                                    QStringLiteral("Noto Sans Display SemiCondensed Medium")});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Index 2 is the second family loaded, the one in name.
    const Label &label = onSample ? (*window->lblFontItem)[2] : (*window->lblFontLabel)[2];
    const QPoint point = onPanel(*window, label);
    QWidget *panel = window->picHolder;

    // Sent by hand, the request for a tooltip arrives without the usual wait for a resting mouse.
    // The event takes the point both within the panel and on the screen.
    QHelpEvent hover(QEvent::ToolTip, point, panel->mapToGlobal(point));
    QApplication::sendEvent(panel, &hover);
    QTRY_COMPARE(QToolTip::text(), name);

    // Emptied first, so that a name copied for the previous data row cannot satisfy the last
    // check.
    QGuiApplication::clipboard()->clear();
    // What the window makes of a right click, which QTest's click does not go through.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, panel->mapToGlobal(point));
    QApplication::sendEvent(panel, &rightClick);
    // The menu has to be open when sendEvent() returns. One that ran its own event loop would hold
    // the test up before this line.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    // The ampersands mark access keys and are no part of the wording. Separators have no text and
    // appear as the empty strings in the list.
    for (const QAction *action : menu->actions())
        items << action->text().remove(QLatin1Char('&'));
    QCOMPARE(items, (QStringList{"Copy Font Name", "Copy As", "", "Font Details…", "Characters…",
                                 "Add to Shortlist", "Add to Collection", "", "Install", "Remove…",
                                 "", "Show Only…", "Type Settings…"}));
    QAction *copy = menu->actions().first();
    QCOMPARE(copy->text().remove(QLatin1Char('&')), QStringLiteral("Copy Font Name"));
    // Clicks where the entry is drawn instead of triggering the action, so the path from the mouse
    // to the clipboard is covered.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QCOMPARE(QGuiApplication::clipboard()->text(), name);
}

QTEST_MAIN(TstMainWindow)
#include "tst_main_window.moc"
