/*
 * Drives the program's window against a scratch home and checks what installing and removing font
 * families does to the disk, the trash and the list of rows. A case prepares the disk, builds a
 * Program, which opens the font files and shows the window, then acts through keys, clicks and
 * commands and compares folders and rows with what is expected. The disk is the state these steps
 * share, and init() empties the scratch home before each case. A message box is answered by a
 * timer, which has to be started before the action that opens the box.
 */
#include "cannot_run_here.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "test_support.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/font_files.h"
#include "windows/user_fonts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using test::control;

namespace {

QString fixture(const QString &name)
{
    return qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/files/") + name;
}

// Without a name this is the scratch home itself with a slash at its end. If the variable is unset
// the result is just "/", one character long, which init() refuses before it deletes anything.
QString scratch(const QString &name = {})
{
    return qEnvironmentVariable("GLYPHORA_INSTALL_SCRATCH") + QLatin1Char('/') + name;
}

QString fonts()
{
    return windows::userFontFolder();
}

// Every file under a folder, as paths relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList found;
    // System and Hidden bring in FIFOs, broken links and dot files, so a leftover temporary file
    // shows up in a comparison. Links to folders are not followed. A folder that is missing or
    // empty gives an empty list.
    QDirIterator walk(folder, QDir::Files | QDir::System | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        found << QDir(folder).relativeFilePath(walk.next());
    found.sort();
    return found;
}

QStringList familyFiles(const QString &prefix)
{
    QStringList files;
    // The styles are in the order sort() gives the finished names, so the result can be compared
    // with filesUnder() as it is: "GlyphoraQ-Bold.ttf" comes before "GlyphoraQ-BoldItalic.ttf"
    // because "." sorts before "I".
    for (const char *style : {"Bold", "BoldItalic", "Italic", "Regular"})
        files << QStringLiteral("%1GlyphoraQ-%2.ttf").arg(prefix, QLatin1String(style));
    return files;
}

// The program with these files opened, over the fixtures' fonts and the user's
// font folder in the scratch home.
struct Program {
    // The order of these members matters: the painter is built from families, and the window,
    // which is given the painter's address, is declared last so that it is destroyed first.
    std::shared_ptr<typeset::FontFamilies> families =
        std::make_shared<typeset::FontFamilies>(fixture("install.conf"));
    typeset::SamplePainter painter{families};
    std::unique_ptr<windows::FrmGlyphora> window;

    explicit Program(const QStringList &files)
    {
        // The files are opened before names() is read, so that the catalogue is made with them
        // taken in, and the catalogue is set before the window is created, so that the window
        // starts with these fonts.
        windows::openFontFiles(*families, files);
        platform::Screen::instance().setCatalogue(
            std::make_unique<platform::FixedFontCatalogue>(families->names()));
        window = platform::Form::create<windows::FrmGlyphora>(&painter);
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window did not become active");
    }

    // Only visible labels count, so null means that the family has no row or that its row is
    // hidden. The search does not stop at a match: with two rows of one caption the last is
    // returned.
    const platform::Label *tag(const QString &family) const
    {
        const platform::Label *found = nullptr;
        window->lblFontLabel->forEachRow([&](const platform::Label &label) {
            if (label.caption() == family && label.isVisible())
                found = &label;
        });
        return found;
    }
    QString noted() const { return control<QLabel>(*window, QStringLiteral("noteText"))->text(); }
    QString current() const
    {
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window->picHolder);
        QAccessibleInterface *row = panel->focusChild();
        return row ? row->text(QAccessible::Name) : QString();
    }
    // Makes the family's row current with a click on its tag, as a user would.
    void goTo(const QString &family)
    {
        const platform::Label *label = tag(family);
        if (!label)
            qFatal("no row %s", qPrintable(family));
        // pixelRect() is measured in the panel's contents, so contentOrigin() is added to get the
        // point on the surface. Nothing here scrolls, so the row must be in view already.
        const QPoint at =
            label->pixelRect().translated(window->picHolder->contentOrigin()).center();
        QTest::mouseClick(window->picHolder->surface(), Qt::LeftButton, {}, at);
    }
};

// Clicks the button of this name on the next message box that shows, and
// says which box it was.
void answer(const QString &button, QString *boxText = nullptr)
{
    // The box may run its own event loop and keep the caller waiting, so the answer comes from a
    // timer, which such a loop still serves. Call this before the action that opens the box. The
    // timer has no parent and deletes itself after one box. boxText is written later, from the
    // timer, so the string has to live until the box is answered.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, boxText] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            if (boxText)
                *boxText = box->text() + (box->findChild<QPushButton *>("replaceButton")
                                              ? QStringLiteral("\n[Replace]")
                                              : QString());
            // A box without the wanted button is rejected, so that the test reaches its later
            // checks instead of hanging in the open box.
            if (auto *push = box->findChild<QPushButton *>(button))
                push->click();
            else
                box->reject();
            // deleteLater() because this code runs inside the timer's own signal: deleting the
            // timer here would destroy the lambda while it runs.
            poll->deleteLater();
            return;
        }
    });
    poll->start();
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

} // namespace

class TstInstall : public QObject {
    Q_OBJECT
private slots:
    void init();
    void installs_data();
    void installs();
    void installKeepsTheRowInPlace();
    void installAllInstallsEveryFileRow();
    void fontDetailsInstalls();
    void removes_data();
    void removes();
    void removingAFamilyTakesTheRowsOfItsOtherNames();
    void aSystemFamilyCannotBeRemoved();
};

void TstInstall::init()
{
    if (!QFileInfo::exists(fixture(QStringLiteral("install.conf"))))
        GLYPHORA_CANNOT_RUN_HERE("the file fixtures were not made");
    // Never the user's own folders: the scratch home is emptied for every case.
    const QString home = scratch();
    // The home is deleted below, so these checks come first; a failing QVERIFY returns from init()
    // at once. An unset scratch variable makes home "/", of size 1, which fails here. As home ends
    // in a slash, with "/tmp/a/" a data home of "/tmp/ab/x" is not accepted.
    QVERIFY(home.size() > 1 && qEnvironmentVariable("XDG_DATA_HOME").startsWith(home));
    QVERIFY(qEnvironmentVariable("XDG_CACHE_HOME").startsWith(home));
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(home));
    // The read-only case of installs() takes the write permission from a folder in here, and an
    // ordinary user cannot remove what such a folder holds until it is given back.
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), home});
    QDir(home).removeRecursively();
    QDir().mkpath(home);
}

void TstInstall::installs_data()
{
    // setUp names a state of the disk that installs() prepares by comparing this text; empty means
    // none. row is the caption of the row to install, which may differ from its family's name.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("row");
    // The button clicked on the box asking about faces installed already; empty
    // when no box is to show.
    QTest::addColumn<QString>("button");
    // The files in the user's font folder afterwards, and in the trash.
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("trashed");
    // A pattern for the note strip: what went wrong, or empty.
    QTest::addColumn<QString>("fault");

    const QStringList family{fixture("family")};
    const QStringList q = familyFiles("Glyphora Q/");
    QTest::newRow("a family of four files") << "" << family << "Glyphora Q"
                                            << "" << q << 0 << "";
    // The expected folder shows how a family's name becomes a folder's: slashes turn into
    // underscores and the leading dots go, so "../../Escape" becomes "_.._Escape", one folder
    // directly inside the font folder.
    QTest::newRow("a family named with a slash")
        << "" << QStringList{fixture("hostile/Escape.ttf")} << "../../Escape"
        << "" << QStringList{"_.._Escape/Escape.ttf"} << 0 << "";
    QTest::newRow("a family named with a newline")
        << "" << QStringList{fixture("hostile/TwoLines.ttf")} << "Two\nLines"
        << "" << QStringList{"Two_Lines/TwoLines.ttf"} << 0 << "";
    QTest::newRow("a system font's family, both kept")
        << "" << QStringList{fixture("loose/GlyphoraB-copy.ttf")} << "Glyphora B \u2014 file"
        << "keepBothButton" << QStringList{"Glyphora B/GlyphoraB-copy.ttf"} << 0 << "";
    QTest::newRow("a system font's family, cancelled")
        << "" << QStringList{fixture("loose/GlyphoraB-copy.ttf")} << "Glyphora B \u2014 file"
        << "cancelButton" << QStringList() << 0 << "";
    QTest::newRow("the user's own copy, replaced")
        << "user copy" << family << "Glyphora Q \u2014 file"
        << "replaceButton" << q << 4 << "";
    // The same four names are listed twice; installs() turns the second four, from index 4 on,
    // into the "-2" names that copies kept side by side get.
    QTest::newRow("the user's own copy, both kept")
        << "user copy" << family << "Glyphora Q \u2014 file"
        << "keepBothButton" << (familyFiles("Glyphora Q/") + familyFiles("Glyphora Q/")) << 0 << "";
    // The link goes to the trash, and the copy beside it is never written through it.
    QTest::newRow("the user's own copy, one file a link, replaced")
        << "linked copy" << family << "Glyphora Q \u2014 file"
        << "replaceButton"
        << QStringList{"Glyphora Q/GlyphoraQ-Bold.ttf", "Glyphora Q/GlyphoraQ-BoldItalic.ttf",
                       "Glyphora Q/GlyphoraQ-Italic.ttf", "Glyphora Q/GlyphoraQ-Regular-2.ttf"}
        << 4 << "";
    // From here on a fault is expected. installs() then compares the font folder with what it held
    // before and does not check the installed column, which is empty in these rows.
    QTest::newRow("a font folder that is a symbolic link")
        << "linked folder" << family << "Glyphora Q"
        << "" << QStringList() << 0 << "symbolic link";
    QTest::newRow("a font folder that cannot be written")
        << "read-only folder" << family << "Glyphora Q"
        << "" << QStringList() << 0 << "cannot be made: (Permission denied|Read-only file system)";
    QTest::newRow("a full disk") << "full disk" << family << "Glyphora Q"
                                 << "" << QStringList() << 0 << "cannot be written: .*";
    QTest::newRow("a FIFO among the files")
        << "fifo" << QStringList{scratch("source")} << "Glyphora Q"
        << "" << QStringList() << 0 << "not a regular file";
    QTest::newRow("a file larger than any font")
        << "huge" << QStringList{scratch("source")} << "Glyphora Q"
        << "" << QStringList() << 0 << "larger than any font";
    QTest::newRow("a file that vanished")
        << "vanished" << QStringList{scratch("source")} << "Glyphora Q"
        << "" << QStringList() << 0 << "is gone";
    QTest::newRow("another Glyphora installing at once")
        << "locked" << family << "Glyphora Q"
        << "" << QStringList() << 0 << "Another Glyphora is installing";
}

// Install from the row menu's key: the files land in a folder of the family's
// own, or, when anything goes wrong, the user's fonts are as they were.
void TstInstall::installs()
{
    QFETCH(QString, setUp);
    QFETCH(QStringList, opened);
    QFETCH(QString, row);
    QFETCH(QString, button);
    QFETCH(QStringList, installed);
    QFETCH(int, trashed);
    QFETCH(QString, fault);

    if (setUp == "user copy" || setUp == "linked copy")
        copyFolder(fixture("family"), fonts() + "/Glyphora Q");
    const QString victim = scratch("elsewhere/victim.ttf");
    if (setUp == "linked copy") {
        QDir().mkpath(scratch("elsewhere"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not to be written over") > 0);
        file.close();
        QVERIFY(QFile::remove(fonts() + "/Glyphora Q/GlyphoraQ-Regular.ttf"));
        QVERIFY(QFile::link(victim, fonts() + "/Glyphora Q/GlyphoraQ-Regular.ttf"));
    }
    const QByteArray victimBefore = [&] {
        QFile file(victim);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    if (setUp == "fifo" || setUp == "vanished" || setUp == "huge")
        copyFolder(fixture("family"), scratch("source"));
    if (setUp == "linked folder") {
        QDir().mkpath(scratch("elsewhere"));
        QDir().mkpath(QFileInfo(fonts()).path());
        QVERIFY(QFile::link(scratch("elsewhere"), fonts()));
    }
    const QString dataHome = QFileInfo(fonts()).path();
    // Runs on a failed check too, since QVERIFY and QCOMPARE return from the function. It is
    // declared before program, so the window is gone before the file system is unmounted.
    const auto unmount = qScopeGuard([&] {
        if (setUp == "read-only folder" && geteuid() == 0)
            QProcess::execute(QStringLiteral("umount"), {dataHome});
    });
    if (setUp == "read-only folder") {
        QDir().mkpath(dataHome);
        // Root writes through any permission: a read-only file system stops it.
        if (geteuid() != 0)
            QVERIFY(QFile::setPermissions(dataHome, QFile::ReadOwner | QFile::ExeOwner));
        else if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "ro,size=64k",
                                                             "glyphora-test", dataHome}) != 0)
            GLYPHORA_CANNOT_RUN_HERE("a read-only file system cannot be mounted here");
        QVERIFY(access(QFile::encodeName(dataHome).constData(), W_OK) != 0);
    }
    const QStringList before = filesUnder(fonts());
    // The program reads the files while they are in order. The FIFO, the removal, the stretching,
    // the lock and the size limit come after this, so that the fault meets the install and not the
    // opening.
    Program program(opened);
    if (setUp == "fifo") {
        // mkfifo() fails if the name exists, so the font is removed first. Opening a FIFO for
        // reading normally waits for a writer, and none comes here, so an install that opened it
        // without looking would hang.
        QFile::remove(scratch("source/GlyphoraQ-Bold.ttf"));
        QCOMPARE(mkfifo(QFile::encodeName(scratch("source/GlyphoraQ-Bold.ttf")).constData(), 0600),
                 0);
    }
    if (setUp == "vanished")
        QVERIFY(QFile::remove(scratch("source/GlyphoraQ-Italic.ttf")));
    // Its header is a font's; past it, a hole the size of no real font.
    if (setUp == "huge")
        QVERIFY(QFile::resize(scratch("source/GlyphoraQ-Italic.ttf"), qint64(65) << 20));
    std::unique_ptr<QLockFile> held;
    if (setUp == "locked") {
        QDir().mkpath(QFileInfo(windows::installLockPath()).path());
        held = std::make_unique<QLockFile>(windows::installLockPath());
        QVERIFY(held->tryLock(0));
    }
    rlimit limit{};
    if (setUp == "full disk") {
        // Writes past a few bytes fail, as on a disk that is full.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process. Only the soft limit is lowered, so an ordinary user can raise it again after
        // the key press.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        rlimit small = limit;
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    // Asked before the install, because a row such as "Glyphora Q — file" is gone once it has
    // joined its family.
    const QString family = program.families->familyName(row);
    program.goTo(row);
    QString asked;
    if (!button.isEmpty())
        answer(button, &asked);
    QTest::keyClick(program.window->picHolder, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    if (setUp == "full disk")
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    if (!button.isEmpty())
        QTRY_VERIFY(!asked.isEmpty());
    // Only the user's own files are offered to be replaced.
    if (button == "keepBothButton" && setUp.isEmpty())
        QVERIFY2(asked.contains(fixture("installed")) && !asked.contains("[Replace]"),
                 qPrintable(asked));

    // At index 4 "GlyphoraQ-Bold.ttf" becomes "GlyphoraQ-Bold-2.ttf". The list is sorted
    // afterwards because the new names fall between the old: "-" sorts before ".", so the "-2"
    // file comes first of the two.
    const QStringList expected = [&] {
        QStringList files = installed;
        // A second copy of each kept beside the first.
        if (button == "keepBothButton" && setUp == "user copy")
            for (qsizetype i = 4; i < files.size(); ++i)
                files[i].replace(".ttf", "-2.ttf");
        files.sort();
        return files;
    }();
    if (fault.isEmpty()) {
        QCOMPARE(filesUnder(fonts()), expected);
        QVERIFY2(program.noted().isEmpty(), qPrintable(program.noted()));
    } else {
        // Nothing written, not even a part of a file, and no folder left behind.
        QCOMPARE(filesUnder(fonts()), before);
        QVERIFY(!QFileInfo::exists(fonts() + "/Glyphora Q"));
        QVERIFY2(QRegularExpression(fault).match(program.noted()).hasMatch(),
                 qPrintable(program.noted()));
        if (setUp == "linked folder")
            QCOMPARE(filesUnder(scratch("elsewhere")), QStringList());
    }
    // Trashed files lie in Trash/files and their records in Trash/info, so only the files
    // themselves are counted, even if a whole folder was moved.
    QCOMPARE(filesUnder(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files").size(), trashed);
    if (setUp == "linked copy") {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), victimBefore);
    }
    // Nothing is ever written outside the scratch home.
    for (const QString &file : filesUnder(scratch()))
        QVERIFY2(!file.startsWith(".."), qPrintable(file));

    // A row installed has no folded corner; a file's row that joined its
    // installed family shows no more.
    const bool done = fault.isEmpty() && button != "cancelButton";
    if (done) {
        QVERIFY(program.families->fileOf(row).isEmpty());
        // A row named as its family, "Glyphora Q", stays; for "Glyphora Q — file", which has
        // joined its family, tag(row) has to be null.
        QCOMPARE(program.tag(row) != nullptr, row == family);
        QVERIFY(program.tag(family));
        // The row it joined is current in its place.
        QCOMPARE(program.window->fontRows().current().font(), family);
        for (const QString &file : program.families->filesOf(family))
            QVERIFY2(file.startsWith(fonts()) || file.startsWith(fixture("installed")),
                     qPrintable(file));
        // Both kept, the family's style is in two files, and Show only finds it so.
        const bool twice = button == "keepBothButton";
        QCOMPARE(program.families->isInstalledMoreThanOnce(family), twice);
        QTest::keySequence(program.window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
        QTest::mouseClick(test::control<QAbstractButton>(*program.window, "showInstalledTwice"),
                          Qt::LeftButton);
        QCOMPARE(test::shownCaptions(*program.window).contains(family), twice);
    } else {
        QVERIFY(program.tag(row));
        QVERIFY(!program.families->fileOf(row).isEmpty());
    }
}

// The row stays where it was, is current still, and loses its folded corner;
// a narrowed list stays narrowed.
void TstInstall::installKeepsTheRowInPlace()
{
    Program program({fixture("family"), fixture("loose/GlyphoraC.ttf")});
    windows::FrmGlyphora &window = *program.window;
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    auto *field = control<QLineEdit>(window, QStringLiteral("findText"));
    // The text becomes "Glyphora Q" in the end, which leaves one row of four; taking the last
    // letter away further down brings all four back.
    QTest::keyClicks(field, QStringLiteral("Glyphora "));
    QTest::mouseClick(control<QCheckBox>(window, QStringLiteral("findNarrows")), Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("Q"));
    QCOMPARE(test::shownCaptions(window), QStringList{"Glyphora Q"});
    program.goTo("Glyphora Q");
    // The pointer is kept to check later that the very same label serves the row, not a new one at
    // its place.
    const platform::Label *tag = program.tag("Glyphora Q");
    const QRect before = tag->pixelRect();
    const auto corner = [&] {
        const QImage image = window.picHolder->surface()->grab().toImage();
        const QRect rect = tag->pixelRect().translated(window.picHolder->contentOrigin());
        return image.pixel(rect.right() - 1, rect.top() + 1);
    };
    const int ink = qGray(platform::toQColor(tag->foreColor(), window.palette()).rgb());
    // The corner counts as folded when its grey is less than 48 from the text colour's, on a scale
    // of 0 to 255: with ink at 0, a corner of 40 is folded and one of 200 is not.
    const auto folded = [&] { return std::abs(qGray(corner()) - ink) < 48; };
    QVERIFY(folded());

    // grab() paints the surface at once. The faces are counted after a paint so that the one more
    // found later comes from the install and not from a row painted for the first time.
    window.picHolder->surface()->grab();
    const std::size_t open = program.painter.openFaces();
    QTest::keyClick(window.picHolder, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    // Compared without waiting: the install has to be finished when the key press returns.
    QCOMPARE(filesUnder(fonts()), familyFiles("Glyphora Q/"));
    // The row is drawn from the copy, a face of its own.
    window.picHolder->surface()->grab();
    QCOMPARE(program.painter.openFaces(), open + 1);
    QCOMPARE(test::shownCaptions(window), QStringList{"Glyphora Q"});
    QCOMPARE(program.tag("Glyphora Q"), tag);
    QCOMPARE(tag->pixelRect(), before);
    QCOMPARE(program.current(), QStringLiteral("Glyphora Q"));
    QVERIFY(!folded());
    // The copies are drawn from now on, and fontconfig lists them.
    const auto face = program.families->choose("Glyphora Q", true, false, 16);
    QVERIFY(face);
    QCOMPARE(QFile::decodeName(face->file), fonts() + "/Glyphora Q/GlyphoraQ-Bold.ttf");
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(test::shownCaptions(window),
             (QStringList{"Glyphora B", "Glyphora C", "Glyphora D", "Glyphora Q"}));
}

void TstInstall::installAllInstallsEveryFileRow()
{
    Program program({fixture("family"), fixture("loose/GlyphoraC.ttf")});
    // The current row is a system font's, so the command is shown not to depend on a file's row
    // being current.
    program.goTo("Glyphora B");
    QTest::keyClick(program.window->picHolder, Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = program.window->findChild<QMenu *>(QStringLiteral("rowMenu"));
    QTRY_VERIFY(menu && menu->isVisible());
    QAction *all = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == "installAllCommand")
            all = action;
    QVERIFY(all);
    menu->hide();
    all->trigger();
    QCOMPARE(filesUnder(fonts()),
             (QStringList{"Glyphora C/GlyphoraC.ttf"} + familyFiles("Glyphora Q/")));
    QVERIFY(program.families->fileRows().isEmpty());
}

// Font Details of a row read from files has an Install button; afterwards it
// shows the family installed.
void TstInstall::fontDetailsInstalls()
{
    Program program({fixture("family")});
    program.goTo("Glyphora Q");
    QTest::keyClick(program.window->picHolder, Qt::Key_I, Qt::ControlModifier);
    auto *details = program.window->findChild<QWidget *>(QStringLiteral("fontDetails"));
    QVERIFY(details);
    QTest::mouseClick(control<QPushButton>(*details, QStringLiteral("installButton")),
                      Qt::LeftButton);
    QCOMPARE(filesUnder(fonts()), familyFiles("Glyphora Q/"));
    QVERIFY(program.families->fileOf("Glyphora Q").isEmpty());
    // After the install more than one child of this name may exist, such as an old window hidden
    // but not yet deleted, so the visible one is looked for.
    QWidget *shown = nullptr;
    for (QWidget *window : program.window->findChildren<QWidget *>(QStringLiteral("fontDetails")))
        if (window->isVisible())
            shown = window;
    QVERIFY(shown);
    QVERIFY(!shown->findChild<QWidget *>(QStringLiteral("installButton")));
}

void TstInstall::removes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("trashed");

    QTest::newRow("moved to the trash") << "trashButton" << 4;
    QTest::newRow("cancelled") << "cancelButton" << 0;
}

// The user's own family goes to the trash, after a box that names its files,
// and its row goes with it.
void TstInstall::removes()
{
    QFETCH(QString, button);
    QFETCH(int, trashed);

    copyFolder(fixture("family"), fonts() + "/Glyphora Q");
    Program program({});
    QVERIFY(program.tag("Glyphora Q"));
    program.goTo("Glyphora Q");
    QString asked;
    answer(button, &asked);
    control<QAction>(*program.window, QStringLiteral("removeCommand"))->trigger();
    QTRY_VERIFY(!asked.isEmpty());
    for (const QString &file : familyFiles(fonts() + "/Glyphora Q/"))
        QVERIFY2(asked.contains(file), qPrintable(asked));
    QCOMPARE(filesUnder(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files").size(), trashed);
    // The expected count doubles as the outcome: 4 files trashed means removed, 0 means cancelled
    // with the family left in place.
    const bool removed = trashed > 0;
    QCOMPARE(QFileInfo::exists(fonts() + "/Glyphora Q"), !removed);
    QCOMPARE(program.tag("Glyphora Q") == nullptr, removed);
    QCOMPARE(program.families->contains("Glyphora Q"), !removed);
    const QStringList rows = removed ? QStringList{"Glyphora B", "Glyphora D"}
                                     : QStringList{"Glyphora B", "Glyphora D", "Glyphora Q"};
    QCOMPARE(test::shownCaptions(*program.window), rows);
    // The current row moves to a row that shows.
    const QString current = program.window->fontRows().current().font();
    // Glyphora Q was the last of three rows, so the one above it, Glyphora D, becomes current.
    QCOMPARE(current, removed ? QStringLiteral("Glyphora D") : QStringLiteral("Glyphora Q"));
}

// A face listed under a legacy name too leaves that row as well.
void TstInstall::removingAFamilyTakesTheRowsOfItsOtherNames()
{
    copyFolder(fixture("named-twice"), fonts() + "/Glyphora L");
    Program program({});
    QVERIFY(program.tag("Glyphora L"));
    QVERIFY(program.tag("Glyphora L Light"));
    program.goTo("Glyphora L");
    answer(QStringLiteral("trashButton"));
    control<QAction>(*program.window, QStringLiteral("removeCommand"))->trigger();
    // No text is collected here, so the test waits for the folder to go, not for the box.
    QTRY_VERIFY(!QFileInfo::exists(fonts() + "/Glyphora L"));
    QVERIFY(!program.families->contains("Glyphora L"));
    QVERIFY(!program.families->contains("Glyphora L Light"));
    QCOMPARE(test::shownCaptions(*program.window), (QStringList{"Glyphora B", "Glyphora D"}));
}

// Greyed out, saying where it is installed.
void TstInstall::aSystemFamilyCannotBeRemoved()
{
    Program program({});
    program.goTo("Glyphora B");
    QTest::keyClick(program.window->picHolder, Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = program.window->findChild<QMenu *>(QStringLiteral("rowMenu"));
    QTRY_VERIFY(menu && menu->isVisible());
    QAction *remove = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == "removeCommand")
            remove = action;
    QVERIFY(remove);
    QVERIFY(!remove->isEnabled());
    // cleanPath() takes out any doubled slashes or ".." that came with the fixture folder's
    // variable, since the texts are compared exactly.
    QCOMPARE(remove->toolTip(),
             "Installed for all users in " + QDir::cleanPath(fixture("installed")));
    menu->hide();
    QVERIFY(filesUnder(fonts()).isEmpty());
}

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
