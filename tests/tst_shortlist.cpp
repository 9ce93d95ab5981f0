/*
 * Tests a kept list of font families from three sides: the `Shortlist` object by itself, the
 * window whose rows it marks and narrows, and the text file through which both meet. A typical
 * test puts something at the list's path, starts the program or builds a `Shortlist`, makes
 * changes, and then compares file bytes, lines on standard error, row captions or pixels grabbed
 * from the screen. The default path follows an environment variable that `init()` points at a
 * fresh folder, so the variable has to be set before a window or a default `Shortlist` is made.
 * One test starts this same executable a second time as a rival writer, which `initMain()` turns
 * into a short program without tests.
 */
#include "cannot_run_here.h"
#include "platform/picture_box.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "rows/font_rows.h"
#include "rows/shortlist.h"
#include "test_support.h"
#include "windows/application_identity.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using rows::Shortlist;
using test::control;
using test::shownCaptions;
using test::startProgram;

// The rows are the families of tests/fixtures/make_narrowing_fixtures.py, or a
// catalogue of names given. Each test keeps its shortlist in a folder of its own.
class TstShortlist : public QObject {
    Q_OBJECT
public:
    // Run again with GLYPHORA_SHORTLIST_WRITER set, the test is another
    // program adding names to the same shortlist.
    static void initMain();

private slots:
    // As the program does: the English singulars come from its translation.
    void initTestCase() { windows::useTranslations(); }
    // Qt Test calls this before each test function and again for each of its data rows, so no row
    // sees a file that another one left.
    void init();
    void addingAndRemovingMarksTheTag_data();
    void addingAndRemovingMarksTheTag();
    void aLongNameKeepsClearOfTheMark();
    void keptFromOneRunToTheNext_data();
    void keptFromOneRunToTheNext();
    void aDamagedFileIsReadLeniently_data();
    void aDamagedFileIsReadLeniently();
    void aFailedWriteIsSaidOnce_data();
    void aFailedWriteIsSaidOnce();
    void nothingIsWrittenWithoutAShortlist();
    void onTheShortlistNarrows_data();
    void onTheShortlistNarrows();
    void everyNameReadsBackAsWritten_data();
    void everyNameReadsBackAsWritten();
    void linesThatAreNoNamesStay_data();
    void linesThatAreNoNamesStay();
    void aNameTooLongIsRefused();
    void twoListsOnOneFileMerge();
    void anotherProgramWritingMerges();
    void aChangeOnDiskShowsInTheRows();
    void aLinkIsFollowedOnlyToAFile_data();
    void aLinkIsFollowedOnlyToAFile();
    void notARegularFileDoesNotHang_data();
    void notARegularFileDoesNotHang();
    void settingsNotInAFileDoNotHang_data();
    void settingsNotInAFileDoNotHang();

private:
    // A `QTemporaryDir` makes its folder when it is constructed and removes it with its contents
    // when destroyed, so a new folder takes a new object. Replacing the pointer deletes the folder
    // of the row before.
    std::unique_ptr<QTemporaryDir> config_;
};

namespace {

// The families the fixtures give when nothing narrows the rows. The "of 58 fonts" texts in the
// data of `onTheShortlistNarrows` repeat the number, so the two have to change together.
constexpr int kRows = 58;

// Asked for anew at each use, since the answer moves with XDG_CONFIG_HOME: `init()` changes it for
// every row and `aFailedWriteIsSaidOnce` changes it once more midway.
QString shortlistFile()
{
    return rows::Shortlist::defaultPath();
}

// Everything the program writes to standard error while `run` runs, by line.
QStringList standardErrorOf(const std::function<void()> &run)
{
    // Output is caught at the descriptor, not at the stream, so it does not matter which library
    // wrote it. A file is used because a pipe that nobody empties would fill up and block `run`.
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("no file to capture standard error in");
    // Text still buffered from before would otherwise land in the capture. The flush after `run`
    // does the reverse: it pushes the last text into the capture before the descriptor is switched
    // back.
    std::fflush(stderr);
    // The duplicate keeps the real standard error open while its descriptor number points to the
    // capture; without it there would be nothing to go back to.
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file offset with `capture`, so after the writes the
    // offset stands at the end and reading has to start over from 0.
    capture.seek(0);
    QStringList lines = QString::fromUtf8(capture.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Qt and its platform plugin may print warnings of their own. Dropping them lets the tests ask
    // for an exact number of lines.
    lines.removeIf(
        [](const QString &line) { return !line.startsWith(QLatin1String("glyphora:")); });
    return lines;
}

// Compares captions exactly and ends the whole run when no row matches, so callers use the pointer
// without a null check. If two rows had the same caption, the last one visited would be returned.
const platform::Label *tagOf(const windows::FrmGlyphora &window, const QString &family)
{
    const platform::Label *found = nullptr;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.caption() == family)
            found = &tag;
    });
    if (!found)
        qFatal("no row %s", qPrintable(family));
    return found;
}

// The tag as it reached the screen, so a change that was not repainted shows.
QImage tagOnScreen(const windows::FrmGlyphora &window, const QString &family)
{
    // Handling events can post new ones, such as the repaint that follows a layout; the second
    // round takes those up.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const platform::Label *tag = tagOf(window, family);
    // The rectangle passes from the tag to the picture box's content and then to the window, which
    // is what the grab counts from. A tag at (10, 40) with a content origin of (2, 2), on a
    // surface 100 pixels down the window, is grabbed at (12, 142).
    const QRect rect = tag->pixelRect().translated(window.picHolder->contentOrigin());
    const QPoint at = window.picHolder->surface()->mapTo(&window, rect.topLeft());
    // This reads what the windowing system shows, so the window must be exposed first; callers
    // wait for that with `qWaitForWindowExposed`. The fixed pixel format keeps two grabs
    // comparable whatever the depth of the screen.
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The tag's text is white on black: its ink is the light pixels.
int lightPixels(const QImage &image, int fromColumn, int toColumn)
{
    // `fromColumn` is counted and `toColumn` is not, so the ranges 0 to 8 and 8 to the width share
    // no column. A range past the right edge is cut off at the width. Dim edge pixels of smoothed
    // text, at a grey of 128 or less, do not count.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x < std::min(toColumn, image.width()); ++x)
            n += qGray(image.pixel(x, y)) > 128;
    return n;
}

// The left end of a tag, where the mark goes and a short name never reaches.
constexpr int kMarkColumns = 8;

// Finds the row among the accessible children of the picture box by its name. If the box has no
// accessible interface the loop is skipped, and the run ends in the same fatal message as for an
// unknown family.
QString accessibleDescription(const windows::FrmGlyphora &window, const QString &family)
{
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window.picHolder);
    for (int i = 0; rows && i < rows->childCount(); ++i) {
        if (rows->child(i)->text(QAccessible::Name) == family)
            return rows->child(i)->text(QAccessible::Description);
    }
    qFatal("no accessible row %s", qPrintable(family));
}

// A file that is missing or cannot be opened gives a marker text, not empty bytes. So a comparison
// with an empty `QByteArray` passes only when the file exists and holds nothing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Makes the folders on the way, because the tests call this before the program has made them. What
// the file held before is cut off, and the bytes are flushed when `file` goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

void TstShortlist::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
}

// A step is a sign followed by a family: `+` adds it, `-` removes it. `marked` is the whole
// expected end state, so a family left out of it must look as it did at the start.
void TstShortlist::addingAndRemovingMarksTheTag_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("added") << QStringList{"+Filler 00"} << QStringList{"Filler 00"};
    QTest::newRow("two added") << QStringList{"+Filler 00", "+Filler 01"}
                               << QStringList{"Filler 00", "Filler 01"};
    QTest::newRow("added and removed")
        << QStringList{"+Filler 00", "+Filler 01", "-Filler 00"} << QStringList{"Filler 01"};
    // The list holds a family once however often it is added, so one removal is enough.
    QTest::newRow("added twice, removed once")
        << QStringList{"+Filler 01", "+Filler 01", "-Filler 01"} << QStringList{};
    QTest::newRow("removed without being added")
        << QStringList{"-Filler 02", "+Filler 03"} << QStringList{"Filler 03"};
}

// Each of four tags is grabbed before and after the steps. An unmarked tag must match its first
// picture pixel for pixel, which also shows that taking a mark away leaves no trace of it.
void TstShortlist::addingAndRemovingMarksTheTag()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, marked);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList families{"Filler 00", "Filler 01", "Filler 02", "Filler 03"};
    QHash<QString, QImage> before;
    for (const QString &family : families) {
        before[family] = tagOnScreen(*window, family);
        // The strip for the mark must start out dark, or light pixels counted there later could
        // belong to the name.
        QCOMPARE(lightPixels(before[family], 0, kMarkColumns), 0);
    }
    // For `-Filler 00` the name is `Filler 00` and the flag is false, so the family is taken off.
    for (const QString &step : steps)
        window->fontRows().setShortlisted(step.mid(1), step.startsWith(u'+'));

    for (const QString &family : families) {
        const bool on = marked.contains(family);
        QCOMPARE(window->fontRows().isShortlisted(family), on);
        const QImage now = tagOnScreen(*window, family);
        // A few stray light pixels do not pass for a mark. For an unmarked tag the comparison with
        // the earlier picture further down is stricter still.
        QCOMPARE(lightPixels(now, 0, kMarkColumns) > 6, on);
        // The name still shows beside the mark.
        QVERIFY(lightPixels(now, kMarkColumns, now.width()) > 50);
        if (!on)
            QCOMPARE(now, before[family]);
        // The row's item says what its tag marks after its sample.
        const QString sample = window->txtPreviewtext->text();
        // The description is compared whole, so an unmarked row must have the sample text and
        // nothing after it.
        QCOMPARE(accessibleDescription(*window, family),
                 on ? sample + QStringLiteral(", On the shortlist") : sample);
    }
}

// A name as wide as the tag gives the mark its room: the mark's end of the tag
// looks as it does beside a short name.
void TstShortlist::aLongNameKeepsClearOfTheMark()
{
    const QString longName = QStringLiteral("Wide Wonderful Magnificent Grotesque SemiCondensed");
    auto window = test::loadWindow({"Ab", longName});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Without a mark the long name has to reach into the mark's columns; otherwise the rest would
    // prove nothing about making room.
    QVERIFY(lightPixels(tagOnScreen(*window, longName), 0, kMarkColumns) > 0);
    window->fontRows().setShortlisted(QStringLiteral("Ab"), true);
    window->fontRows().setShortlisted(longName, true);
    const QImage shortTag = tagOnScreen(*window, QStringLiteral("Ab"));
    const QImage longTag = tagOnScreen(*window, longName);
    // The mark alone: from the tag's edge to the first column without ink.
    int markEnd = 0;
    // The first loop crosses the inked columns of the mark and the second the dark gap behind it,
    // so `markEnd` stops where the short name begins. With a mark in columns 0 to 6 and a name
    // from column 20, the loops stop at 7 and then at 20.
    while (markEnd < shortTag.width() && lightPixels(shortTag, markEnd, markEnd + 1) > 0)
        ++markEnd;
    while (markEnd < shortTag.width() && lightPixels(shortTag, markEnd, markEnd + 1) == 0)
        ++markEnd;
    // Where the gap runs on far to the right, the strip to compare is cut at half the tag: a tag
    // 100 wide whose name starts at 90 gives 50.
    markEnd = std::min(markEnd, shortTag.width() / 2);
    // A strip of no width would compare equal for whatever was drawn.
    QVERIFY(markEnd > 2);
    QCOMPARE(longTag.copy(0, 0, markEnd, longTag.height()),
             shortTag.copy(0, 0, markEnd, shortTag.height()));
    // The long name must still be there beside the mark; a tag that dropped its text would pass
    // the comparison above.
    QVERIFY(lightPixels(longTag, markEnd, longTag.width()) > 100);
}

// The families are expected back in the order given here, so the order of adding is part of what
// is kept.
void TstShortlist::keptFromOneRunToTheNext_data()
{
    QTest::addColumn<QStringList>("families");

    QTest::newRow("installed") << QStringList{"Narrow Latin", "Filler 07"};
    QTest::newRow("not installed") << QStringList{"Gone Sans", "Narrow Mono"};
    QTest::newRow("odd characters") << QStringList{
        QStringLiteral("Ünïcødé “Sans” 😀"), QStringLiteral("خط عربي"), QStringLiteral("  spaced  "),
        QStringLiteral("tab\there"), QStringLiteral("#not a comment")};
    // Written raw, these names would break into several lines of the file. "looks escaped" holds a
    // backslash and the letter n, two characters, and must come back as those two and not as a
    // line break.
    QTest::newRow("line breaks and backslashes")
        << QStringList{QStringLiteral("two\nlines"),        QStringLiteral("carriage\rreturn"),
                       QStringLiteral("ends in CR\r"),      QStringLiteral("back\\slash"),
                       QStringLiteral("looks escaped \\n"), QStringLiteral("\\")};
}

void TstShortlist::keptFromOneRunToTheNext()
{
    QFETCH(QStringList, families);
    {
        // The window is destroyed at the end of this block, so the checks below see what a
        // finished run leaves behind.
        auto first = startProgram();
        for (const QString &family : families)
            first->fontRows().setShortlisted(family, true);
        // A family added and taken off again shows that removals reach the file as well as
        // additions.
        first->fontRows().setShortlisted(QStringLiteral("Narrow Dual"), true);
        first->fontRows().setShortlisted(QStringLiteral("Narrow Dual"), false);
    }
    // One line a family, whatever it holds.
    QCOMPARE(fileBytes(shortlistFile()).count('\n'), families.size());
    // Read first without a window, so a failure here points to the file or its reader and not to
    // the rows.
    rows::Shortlist read;
    QCOMPARE(read.families(), families);
    auto second = startProgram();
    for (const QString &family : families)
        QVERIFY2(second->fontRows().isShortlisted(family), qPrintable(family));
    QVERIFY(!second->fontRows().isShortlisted(QStringLiteral("Narrow Dual")));
}

// `said` is a piece of the one message expected, or empty where nothing may be printed. Lines are
// numbered from 1 in the messages.
void TstShortlist::aDamagedFileIsReadLeniently_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("said");

    const QStringList ab{"A", "B"};
    QTest::newRow("blank lines") << QByteArray("\n\nA\n \n\nB\n\n") << ab << QString();
    QTest::newRow("duplicates") << QByteArray("A\nB\nA\nB\n") << ab << QString();
    QTest::newRow("CRLF") << QByteArray("A\r\nB\r\n") << ab << QString();
    QTest::newRow("no final newline") << QByteArray("A\nB") << ab << QString();
    QTest::newRow("empty") << QByteArray() << QStringList{} << QString();
    QTest::newRow("invalid UTF-8")
        << QByteArray("A\nbad \xff\xfe name\nB\n") << ab << "line 2 is not UTF-8";
    // `QByteArrayLiteral` takes its length from the literal, so the bytes after the zero are kept.
    // A `QByteArray` made from a plain C string would end at the zero.
    QTest::newRow("binary junk") << QByteArrayLiteral("A\n\x01\x02\x00\x7f\x1b[31m\nB\n") << ab
                                 << "line 2 holds control characters";
    QTest::newRow("a huge line") << QByteArray("A\n") + QByteArray(100000, 'x') +
                                        QByteArray("\nB\n")
                                 << ab << "line 2 is too long for a name";
    // A line of 1000 characters is still a name and is read without a message, unlike the 100000
    // of the row above.
    QTest::newRow("a longest name") << QByteArray("A\n") + QByteArray(1000, 'x') + "\nB\n"
                                    << QStringList{"A", QString(1000, u'x'), "B"} << QString();
    // `2 << 20` is 2097152 bytes. The two names stand ahead of the excess and are still read,
    // while the unended run of `y` gives no name.
    QTest::newRow("a huge file") << QByteArray("A\nB\n") + QByteArray(2 << 20, 'y') << ab
                                 << "it is larger than";
    QTest::newRow("several faults, said once")
        << QByteArray("\xc0\xc1\nA\n\x01\nB\n\xff") << ab << "line 1 is not UTF-8";
}

// Every line that can be a name is read; a fault is said in one line, once.
void TstShortlist::aDamagedFileIsReadLeniently()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, families);
    QFETCH(QString, said);
    writeFile(shortlistFile(), bytes);
    std::unique_ptr<windows::FrmGlyphora> window;
    // Only the start of the program is captured. The `Shortlist` built further down reads the same
    // file again, and what that prints is not counted.
    const QStringList lines = standardErrorOf([&] { window = startProgram(); });
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const QString &family : families)
        QVERIFY(window->fontRows().isShortlisted(family));
    // Blank lines must not turn into a family with an empty name.
    QVERIFY(!window->fontRows().isShortlisted(QString()));
    QCOMPARE(rows::Shortlist().families(), families);
    if (said.isEmpty()) {
        QCOMPARE(lines, QStringList());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(
                 QStringLiteral("glyphora: cannot read the shortlist %1: ").arg(shortlistFile())),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(said), qPrintable(lines[0]));
}

// Three ways to make writing fail: no right to create files in the folder, a regular file where a
// parent folder is needed, and a folder that already has the file's name.
void TstShortlist::aFailedWriteIsSaidOnce_data()
{
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("a file where the folder goes") << "file";
    QTest::newRow("a folder where the file goes") << "folder";
}

// The shortlist lasts as long as the program, and the fault is said once.
void TstShortlist::aFailedWriteIsSaidOnce()
{
    QFETCH(QString, obstacle);
    // Taken before the "file" case below moves the configuration folder, so there it still names
    // the folder of the earlier path.
    const QString folder = QFileInfo(shortlistFile()).absolutePath();
    if (obstacle == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // A user such as root can write in spite of the mode bits, so only trying tells. If the
        // probe can be created, the folder is no obstacle and the row has nothing to test.
        QFile probe(folder + QLatin1String("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GLYPHORA_CANNOT_RUN_HERE("this user writes into read-only folders");
        }
    } else if (obstacle == QLatin1String("file")) {
        writeFile(config_->path() + QLatin1String("/parent"), "a file");
        // No folder can be made beneath a regular file, so creating the one for the shortlist has
        // to fail.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path() + QLatin1String("/parent")));
    } else {
        QVERIFY(QDir().mkpath(shortlistFile()));
    }
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    rows::FontRows &rows = window->fontRows();
    // All three changes meet the obstacle, yet one line is expected for them together.
    const QStringList lines = standardErrorOf([&] {
        rows.setShortlisted(QStringLiteral("Filler 00"), true);
        rows.setShortlisted(QStringLiteral("Filler 01"), true);
        rows.setShortlisted(QStringLiteral("Filler 00"), false);
    });
    // The right to write is given back so that the temporary folder can be cleared away. It comes
    // ahead of the checks because a failing `QCOMPARE` returns from the function at once.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(
                 QStringLiteral("glyphora: cannot write the shortlist %1: ").arg(shortlistFile())),
             qPrintable(lines[0]));
    // The list in memory follows every step, the removal too, although none of them reached the
    // disk.
    QVERIFY(rows.isShortlisted(QStringLiteral("Filler 01")));
    QVERIFY(!rows.isShortlisted(QStringLiteral("Filler 00")));
    QVERIFY(lightPixels(tagOnScreen(*window, QStringLiteral("Filler 01")), 0, kMarkColumns) > 6);
}

// Looking, narrowing by it, a blank name and closing write nothing; the first
// family added makes the folder and the file, and the last one removed leaves
// it empty.
void TstShortlist::nothingIsWrittenWithoutAShortlist()
{
    const QString folder = QFileInfo(shortlistFile()).absolutePath();
    {
        auto window = startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
        QTest::mouseClick(control<QAbstractButton>(*window, "showShortlisted"), Qt::LeftButton);
        QCOMPARE(shownCaptions(*window), QStringList());
        // Taking off a family that was never added changes nothing, so it must not create a file
        // either.
        window->fontRows().setShortlisted(QStringLiteral("Narrow Mono"), false);
        // A name of nothing but white space is refused, just as a blank line in the file is no
        // name.
        window->fontRows().setShortlisted(QStringLiteral(" \t "), true);
        QVERIFY(!window->fontRows().isShortlisted(QStringLiteral(" \t ")));
    }
    // Checked after the window is gone, so that anything written while closing would be noticed
    // too.
    QVERIFY(!QFileInfo::exists(folder));
    // The folder must be wholly empty: no other file of the program may have appeared in it.
    QCOMPARE(QDir(config_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());

    auto window = startProgram();
    window->fontRows().setShortlisted(QStringLiteral("Narrow Mono"), true);
    QCOMPARE(fileBytes(shortlistFile()), QByteArray("Narrow Mono\n"));
    window->fontRows().setShortlisted(QStringLiteral("Narrow Mono"), false);
    // `fileBytes` gives a marker text for a missing file, so this also shows that the file still
    // exists.
    QCOMPARE(fileBytes(shortlistFile()), QByteArray());
}

// `shown` follows the order of the rows, not that of the file. The second line of `count` is
// expected only while narrowing is on and some family of the shortlist is not installed.
void TstShortlist::onTheShortlistNarrows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    const QByteArray three("Narrow Mono\nFiller 03\nNarrow Latin\n");
    QTest::newRow("all installed")
        << three << QStringList{} << QStringList{"Filler 03", "Narrow Latin", "Narrow Mono"}
        << "3 of 58 fonts";
    QTest::newRow("two not installed")
        << three + "Gone Sans\nGone Serif\n"
        << QStringList{} << QStringList{"Filler 03", "Narrow Latin", "Narrow Mono"}
        << "3 of 58 fonts\n3 of 5 on the shortlist are installed";
    QTest::newRow("none installed") << QByteArray("Gone Sans\n") << QStringList{} << QStringList{}
                                    << "0 of 58 fonts\n0 of 1 on the shortlist are installed";
    // The verb goes by the first number: "1 of 2 ... is", but "0 of 1 ... are".
    QTest::newRow("one installed")
        << QByteArray("Narrow Mono\nGone Sans\n") << QStringList{} << QStringList{"Narrow Mono"}
        << "1 of 58 fonts\n1 of 2 on the shortlist is installed";
    QTest::newRow("an empty shortlist")
        << QByteArray() << QStringList{} << QStringList{} << "0 of 58 fonts";
    // The file has four families, three of them installed. Adding an installed one makes that 4 of
    // 5, and the new row appears at its place among the others without another click.
    QTest::newRow("added while narrowed")
        << three + "Gone Sans\n"
        << QStringList{"+Narrow Dual"}
        << QStringList{"Filler 03", "Narrow Dual", "Narrow Latin", "Narrow Mono"}
        << "4 of 58 fonts\n4 of 5 on the shortlist are installed";
    QTest::newRow("removed while narrowed")
        << three + "Gone Sans\n"
        << QStringList{"-Filler 03"} << QStringList{"Narrow Latin", "Narrow Mono"}
        << "2 of 58 fonts\n2 of 3 on the shortlist are installed";
    // With the one missing family gone the rest are all installed, so the second line disappears.
    QTest::newRow("the missing one removed")
        << three + "Gone Sans\n"
        << QStringList{"-Gone Sans"} << QStringList{"Filler 03", "Narrow Latin", "Narrow Mono"}
        << "3 of 58 fonts";
    // The second line counts the whole shortlist whatever else narrows the rows: one row is left,
    // yet 3 of 4 are installed.
    QTest::newRow("with monospace")
        << three + "Gone Sans\n"
        << QStringList{"Click showMonospace"} << QStringList{"Narrow Mono"}
        << "1 of 58 fonts\n3 of 4 on the shortlist are installed";
    // The second click turns the narrowing off. `shown` is left empty here because the test then
    // fills it with the captions of all rows.
    QTest::newRow("turned off again")
        << three + "Gone Sans\n"
        << QStringList{"Click showShortlisted"} << QStringList{} << "58 of 58 fonts";
}

void TstShortlist::onTheShortlistNarrows()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);
    writeFile(shortlistFile(), file);
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // All rows are there before any narrowing, so a short result later comes from the check box.
    QCOMPARE(test::tagCaptions(*window).size(), kRows);
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *box = control<QAbstractButton>(*window, "showShortlisted");
    QCOMPARE(box->text(), QStringLiteral("On the shortlist"));
    QCOMPARE(box->accessibleName(), QStringLiteral("On the shortlist"));
    QTest::mouseClick(box, Qt::LeftButton);
    for (const QString &step : steps) {
        // `mid(6)` drops the six characters of "Click ", so "Click showMonospace" presses the
        // control named `showMonospace`. Other steps are a sign and a family.
        if (step.startsWith(QLatin1String("Click ")))
            QTest::mouseClick(control<QAbstractButton>(*window, step.mid(6)), Qt::LeftButton);
        else
            window->fontRows().setShortlisted(step.mid(1), step.startsWith(u'+'));
    }
    // Turned off, every row shows again.
    if (!box->isChecked())
        shown = test::tagCaptions(*window);
    QCOMPARE(shownCaptions(*window), shown);
    QCOMPARE(control<QLabel>(*window, "showCount")->text(), count);
    // The message for no matches must be visible exactly when no row is left, and `shown` already
    // has its final value here.
    QCOMPARE(control<QLabel>(*window, "noMatch")->isVisible(), shown.isEmpty());
    // The check box and the count show whole in the bar, once it is laid out.
    QCoreApplication::processEvents();
    const auto *bar = control<QWidget>(*window, "showOnlyBar");
    // The casts give both widgets one pointer type, which the list in braces needs for its element
    // type to be deduced.
    for (const QWidget *part :
         {static_cast<const QWidget *>(box),
          static_cast<const QWidget *>(control<QLabel>(*window, "showCount"))}) {
        // A part narrower than its size hint would have its text cut. The check after it maps the
        // part into the bar's coordinates, to catch one that is wide enough but sticks out.
        QVERIFY2(part->width() >= part->sizeHint().width(), qPrintable(part->objectName()));
        QVERIFY2(bar->rect().contains(QRect(part->mapTo(bar, QPoint()), part->size())),
                 qPrintable(part->objectName()));
    }
}

namespace {

// The `glyphora` folder does not exist in a fresh `dir`, so a test that does not make it leaves
// that to the first change of the list.
QString listIn(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("glyphora/shortlist.txt"));
}

} // namespace

void TstShortlist::everyNameReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("escape") << QStringLiteral("Ab\x1b[31mRed");
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the `e` of "ete" would become part of the number.
    QTest::newRow("delete") << QStringLiteral("Del\x7f"
                                              "ete");
    QTest::newRow("next line") << QStringLiteral("Next\u0085Line");
    QTest::newRow("null") << QStringLiteral("Null") + QChar(0) + QStringLiteral("Byte");
    // Half of a surrogate pair has no valid UTF-8 form, and a plain conversion would put a
    // replacement character in its place. The pair in the next row is one ordinary character.
    QTest::newRow("a lone surrogate") << QStringLiteral("Half ") + QChar(0xd800);
    QTest::newRow("a pair of surrogates") << QStringLiteral("Face 😀");
    // These are a backslash and plain text in memory, including sequences that are no complete
    // escape. The first must not come back as the escape character.
    QTest::newRow("looks escaped") << QStringLiteral("\\u001b \\u12 \\uZZZZ");
    QTest::newRow("bidi controls") << QStringLiteral("Foundry\u202Eevil\u2066x\u2069");
    // Escaping makes a line longer than the name it holds, so the limit on names must not refuse,
    // on reading, a longest name that was accepted on writing.
    QTest::newRow("longest, all escapes") << QString(Shortlist::kLongestName, QChar(0x1b));
    QTest::newRow("longest, all backslashes") << QString(Shortlist::kLongestName, u'\\');
}

// A name goes to the file and back unchanged, and neither it nor the names
// after it are lost by the next change.
void TstShortlist::everyNameReadsBackAsWritten()
{
    QFETCH(QString, name);
    const QString path = listIn(*config_);
    {
        rows::Shortlist first(path);
        first.set(QStringLiteral("Before"), true);
        first.set(name, true);
        first.set(QStringLiteral("After"), true);
        QVERIFY(first.contains(name));
    }
    const QStringList written{QStringLiteral("Before"), name, QStringLiteral("After")};
    // Held by pointer so that the list can be built inside the captured call and still be used
    // after it.
    std::unique_ptr<rows::Shortlist> second;
    QCOMPARE(standardErrorOf([&] { second = std::make_unique<rows::Shortlist>(path); }),
             QStringList());
    QCOMPARE(second->families(), written);
    // A change by the second list must carry along the names it read, on both sides of the odd
    // one.
    second->set(QStringLiteral("Later"), true);
    QCOMPARE(rows::Shortlist(path).families(), written + QStringList{QStringLiteral("Later")});
    // Four names make four lines, even where a name holds something that another reader might take
    // for a line break.
    QCOMPARE(fileBytes(path).count('\n'), 4);
}

// Each row yields the names `A` and `B` once, along with bytes that a plain rewrite from the list
// of names would lose.
void TstShortlist::linesThatAreNoNamesStay_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("control characters") << QByteArray("A\n\x1b[31m\nB\n");
    QTest::newRow("invalid UTF-8") << QByteArray("A\nbad \xff\xfe name\nB\n");
    QTest::newRow("a huge line") << QByteArray("A\n") + QByteArray(100000, 'x') + "\nB\n";
    QTest::newRow("blank lines") << QByteArray("A\n\n \nB\n");
    QTest::newRow("CRLF and a duplicate") << QByteArray("A\r\nB\r\nA\n");
}

// A line the reader cannot take as a name is written back as it was, and the
// names after it are kept.
void TstShortlist::linesThatAreNoNamesStay()
{
    QFETCH(QByteArray, bytes);
    const QString path = listIn(*config_);
    writeFile(path, bytes);
    rows::Shortlist list(path);
    QCOMPARE(list.families(), (QStringList{"A", "B"}));
    list.set(QStringLiteral("New"), true);
    // Adding only appends: all the earlier bytes stay, with their line endings, blank lines and
    // invalid sequences.
    QCOMPARE(fileBytes(path), bytes + "New\n");
    list.set(QStringLiteral("B"), false);
    QByteArray withoutB = bytes + "New\n";
    // Drops the line of `B` with either line ending but keeps the line break before it. For the
    // CRLF row, `A\r\nB\r\nA\nNew\n` becomes `A\r\nA\nNew\n`, so the duplicate `A` stays.
    withoutB.replace("\nB\r\n", "\n").replace("\nB\n", "\n");
    QCOMPARE(fileBytes(path), withoutB);
    QCOMPARE(rows::Shortlist(path).families(), (QStringList{"A", "New"}));
}

void TstShortlist::aNameTooLongIsRefused()
{
    const QString path = listIn(*config_);
    rows::Shortlist list(path);
    const QString longName(Shortlist::kLongestName + 1, u'x');
    // Two different names are refused, one and two characters over the limit, and a single message
    // is expected for both.
    const QStringList lines = standardErrorOf([&] {
        list.set(longName, true);
        list.set(longName + u'y', true);
    });
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines[0].contains(
            QStringLiteral("longer than %1 characters is not kept").arg(Shortlist::kLongestName)),
        qPrintable(lines[0]));
    QVERIFY(!list.contains(longName));
    // A refused name must not even create the file.
    QVERIFY(!QFile::exists(path));
    // The list still works after a refusal, and the file agrees with what it holds in memory.
    list.set(QStringLiteral("Short"), true);
    QCOMPARE(rows::Shortlist(path).families(), list.families());
}

// Each change is made to the file as it is now, and the other list learns of
// it from the file.
void TstShortlist::twoListsOnOneFileMerge()
{
    const QString path = listIn(*config_);
    rows::Shortlist one(path);
    rows::Shortlist two(path);
    int oneChanged = 0;
    int twoChanged = 0;
    // `changed` is expected when a list takes in a change from the file, not when its own `set` is
    // called.
    one.changed = [&] { ++oneChanged; };
    two.changed = [&] { ++twoChanged; };
    one.set(QStringLiteral("First"), true);
    // `two` was built before "First" was written, so writing out its own idea of the list would
    // lose that name.
    two.set(QStringLiteral("Second"), true);
    QCOMPARE(rows::Shortlist(path).families(), (QStringList{"First", "Second"}));
    // Needs no waiting: `two` took in "First" while making its own change. That is the one call
    // counted next.
    QVERIFY(two.contains(QStringLiteral("First")));
    QCOMPARE(twoChanged, 1);
    // `one` does nothing itself here and hears of the change through the event loop, which the
    // retrying check keeps running.
    QTRY_VERIFY(one.contains(QStringLiteral("Second")));
    QCOMPARE(oneChanged, 1);
    one.set(QStringLiteral("First"), false);
    QTRY_VERIFY(!two.contains(QStringLiteral("First")));
    QCOMPARE(two.families(), QStringList{"Second"});
    QCOMPARE(rows::Shortlist(path).families(), QStringList{"Second"});
    // Changes made here call nobody.
    QCOMPARE(oneChanged, 1);
}

// Qt Test calls this before it makes the application object. With the variable unset it returns
// and the tests run as usual; with it set, the process adds its names and exits before any test
// starts.
void TstShortlist::initMain()
{
    const QString path = qEnvironmentVariable("GLYPHORA_SHORTLIST_WRITER");
    if (path.isEmpty())
        return;
    // `QCoreApplication` keeps a reference to `argc` and uses `argv` for as long as it lives, so
    // both are given static storage.
    static int argc = 1;
    static char name[] = "writer";
    static char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    rows::Shortlist list(path);
    for (int i = 0; i < 100; ++i)
        list.set(QStringLiteral("Writer %1").arg(i), true);
    // `std::exit` does not destroy local objects, so `list` gets no later chance to write: every
    // name must be in the file by the time `set` returns.
    std::exit(0);
}

// Another program adds names while this one does: none is lost.
void TstShortlist::anotherProgramWritingMerges()
{
    const QString path = listIn(*config_);
    rows::Shortlist list(path);
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The path travels in the environment because Qt Test would read command line arguments as
    // options of its own.
    environment.insert(QStringLiteral("GLYPHORA_SHORTLIST_WRITER"), path);
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    QStringList expected;
    // A person adds a name at a time; the other program, as fast as it can.
    for (int i = 0; writer.state() != QProcess::NotRunning || i < 20; ++i) {
        expected << QStringLiteral("Here %1").arg(i);
        list.set(expected.last(), true);
        // Sets the pace of at most 5 milliseconds a name, and also lets `QProcess` notice the end
        // of the writer. No event loop runs here, so without this call `state()` would not change.
        writer.waitForFinished(5);
    }
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    for (int i = 0; i < 100; ++i)
        expected << QStringLiteral("Writer %1").arg(i);
    // The order depends on how the two programs took turns, so both sides are sorted before they
    // are compared.
    QStringList read = rows::Shortlist(path).families();
    read.sort();
    expected.sort();
    QCOMPARE(read, expected);
    // The file is complete by now, but `list` may still have to hear of the last names through the
    // event loop.
    QTRY_COMPARE(QStringList(list.families()).size(), expected.size());
}

// The marks and the narrowed rows follow what another program writes.
void TstShortlist::aChangeOnDiskShowsInTheRows()
{
    writeFile(shortlistFile(), "Filler 00\n");
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *box = control<QAbstractButton>(*window, "showShortlisted");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(shownCaptions(*window), QStringList{"Filler 00"});

    // Shares nothing with the window's own list but the file, so it stands in for another program.
    rows::Shortlist other;
    other.set(QStringLiteral("Filler 03"), true);
    QTRY_COMPARE(shownCaptions(*window), (QStringList{"Filler 00", "Filler 03"}));
    QVERIFY(window->fontRows().isShortlisted(QStringLiteral("Filler 03")));

    // Turns the narrowing off, because the next family is not on the list yet and its row has to
    // be visible to be grabbed.
    QTest::mouseClick(box, Qt::LeftButton);
    // No light pixels to begin with, so those that appear later come from the mark.
    QCOMPARE(lightPixels(tagOnScreen(*window, QStringLiteral("Filler 01")), 0, kMarkColumns), 0);
    other.set(QStringLiteral("Filler 01"), true);
    QTRY_VERIFY(lightPixels(tagOnScreen(*window, QStringLiteral("Filler 01")), 0, kMarkColumns) >
                6);
    other.set(QStringLiteral("Filler 00"), false);
    QTRY_COMPARE(lightPixels(tagOnScreen(*window, QStringLiteral("Filler 00")), 0, kMarkColumns),
                 0);
}

namespace {

// Makes `path` a thing of `kind`: false when this user cannot.
bool make(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    // Making a device node takes a privilege that ordinary users lack; callers skip the row when
    // this fails.
    if (kind == QLatin1String("device"))
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == QLatin1String("fifo"))
        return mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("file")) {
        writeFile(path, "Kept\n");
        return true;
    }
    // For "nothing" no file is made and that counts as success, which leaves a link to the path
    // dangling.
    return true;
}

// Whether `path` is still the thing `make` made.
bool isStill(const QString &path, const QString &kind)
{
    // `lstat` does not follow links, so a link put in place of the thing is not mistaken for the
    // thing itself.
    struct stat st;
    // A missing path is right only for the kind that was never made.
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return kind == QLatin1String("nothing");
    // The device numbers are compared too, so another character device in its place does not pass.
    if (kind == QLatin1String("device"))
        return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
    if (kind == QLatin1String("fifo"))
        return S_ISFIFO(st.st_mode);
    if (kind == QLatin1String("folder"))
        return S_ISDIR(st.st_mode);
    // Reached for "file", whose contents the caller compares instead, and for "nothing" when
    // something has appeared at the path.
    return false;
}

} // namespace

// `said` is the end of the expected message. A dangling link is treated like a missing file, so
// nothing is said about it.
void TstShortlist::aLinkIsFollowedOnlyToAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");

    QTest::newRow("a device") << "device"
                              << "not a regular file";
    QTest::newRow("a FIFO") << "fifo"
                            << "not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "not a regular file";
    QTest::newRow("nothing") << "nothing" << QString();
    QTest::newRow("a file elsewhere") << "file" << QString();
}

// A link to a file, wherever it is, is followed; a link to anything else is
// replaced by a file of its own, and what it pointed to stays as it was.
void TstShortlist::aLinkIsFollowedOnlyToAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    // A second temporary folder, so that the link leads out of the configuration folder.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    if (!make(target, kind))
        QSKIP("this user cannot make a device node");
    const QString path = listIn(*config_);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(target, path));
    // Both reading and changing meet the link inside the capture, and at most one line may come of
    // the two.
    const QStringList lines = standardErrorOf([&] {
        rows::Shortlist list(path);
        list.set(QStringLiteral("Added"), true);
    });
    if (said.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(said), qPrintable(lines[0]));
    }
    if (kind == QLatin1String("file")) {
        // The link must survive the write. Renaming a new file onto `path` itself would replace
        // the link and leave the target without the added name.
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QCOMPARE(fileBytes(target), QByteArray("Kept\nAdded\n"));
    } else {
        // Here it is the link that gives way to a regular file, while its target is untouched; for
        // "nothing" the target must still be absent.
        QVERIFY(isStill(target, kind));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(fileBytes(path), QByteArray("Added\n"));
    }
    QCOMPARE(rows::Shortlist(path).families().last(), QStringLiteral("Added"));
}

// Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does in
// this test, so a program that waited on it would never get past its start.
void TstShortlist::notARegularFileDoesNotHang_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
}

// Said once, and the program starts without it; a change puts a file in its place.
void TstShortlist::notARegularFileDoesNotHang()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(shortlistFile()).absolutePath()));
    if (!make(shortlistFile(), kind))
        QSKIP("this user cannot make a device node");
    std::unique_ptr<windows::FrmGlyphora> window;
    const QStringList lines = standardErrorOf([&] { window = startProgram(); });
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(lines, QStringList{QStringLiteral("glyphora: cannot read the shortlist %1: not a "
                                               "regular file")
                                    .arg(shortlistFile())});
    // The rows are all shown although the list could not be read.
    QCOMPARE(shownCaptions(*window).size(), kRows);
    window->fontRows().setShortlisted(QStringLiteral("Filler 00"), true);
    // The first change puts a regular file where the FIFO or device was, holding just the new
    // name.
    QVERIFY(QFileInfo(shortlistFile()).isFile());
    QCOMPARE(fileBytes(shortlistFile()), QByteArray("Filler 00\n"));
}

void TstShortlist::settingsNotInAFileDoNotHang_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
    QTest::newRow("a folder") << "folder";
}

// The settings are never read from anything but a file: the program starts
// with the defaults, says so once, and leaves the thing in their place alone.
void TstShortlist::settingsNotInAFileDoNotHang()
{
    QFETCH(QString, kind);
    const QString path = platform::Settings::path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (!make(path, kind))
        QSKIP("this user cannot make a device node");
    // Should the program open a FIFO after all, a writer lets it go on, so the
    // test fails instead of hanging.
    std::atomic<bool> done = false;
    // Between starting this thread and joining it there is no check that could return early:
    // destroying a `std::thread` that is still joinable ends the whole program.
    std::thread release([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (kind != QLatin1String("fifo"))
                continue;
            // With `O_NONBLOCK`, opening a FIFO for writing fails at once when nobody is reading.
            // It succeeds only if a reader has it open or is waiting to, and closing it again then
            // gives that reader an end of file.
            if (const int fd =
                    ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                fd >= 0)
                ::close(fd);
        }
    });
    std::unique_ptr<windows::FrmGlyphora> window;
    // Storing a value is captured along with the start, so it must not bring a second message.
    const QStringList lines = standardErrorOf([&] {
        window = startProgram();
        platform::Settings().setValue(QStringLiteral("Test/kept"), 7);
    });
    // Has to come before the join, or the loop would never end. The thread looks at it after each
    // sleep, so the join takes about half a second at most.
    done = true;
    release.join();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(lines, QStringList{QStringLiteral("glyphora: cannot read the settings %1: not a "
                                               "regular file; starting with the defaults")
                                    .arg(path)});
    QCOMPARE(shownCaptions(*window).size(), kRows);
    // Read through another `Settings` object: the value outlives the one that stored it, although
    // the next check shows that the thing at `path` was not replaced by a file.
    QCOMPARE(platform::Settings().value(QStringLiteral("Test/kept")).toInt(), 7);
    QVERIFY(isStill(path, kind));
}

// Supplies `main`, which calls `initMain()` before anything else. The class is declared in a
// source file, so the code that moc generates for it is included below, after the declaration.
QTEST_MAIN(TstShortlist)
#include "tst_shortlist.moc"
