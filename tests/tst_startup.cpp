/*
 * Checks the start of the program from the outside: the order in which the windows load, then
 * where typing goes, how the splash and icon look, and the identity strings. A recorder hooks into
 * the application's events and the platform's failure hook, turns each visible change into a short
 * string, and the load test compares the whole list with the expected one. It has to be in place
 * before the window is loaded, since it sees only what changes while it lives. The other tests
 * inspect a finished window or the application's own settings directly.
 */
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "windows/application_identity.h"
#include "windows/frm_glyphora_splash.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>

using namespace platform;

namespace {

// Writes down what a person would see change while the main window loads, in
// the order it happens. It looks again at every step of the row builder and at
// every event, so nothing between two of them goes unseen.
class StartupRecord : public QObject {
public:
    explicit StartupRecord(std::function<bool(Operation)> failing)
    {
        qApp->installEventFilter(this);
        setFailureHook([this, failing](Operation operation) {
            look();
            return failing && failing(operation);
        });
    }
    // The hook holds a raw pointer to this object, so it must be replaced before the object goes
    // away.
    ~StartupRecord() override
    {
        setFailureHook({});
        qApp->removeEventFilter(this);
    }

    // One last look picks up changes that came after the final event, such as a focus or selection
    // set just before loading returned.
    QStringList events()
    {
        look();
        return events_;
    }

protected:
    // The filter runs before the widget handles the event, and looking first puts a state change
    // ahead of the window event that follows it. That is how "default pointer" comes before
    // "splash hidden". Returning false lets each event go on to its widget, so recording doesn't
    // alter the load.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        look();
        const QString name = watched->objectName();
        const QString window = name == QLatin1String("frmGlyphoraSplash") ? QStringLiteral("splash")
                               : name == QLatin1String("frmGlyphora")
                                   ? QStringLiteral("main window")
                                   : QString();
        if (window.isEmpty())
            return false;
        if (event->type() == QEvent::Show)
            events_ << window + QStringLiteral(" shown");
        else if (event->type() == QEvent::Hide)
            events_ << window + QStringLiteral(" hidden");
        else if (event->type() == QEvent::Paint && !events_.contains(window + " painted"))
            events_ << window + QStringLiteral(" painted");
        return false;
    }

private:
    // Only a fully built main window makes the splash, so until then there is nothing to read.
    static windows::FrmGlyphora *mainWindow()
    {
        // The order of the top level widgets isn't defined, so the two windows are noted
        // separately and the answer waits for the end of the loop.
        windows::FrmGlyphora *main = nullptr;
        bool splash = false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            splash = splash || qobject_cast<windows::FrmGlyphoraSplash *>(widget);
            if (auto *window = qobject_cast<windows::FrmGlyphora *>(widget))
                main = window;
        }
        return splash ? main : nullptr;
    }

    void look()
    {
        // Without an override the cursor is null, which counts as not busy. Only a change from the
        // last look is written, so nothing is recorded at the start.
        const QCursor *cursor = QGuiApplication::overrideCursor();
        const bool busy = cursor && cursor->shape() == Qt::WaitCursor;
        if (busy != busy_)
            events_ << (busy ? QStringLiteral("busy pointer") : QStringLiteral("default pointer"));
        busy_ = busy;

        windows::FrmGlyphora *window = mainWindow();
        if (!window)
            return;
        // The count is one more than the rows built. With a count of 2 and no rows recorded, 1 < 2
        // writes "row 1 built", then 2 < 2 ends the loop. Several rows added between two looks
        // still get a line each.
        for (; rows_ + 1 < window->lblFontLabel->count(); ++rows_)
            events_ << QStringLiteral("row %1 built").arg(rows_ + 1);
        const TextBox *box = window->txtPreviewtext;
        // This asks the window for its own focus child, which is known even while the window isn't
        // active.
        if (!focused_ && window->focusWidget() == box) {
            events_ << QStringLiteral("focus in the text box");
            focused_ = true;
        }
        // The first selection is kept and doubles as the mark that it was written, so later ones
        // add nothing. Coming after the focus check, it can be recorded in the same look, but
        // never ahead of it.
        if (focused_ && box->hasSelectedText() && selection_.isEmpty()) {
            selection_ = QStringLiteral("selected from %1: %2")
                             .arg(box->selectionStart())
                             .arg(box->selectedText());
            events_ << selection_;
        }
    }

    QStringList events_;
    bool busy_ = false;
    int rows_ = 0;
    bool focused_ = false;
    QString selection_;
};

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without the suffix and runs that once per
    // row.
    void loadRunsInOrder_data();
    void loadRunsInOrder();
    void typingKeepsTheFirstLetter();
    void splashIsAFixedDialogWithoutIcon();
    void mainWindowWearsTheProgramIcon();
    void identityComesFromOneVersion();
};

void TstStartup::loadRunsInOrder_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<bool>("buildFails");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("three fonts") << QStringList{"C", "a", "B"} << false
                                 << QStringList{"row 1 built", "row 2 built", "row 3 built"};
    QTest::newRow("zero fonts") << QStringList{} << false << QStringList{};
    // The busy pointer goes up, then every other step of the build fails. (The
    // row builder's own test fails the pointer too, so it never sees it come down.)
    QTest::newRow("every step of the build fails")
        << QStringList{"C", "a", "B"} << true << QStringList{};
}

void TstStartup::loadRunsInOrder()
{
    QFETCH(QStringList, fonts);
    QFETCH(bool, buildFails);
    QFETCH(QStringList, rows);

    // Declared before the window, so it is destroyed after it and the hook stays valid while the
    // window closes.
    StartupRecord record(
        [&](Operation operation) { return buildFails && operation != Operation::MousePointer; });
    auto window = test::loadWindow(fonts);

    // Only the rows differ between the cases: with no fonts or a failing build, the pointer still
    // comes down and both windows still change over.
    const QStringList expected =
        QStringList{"splash shown", "splash painted", "busy pointer"} + rows +
        QStringList{"default pointer", "splash hidden", "main window shown",
                    "focus in the text box", "selected from 1: ype your sample text here"};
    QCOMPARE(record.events(), expected);
    QVERIFY(window->isVisible());
    QVERIFY(!window->splash()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);
}

void TstStartup::typingKeepsTheFirstLetter()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                    QStringLiteral("DejaVu Sans Mono")});
    // The application has a focus widget only while one of its windows is active, so the
    // comparison below would otherwise depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("txtPreviewtext"));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectionStart(), 1);
    QCOMPARE(box->selectedText(), QStringLiteral("ype your sample text here"));

    // The selection starts at 1 and runs to the end, so the key replaces everything after the "t"
    // and leaves "tA". Each of the three samples must follow.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A"));
    QCOMPARE(box->text(), QStringLiteral("tA"));
    QStringList samples;
    window->lblFontItem->forEachRow([&](const Label &sample) { samples << sample.caption(); });
    QCOMPARE(samples, (QStringList{"tA", "tA", "tA"}));
}

void TstStartup::splashIsAFixedDialogWithoutIcon()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    const windows::FrmGlyphoraSplash *splash = window->splash();
    QVERIFY(splash);
    QCOMPARE(splash->windowTitle(), QStringLiteral("Zarnitz Glyphora"));
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    QCOMPARE(splash->minimumSize(), QSize(281, 65));
    QCOMPARE(splash->maximumSize(), QSize(281, 65));
    QCOMPARE(splash->windowType(), Qt::Dialog);
    const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QVERIFY(!(splash->windowFlags() & buttons));
    QVERIFY(splash->windowIcon().isNull());
    QCOMPARE(splash->Label1->caption(), QStringLiteral("Enumerating Fonts ..."));

    // Both windows open centred. Frames differ from one desktop to the next, so a
    // few pixels either way still count.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const QWidget *shown :
         {static_cast<const QWidget *>(splash), static_cast<const QWidget *>(window.get())}) {
        const QPoint offset = shown->geometry().center() - screenCentre;
        QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3, qPrintable(shown->objectName()));
    }
}

void TstStartup::mainWindowWearsTheProgramIcon()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    // A native 32 pixel image means the colours below are read unscaled.
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The red A and the blue B must still show at 32 pixels.
    const QImage picture = icon.pixmap(QSize(32, 32)).toImage();
    // Limiting the other channels keeps white, where all three are 255, from counting as red or
    // blue.
    bool red = false, blue = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red = red || (colour.red() > 150 && colour.green() < 80 && colour.blue() < 80);
            blue = blue || (colour.blue() > 150 && colour.red() < 80);
        }
    }
    QVERIFY(red && blue);
    // A window without an icon falls back to the application's, so setting it there would give the
    // splash one too.
    QVERIFY(QApplication::windowIcon().isNull());
}

void TstStartup::identityComesFromOneVersion()
{
    windows::setApplicationIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("glyphora"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Zarnitz Glyphora"));

    // The desktop entry and the metainfo that ship must carry the id Qt reports.
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(QFile::exists(QStringLiteral(GLYPHORA_SOURCE_RESOURCES "/%1.desktop").arg(id)));
    QFile metainfo(QStringLiteral(GLYPHORA_BUILT_RESOURCES "/%1.metainfo.xml").arg(id));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(id)));
    // The tag is left open so that further attributes may follow the version.
    QVERIFY(xml.contains(QStringLiteral("<release version=\"1.00\"")));
}

// Creates the QApplication that the widgets and the event filter need before any test runs.
QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
