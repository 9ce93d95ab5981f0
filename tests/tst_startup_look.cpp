/*
 * Starts the main window several times in one process and checks what a later run shows against
 * what an earlier one left in the configuration folder. Before a start, useConfiguration() points
 * XDG_CONFIG_HOME at a temporary folder, so that runs given the same folder share what is
 * remembered. One test wants the start-up picture of a used folder to equal that of an empty one;
 * the others want the tool windows, opened by their shortcuts, back where they were left or fitted
 * to the screen. Earlier runs live in inner scopes, so their window is gone before the next one
 * starts.
 */
#include "platform/picture_box.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "rows/collections.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

// What a run remembers changes nothing of how the next one starts: the main
// window, grabbed at start-up, is the same pixel for pixel as with a fresh,
// empty configuration, whatever an earlier run did that leaves every switch off.
class TstStartupLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAsWithAFreshConfiguration_data();
    void startsAsWithAFreshConfiguration();
    void windowsOpenWhereTheyWere_data();
    void windowsOpenWhereTheyWere();
    void aPlaceOffTheScreenIsFittedToIt();
};

namespace {

using Run = std::function<void(windows::FrmGlyphora &)>;

// Call it before the program starts, and keep `folder` alive as long as the run: a QTemporaryDir
// deletes its folder when destroyed.
void useConfiguration(const QTemporaryDir &folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

// The window as it first shows, with the caret steady so two grabs can match.
QImage startUpImage()
{
    auto window = test::startProgram();
    // qFatal stands in for QVERIFY here, because QVERIFY leaves with a plain return and cannot be
    // used in a function with a result.
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window never became active");
    // Lets the event loop run on, so that late layout and painting are done before the grab.
    QTest::qWait(50);
    return window->grab().toImage();
}

QWidget *openWindow(windows::FrmGlyphora &window, const char *name, Qt::Key key)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window never became active");
    // Font Details and Characters are of the current row.
    if (key != Qt::Key_T && !window.picHolder->hasFocus())
        QTest::keyClick(window.txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    QWidget *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // A closed window can still be among the top-level widgets, so it has to be visible as
        // well as bear the name.
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            opened = top;
    }
    if (!opened)
        qFatal("no %s window", name);
    return opened;
}

// Each moves a window well away from where it first opens, and closes it.
void moveWindows(windows::FrmGlyphora &window)
{
    const std::pair<const char *, Qt::Key> windows[] = {
        {"typePanel", Qt::Key_T}, {"fontDetails", Qt::Key_I}, {"characters", Qt::Key_G}};
    for (const auto &[name, key] : windows) {
        QWidget *opened = openWindow(window, name, key);
        // pos() and move() both count the window frame, so the shift is exact: (200, 100) becomes
        // (140, 140).
        opened->move(opened->pos() + QPoint(-60, 40));
        QTest::qWait(20);
        opened->close();
    }
}

// A row in a collection has its star, so each row put in one is taken out again.
void useCollections(windows::FrmGlyphora &window)
{
    rows::Collections collections;
    collections.create(QStringLiteral("Picks"));
    collections.set(QStringLiteral("Picks"), test::tagCaptions(window).first(), true);
    collections.set(QStringLiteral("Picks"), test::tagCaptions(window).first(), false);
    rows::Conditions monospace;
    monospace.monospace = true;
    collections.createSmart(QStringLiteral("Fixed"), monospace);
    // Chosen, then every row shown again and the bar closed.
    QTest::keyClick(window.txtPreviewtext, Qt::Key_L, Qt::ControlModifier);
    window.findChild<QComboBox *>(QStringLiteral("showCollection"))->setCurrentIndex(2);
    QTest::keyClick(window.findChild<QComboBox *>(QStringLiteral("showCollection")),
                    Qt::Key_Escape);
    QTest::keyClick(window.findChild<QComboBox *>(QStringLiteral("showCollection")),
                    Qt::Key_Escape);
}

} // namespace

// Lets a Run be a test data column. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Run)

void TstStartupLook::initTestCase()
{
    QApplication::setCursorFlashTime(0);
}

void TstStartupLook::startsAsWithAFreshConfiguration_data()
{
    QTest::addColumn<Run>("earlierRun");

    QTest::newRow("an earlier run that did nothing") << Run([](windows::FrmGlyphora &) {});
    QTest::newRow("an earlier run that moved the windows") << Run(moveWindows);
    QTest::newRow("an earlier run that made collections and put them away") << Run(useCollections);
    QTest::newRow("both") << Run([](windows::FrmGlyphora &window) {
        moveWindows(window);
        useCollections(window);
    });
}

void TstStartupLook::startsAsWithAFreshConfiguration()
{
    QFETCH(Run, earlierRun);
    QTemporaryDir fresh;
    QTemporaryDir used;
    QVERIFY(fresh.isValid() && used.isValid());
    useConfiguration(fresh);
    const QImage expected = startUpImage();

    useConfiguration(used);
    {
        // The inner scope destroys this run's window before the next start, so anything saved on
        // the way out is there to be read.
        auto window = test::startProgram();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        earlierRun(*window);
    }
    const QImage image = startUpImage();
    // Saved before the comparison, which leaves the function on a mismatch; the two files show
    // where the pictures differ.
    if (image != expected) {
        expected.save(QDir::temp().filePath(QStringLiteral("startup-fresh.png")));
        image.save(QDir::temp().filePath(QStringLiteral("startup-remembered.png")));
    }
    QCOMPARE(image, expected);
}

void TstStartupLook::windowsOpenWhereTheyWere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");

    QTest::newRow("Type Settings") << "typePanel" << int(Qt::Key_T);
    QTest::newRow("Font Details") << "fontDetails" << int(Qt::Key_I);
    QTest::newRow("Characters") << "characters" << int(Qt::Key_G);
}

void TstStartupLook::windowsOpenWhereTheyWere()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QTemporaryDir used;
    useConfiguration(used);
    QRect left;
    QRect first;
    {
        auto window = test::startProgram();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget *opened = openWindow(*window, qPrintable(name), Qt::Key(key));
        first = opened->geometry();
        opened->setGeometry(first.translated(-70, -40));
        // Read back rather than computed, as the window may not land exactly where it was asked
        // to. The check that follows makes sure it moved at all, or the last comparison would
        // prove nothing.
        left = opened->geometry();
        QVERIFY(left != first);
        opened->close();
    }

    auto window = test::startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(openWindow(*window, qPrintable(name), Qt::Key(key))->geometry(), left);
}

// Kept on a larger screen than there is now, it comes back whole on this one.
void TstStartupLook::aPlaceOffTheScreenIsFittedToIt()
{
    QTemporaryDir used;
    useConfiguration(used);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QWidget elsewhere;
        // On a 1920 by 1080 screen at the origin this is x 2419, y 1479 and 2220 wide, so moving
        // the window back would not be enough: it must be narrowed too.
        elsewhere.setGeometry(available.right() + 500, available.bottom() + 400,
                              available.width() + 300, 200);
        platform::Settings().setValue(QStringLiteral("Windows/typeSettings"),
                                      elsewhere.saveGeometry());
    }
    auto window = test::startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *opened = openWindow(*window, "typePanel", Qt::Key_T);
    // frameGeometry() takes in the title bar and borders, so they have to be on the screen as
    // well.
    QVERIFY2(available.contains(opened->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(opened->x())
                                                                         .arg(opened->y())
                                                                         .arg(opened->width())
                                                                         .arg(opened->height())));
}

QTEST_MAIN(TstStartupLook)
#include "tst_startup_look.moc"
