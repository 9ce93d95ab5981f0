/*
 * Runs the font window as a user would, with font files named at start or dropped on it, and
 * checks the rows, notes, tooltips and accessible names that result. Most tests build a Program,
 * which reads the files while capturing standard error, publishes the family names and then
 * creates the window. The helpers below turn that window into plain values, such as captions from
 * the top down with their rectangles, which the tests compare with expected lists. Dropped files
 * are read in the background, so a test must wait for the reader before it looks at the rows. The
 * translator, the font catalogue and the tooltip are shared by the whole process, so tests that
 * change the language undo it on leaving.
 */
#include "cannot_run_here.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/font_files.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryFile>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <unistd.h>

using test::control;

namespace {

// The variable names the directory that holds the made fixtures. If it is unset the path begins at
// "/files/", and init() then looks for fonts.conf there.
QString fixture(const QString &name)
{
    return qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/files/") + name;
}

// The program as main() starts it with these files named: the files read
// before the catalogue, their problems noted once the window is up.
struct Program {
    // The order of these members matters. The painter is constructed from `families`, so that must
    // come first, and the window holds a pointer to the painter, so it comes last and is destroyed
    // first.
    std::shared_ptr<typeset::FontFamilies> families;
    typeset::SamplePainter painter;
    windows::OpenedFiles opened;
    // What reached standard error while openFontFiles ran, and nothing from before or after. Tests
    // match it against a pattern for the whole text.
    QString standardError;
    std::unique_ptr<windows::FrmGlyphora> window;

    // Over the fixtures' fontconfig, or over the one in `configFile`.
    explicit Program(const QStringList &files, const QString &configFile = {})
        : families(configFile.isEmpty() ? std::make_shared<typeset::FontFamilies>()
                                        : std::make_shared<typeset::FontFamilies>(configFile)),
          painter(families)
    {
        // Standard error is redirected at the descriptor, not at a stream object, so text is
        // caught however the reading code writes it to descriptor 2.
        QTemporaryFile caught;
        if (!caught.open())
            qFatal("no temporary file");
        // Text still buffered from earlier would otherwise be flushed into the temporary file and
        // be taken for a message about these fonts.
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(caught.handle(), STDERR_FILENO);
        opened = windows::openFontFiles(*families, files);
        // Flushed before the descriptor is put back, or buffered messages would go to the real
        // standard error and be missing from the capture.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        // The duplicated descriptor shares its file offset with `caught`, so the writes have left
        // it at the end. Without the seek, readAll would return nothing.
        caught.seek(0);
        standardError = QString::fromLocal8Bit(caught.readAll());
        // names() is asked after openFontFiles, so the families of the files named at start are in
        // the catalogue beside the installed ones before the window is created.
        platform::Screen::instance().setCatalogue(
            std::make_unique<platform::FixedFontCatalogue>(families->names()));
        window = platform::Form::create<windows::FrmGlyphora>(&painter);
        // Called with an empty list too when there were no problems; filesGiveRowsInOrder expects
        // the strip to stay hidden then.
        window->showNotes(opened.problems);
    }
};

// A copy of what a row showed at one moment. It does not follow later scrolling, drops or
// narrowing, so tests ask for the rows again after each change.
struct ShownRow {
    QString caption;
    QRect rect; // in the window
};

// The rows shown, from the top down, as the eye reads them.
std::vector<ShownRow> shownRows(const windows::FrmGlyphora &window)
{
    test::placeEveryLabel(window);
    std::vector<ShownRow> rows;
    const QWidget *surface = window.picHolder->surface();
    // Hidden tags are skipped, which is how a narrowed list comes out as the rows that remain.
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (!tag.isVisible())
            return;
        // Goes from the label's place in the contents to the surface, then to the window. With a
        // label at y 30, a content origin of y 2 and a surface at y 50 in the window, the row's
        // top is 30 + 2 + 50 = 82.
        const QRect onSurface = tag.pixelRect().translated(window.picHolder->contentOrigin());
        rows.push_back(
            {tag.caption(), QRect(surface->mapTo(&window, onSurface.topLeft()), onSurface.size())});
    });
    // Sorted by position, so the result shows the order on screen whatever order forEachRow walks
    // in. A row placed wrongly therefore shows up as a caption out of order.
    std::sort(rows.begin(), rows.end(),
              [](const ShownRow &a, const ShownRow &b) { return a.rect.top() < b.rect.top(); });
    return rows;
}

// A caption's index here is also its row's index in shownRows, since both use the same order.
// Tests use indexOf on this list to pick a rectangle, so the family they ask for must be shown.
QStringList captionsDownward(const windows::FrmGlyphora &window)
{
    QStringList captions;
    for (const ShownRow &row : shownRows(window))
        captions << row.caption;
    return captions;
}

// Every row a pitch below the one before: none overlaps, none leaves a gap.
void checkEvenlySpaced(const windows::FrmGlyphora &window)
{
    // Each later gap is compared with the first: tops of 100, 130 and 160 pass because 160 - 130
    // equals 130 - 100. Fewer than two rows leave nothing to compare. A failed check returns from
    // this helper alone; the test is marked as failed but its body goes on.
    const std::vector<ShownRow> rows = shownRows(window);
    for (std::size_t i = 2; i < rows.size(); ++i)
        QCOMPARE(rows[i].rect.top() - rows[i - 1].rect.top(),
                 rows[1].rect.top() - rows[0].rect.top());
    // Equal gaps are not enough, since rows piled on one spot have equal gaps of zero. The first
    // gap must also be positive.
    if (rows.size() > 1)
        QVERIFY(rows[1].rect.top() > rows[0].rect.top());
}

const platform::Label *tagOf(const windows::FrmGlyphora &window, const QString &family)
{
    const platform::Label *found = nullptr;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.caption() == family)
            found = &tag;
    });
    return found;
}

// Plays a whole drag: the enter event, whose acceptance must equal `accepted`, then the drop. The
// drop is sent even after a refusal, so the caller can check that a refused drag adds no rows.
// Both events are delivered synchronously and do not own the mime data, which is why it is deleted
// here after the second.
void drop(windows::FrmGlyphora &window, const QList<QUrl> &urls, bool accepted)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    const QPoint at = window.picMainHolder->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    delete data;
    // Dropped files are read aside; the rows come once they are.
    const auto *reader = window.findChild<windows::FontFileReader *>();
    // Waits with the event loop running, which lets the reader's results arrive. A window without
    // a reader has nothing to wait for. Callers may look at the rows as soon as this returns.
    QTRY_VERIFY(!reader || !reader->reading());
}

// Gives file URLs, as a file manager would; the case of a remote file builds its own URL instead.
QList<QUrl> localUrls(const QStringList &names)
{
    QList<QUrl> urls;
    for (const QString &name : names)
        urls << QUrl::fromLocalFile(fixture(name));
    return urls;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the set-up ones. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each line of it, with a
// new Program each time.
class TstFontFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filesGiveRowsInOrder_data();
    void filesGiveRowsInOrder();
    void aFileRowIsMarked_data();
    void aFileRowIsMarked();
    void theNoteStripCloses();
    void theNoteStripHidesNoRow();
    void droppedFilesTakeTheirPlaces_data();
    void droppedFilesTakeTheirPlaces();
    void aDropKeepsTheNarrowing();
    void aDropKeepsTheCurrentRow();
    void theFirstNewRowComesIntoView_data();
    void theFirstNewRowComesIntoView();
    void aFileRowsDetailsNameItsFile();
    void aFileRowSaysFileInTheUsersLanguage();
    void aFileRowIsHeardAndFoundByItsShownName_data();
    void aFileRowIsHeardAndFoundByItsShownName();
};

// As the program does: its English plural forms are a translation.
void TstFontFiles::initTestCase()
{
    // The expected notes depend on this: one bad file gives "1 file in ... was not a font", three
    // give "3 files in ... were not fonts".
    windows::useTranslations();
}

// Runs before each test and each line of its data. The one file fonts.conf stands for the whole
// set of fixtures.
void TstFontFiles::init()
{
    if (!QFileInfo::exists(fixture(QStringLiteral("fonts.conf"))))
        GLYPHORA_CANNOT_RUN_HERE("the file fixtures were not made");
}

// A tooltip left up by one test could satisfy the next one's wait for a visible tooltip before its
// own had come.
void TstFontFiles::cleanup()
{
    QToolTip::hideText();
}

// The fixtures' fontconfig supplies Glyphora B and Glyphora D, so those two are in each expected
// list, and rows from files are sorted in among them. In the patterns \S* stands for the directory
// of the fixtures, so that path must have no spaces in it.
void TstFontFiles::filesGiveRowsInOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("rows");
    // A pattern for the whole of standard error, whose lines the note strip also shows.
    QTest::addColumn<QString>("problems");

    const QStringList installed{"Glyphora B", "Glyphora D"};
    QTest::newRow("nothing") << QStringList() << installed << "";
    QTest::newRow("a TTF") << QStringList{"loose/GlyphoraC.ttf"}
                           << QStringList{"Glyphora B", "Glyphora C", "Glyphora D"} << "";
    // One file can give several rows. The two families of this collection land apart, A above the
    // installed rows and E below them.
    QTest::newRow("a collection") << QStringList{"loose/pair.ttc"}
                                  << QStringList{"Glyphora A", "Glyphora B", "Glyphora D",
                                                 "Glyphora E"}
                                  << "";
    // A folder is searched at depth: Glyphora F lies in folder/deeper. Files in it that are not
    // fonts are counted in one line, not named.
    QTest::newRow("a folder") << QStringList{"folder"}
                              << QStringList{"Glyphora B", "Glyphora D", "Glyphora F"}
                              << "glyphora: 1 file in /\\S*/folder was not a font\n";
    QTest::newRow("a folder with three files that are not fonts")
        << QStringList{"mixed"} << QStringList{"Glyphora B", "Glyphora D", "Glyphora G"}
        << "glyphora: 3 files in /\\S*/mixed were not fonts\n";
    // A file named by itself is reported by name and left out of its folder's count, so the three
    // bad files of the case above become one line for LICENSE and 3 - 1 = 2 for the folder. The
    // named file's line comes first although the folder was given first.
    QTest::newRow("a folder, and a file of it named")
        << QStringList{"mixed", "mixed/LICENSE"}
        << QStringList{"Glyphora B", "Glyphora D", "Glyphora G"}
        << "glyphora: /\\S*/mixed/LICENSE: not a font file\n"
           "glyphora: 2 files in /\\S*/mixed were not fonts\n";
    // The row is the font's family; the names of its instances give no rows.
    QTest::newRow("a variable font whose instances have names of their own")
        << QStringList{"loose/UXTestMonoVF.ttf"}
        << QStringList{"Glyphora B", "Glyphora D", "UX Test Mono VF"} << "";
    QStringList crowded = installed;
    QStringList crowdedFiles;
    // The numbers are padded to two digits, so n = 1 gives M01. Unpadded, M10 would sort before M2
    // and the expected list would no longer be in row order.
    for (int n = 1; n <= 20; ++n) {
        crowded << QStringLiteral("Glyphora M%1").arg(n, 2, 10, QLatin1Char('0'));
        crowdedFiles << QStringLiteral("crowded/M%1.ttf").arg(n, 2, 10, QLatin1Char('0'));
    }
    QTest::newRow("a crowded folder") << QStringList{"crowded"} << crowded
                                      << "glyphora: 1 file in /\\S*/crowded was not a font\n";
    // The same twenty fonts named one by one must give the rows that the folder gives. The stray
    // file, having been named, now gets a line with its path instead of a count.
    QTest::newRow("a crowded folder's files, and a stray one")
        << (crowdedFiles << "crowded/not-a-font.ttf") << crowded
        << "glyphora: \\S*/crowded/not-a-font\\.ttf: not a font file\n";
    // Naming a file again adds neither a second row nor a note.
    QTest::newRow("the same file twice")
        << QStringList{"loose/GlyphoraC.ttf", "loose/GlyphoraC.ttf"}
        << QStringList{"Glyphora B", "Glyphora C", "Glyphora D"} << "";
    // The bad file comes first, to show that reading goes on to the files after it.
    QTest::newRow("not a font") << QStringList{"loose/not-a-font.ttf", "loose/GlyphoraC.ttf"}
                                << QStringList{"Glyphora B", "Glyphora C", "Glyphora D"}
                                << "glyphora: /\\S*/loose/not-a-font\\.ttf: not a font file\n";
    QTest::newRow("missing") << QStringList{"loose/GlyphoraC.ttf", "loose/gone.ttf"}
                             << QStringList{"Glyphora B", "Glyphora C", "Glyphora D"}
                             << "glyphora: /\\S*/loose/gone\\.ttf: no such file\n";
    QTest::newRow("two problems")
        << QStringList{"loose/gone.ttf", "loose/not-a-font.ttf"} << installed
        << "glyphora: \\S*gone\\.ttf: no such file\nglyphora: \\S*not-a-font\\.ttf: not a font "
           "file\n";
    // A family that is installed and also read from a file has two rows. The file's row takes the
    // suffix and sorts directly below the installed one.
    QTest::newRow("installed already")
        << QStringList{"loose/GlyphoraB-copy.ttf"}
        << QStringList{"Glyphora B", "Glyphora B \u2014 file", "Glyphora D"} << "";
}

void TstFontFiles::filesGiveRowsInOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, rows);
    QFETCH(QString, problems);

    QStringList paths;
    for (const QString &file : files)
        paths << fixture(file);
    Program program(paths);
    QCOMPARE(captionsDownward(*program.window), rows);
    checkEvenlySpaced(*program.window);
    // The pattern is anchored at both ends, so an extra line fails the test, and an empty pattern
    // matches silence alone.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(problems))
                 .match(program.standardError)
                 .hasMatch(),
             qPrintable(program.standardError));
    // The strip says what standard error says, and is not there when that is nothing.
    const auto *strip = control<QWidget>(*program.window, QStringLiteral("noteStrip"));
    QCOMPARE(strip->isVisible(), !problems.isEmpty());
    const QString noted = control<QLabel>(*program.window, QStringLiteral("noteText"))->text();
    for (const QString &line : program.opened.problems)
        QVERIFY2(noted.contains(line), qPrintable(noted));
    // Each problem is one line of standard error: the case of two problems has two entries and two
    // newlines. A message printed without an entry, or the reverse, breaks the match.
    QCOMPARE(program.opened.problems.size(), program.standardError.count(QLatin1Char('\n')));
}

// An empty `file` means an installed row, which must have no mark, no path in its tooltip and no
// note for a screen reader.
void TstFontFiles::aFileRowIsMarked_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("file");

    QTest::newRow("installed") << "Glyphora B"
                               << "";
    QTest::newRow("a TTF") << "Glyphora C"
                           << "loose/GlyphoraC.ttf";
    QTest::newRow("a face of a collection") << "Glyphora E"
                                            << "loose/pair.ttc";
    QTest::newRow("in a folder") << "Glyphora F"
                                 << "folder/deeper/GlyphoraF.ttf";
    QTest::newRow("of a family installed already") << "Glyphora B \u2014 file"
                                                   << "loose/GlyphoraB-copy.ttf";
}

// A folded corner at the tag's far end, in the tag's text colour; the path in
// the tooltip and in what a screen reader hears.
void TstFontFiles::aFileRowIsMarked()
{
    QFETCH(QString, family);
    QFETCH(QString, file);

    // The same files are opened for each line of data, so the installed row is checked in a list
    // that also holds marked ones.
    Program program({fixture("loose/GlyphoraC.ttf"), fixture("loose/pair.ttc"), fixture("folder"),
                     fixture("loose/GlyphoraB-copy.ttf")});
    windows::FrmGlyphora &window = *program.window;
    const platform::Label *tag = tagOf(window, family);
    QVERIFY(tag);
    // The rectangle is in window coordinates, the same as those of the image grabbed from the
    // window, so it can be used to pick pixels. This takes one image pixel to a window unit.
    const QRect rect =
        shownRows(window)[std::size_t(captionsDownward(window).indexOf(family))].rect;
    const QImage image = window.grab().toImage();
    const QRgb ground = platform::toQColor(tag->backColor(), window.palette()).rgb();
    // Probes one pixel inside the corner. QRect::right() is the last column within the rectangle,
    // so a row 100 wide starting at x 10 has its right at 109 and is read at 108.
    const QRgb corner = image.pixel(rect.right() - 1, rect.top() + 1);
    const QRgb ink = platform::toQColor(tag->foreColor(), window.palette()).rgb();
    const QRgb cornerBelow = image.pixel(rect.right() - 1, rect.bottom() - 1);
    if (file.isEmpty()) {
        QCOMPARE(corner, ground);
    } else {
        QCOMPARE(corner, ink);
        // If the two colours were the same, the comparison above would pass with no fold drawn.
        QVERIFY(ink != ground);
        // A corner, not the whole end of the tag.
        QCOMPARE(cornerBelow, ground);
        // Large enough to see: six pixels along the top and down the end at least.
        QCOMPARE(image.pixel(rect.right() - 5, rect.top() + 1), ink);
        QCOMPARE(image.pixel(rect.right() - 1, rect.top() + 5), ink);
    }

    const QString path = file.isEmpty() ? QString() : QFileInfo(fixture(file)).absoluteFilePath();
    // Takes the row's centre from window to surface coordinates, since the event goes to the
    // surface. With the surface at (0, 60) in the window, a centre of (100, 90) becomes (100, 30).
    const QPoint point = rect.center() - window.picHolder->surface()->mapTo(&window, QPoint());
    // The help event is sent directly, which spares the test the delay of a real hover and the
    // need to move the pointer.
    QHelpEvent hover(QEvent::ToolTip, point, window.picHolder->surface()->mapToGlobal(point));
    QCoreApplication::sendEvent(window.picHolder->surface(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), path.isEmpty() ? family : family + "\n" + path);

    // The list exposes its rows as accessible children. Descriptions are gathered from each child
    // with this name, so a row exposed twice would give two entries and fail the comparison below.
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window.picHolder);
    QStringList heard;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        if (child->text(QAccessible::Name) == family)
            heard << child->text(QAccessible::Description);
    }
    // One item for the row, which says its text first.
    const QString note = path.isEmpty() ? QString() : "Not installed: " + path;
    const QString sample = QStringLiteral("type your sample text here");
    // An installed row is described by the sample text alone. A file's row adds a comma, "Not
    // installed: " and the absolute path after it.
    QCOMPARE(heard, QStringList{path.isEmpty() ? sample : sample + ", " + note});
}

// Scrolled to the end, the last row shows whole above the strip, and below it
// once the strip is closed.
void TstFontFiles::theNoteStripHidesNoRow()
{
    // Forty rows, more than the window shows, so that there is an end to scroll to. No font file
    // is needed here, so the note is given to the window directly.
    auto window = test::loadWindow(test::numberedFonts(40));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->showNotes({QStringLiteral("glyphora: /gone.ttf: no such file")});
    auto *strip = control<QWidget>(*window, QStringLiteral("noteStrip"));
    QVERIFY(strip->isVisible());
    // Measured anew at each call, because scrolling and closing the strip both move the row.
    const auto lastRowBottom = [&window] {
        const platform::Label &last = (*window->lblFontItem)[40];
        return test::topInWindow(*window, (*window->lblFontLabel)[40]) + last.pixelRect().height();
    };
    QTest::keyClick(window->txtPreviewtext, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lastRowBottom(), strip->geometry().top());
    QTest::mouseClick(control<QToolButton>(*window, QStringLiteral("closeNote")), Qt::LeftButton);
    // Closing the strip changes where the end of the list belongs, so the list is sent to its end
    // again before measuring.
    QTest::keyClick(window->txtPreviewtext, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lastRowBottom(), window->picMainHolder->geometry().bottom());
}

void TstFontFiles::theNoteStripCloses()
{
    Program program({fixture("loose/gone.ttf")});
    auto *strip = control<QWidget>(*program.window, QStringLiteral("noteStrip"));
    QVERIFY(strip->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Name),
             QStringLiteral("Notes"));
    // It lies over the bottom of the rows, not beyond the window.
    QVERIFY(program.window->picMainHolder->geometry().contains(strip->geometry()));
    QTest::mouseClick(control<QToolButton>(*program.window, QStringLiteral("closeNote")),
                      Qt::LeftButton);
    // isHidden asks about the strip itself; isVisible would also be false if its window were not
    // shown.
    QVERIFY(strip->isHidden());
    // A later problem opens it again, saying only that one.
    program.window->openFontFiles({fixture("loose/not-a-font.ttf")});
    // The file is read aside, and said once it has been.
    const auto *reader = program.window->findChild<windows::FontFileReader *>();
    QTRY_VERIFY(!reader->reading());
    QVERIFY(strip->isVisible());
    const QString noted = control<QLabel>(*program.window, QStringLiteral("noteText"))->text();
    QVERIFY2(noted.contains("not-a-font.ttf") && !noted.contains("gone.ttf"), qPrintable(noted));
}

// Starts from the two installed rows. `accepted` is the answer to the drag entering, before any
// file is read.
void TstFontFiles::droppedFilesTakeTheirPlaces_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("rows");

    const QStringList installed{"Glyphora B", "Glyphora D"};
    QTest::newRow("a TTF") << localUrls({"loose/GlyphoraC.ttf"}) << true
                           << QStringList{"Glyphora B", "Glyphora C", "Glyphora D"};
    QTest::newRow("a collection and a folder")
        << localUrls({"loose/pair.ttc", "folder"}) << true
        << QStringList{"Glyphora A", "Glyphora B", "Glyphora D", "Glyphora E", "Glyphora F"};
    // The drag is accepted because the file is local; that it is no font comes out on reading, and
    // then no row is added.
    QTest::newRow("not a font") << localUrls({"loose/not-a-font.ttf"}) << true << installed;
    QTest::newRow("a remote file")
        << QList<QUrl>{QUrl("https://example.com/GlyphoraC.ttf")} << false << installed;
}

void TstFontFiles::droppedFilesTakeTheirPlaces()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QFETCH(QStringList, rows);

    Program program({});
    windows::FrmGlyphora &window = *program.window;
    // Height and pitch are taken before the drop, as the measure for how far the panel must grow.
    const int panelHeight = window.picHolder->height();
    const int pitch = shownRows(window)[1].rect.top() - shownRows(window)[0].rect.top();
    drop(window, urls, accepted);
    QCOMPARE(captionsDownward(window), rows);
    checkEvenlySpaced(window);
    // The panel grows by one pitch for each row beyond the two installed. The collection with the
    // folder makes five rows, so three pitches; a refused drop gives none.
    QCOMPARE(window.picHolder->height() - panelHeight, pitch * int(rows.size() - 2));
    // A second drop of the same files adds nothing.
    drop(window, urls, accepted);
    QCOMPARE(captionsDownward(window), rows);
    QCOMPARE(window.picHolder->height() - panelHeight, pitch * int(rows.size() - 2));
}

// Rows dropped on a narrowed list show only when they meet its conditions.
void TstFontFiles::aDropKeepsTheNarrowing()
{
    Program program({});
    windows::FrmGlyphora &window = *program.window;
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    auto *field = control<QLineEdit>(window, QStringLiteral("findText"));
    // The find text ends in a space so that one more letter, typed below, narrows the list to a
    // single family.
    QTest::keyClicks(field, QStringLiteral("Glyphora "));
    QTest::mouseClick(control<QCheckBox>(window, QStringLiteral("findNarrows")), Qt::LeftButton);
    QCOMPARE(captionsDownward(window), (QStringList{"Glyphora B", "Glyphora D"}));
    drop(window, localUrls({"loose/pair.ttc"}), true);
    QCOMPARE(captionsDownward(window),
             (QStringList{"Glyphora A", "Glyphora B", "Glyphora D", "Glyphora E"}));
    checkEvenlySpaced(window);
    // The text now asks for Glyphora E, so the C dropped next has no visible row. After the
    // backspace C appears in its sorted place, which shows that it was added while hidden.
    QTest::keyClick(field, Qt::Key_E);
    QCOMPARE(captionsDownward(window), (QStringList{"Glyphora E"}));
    drop(window, localUrls({"loose/GlyphoraC.ttf"}), true);
    QCOMPARE(captionsDownward(window), (QStringList{"Glyphora E"}));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(captionsDownward(window),
             (QStringList{"Glyphora A", "Glyphora B", "Glyphora C", "Glyphora D", "Glyphora E"}));
    checkEvenlySpaced(window);
}

// The first row dropped becomes current, and the rows put in above the old
// current row leave the others in their order.
void TstFontFiles::aDropKeepsTheCurrentRow()
{
    Program program({});
    windows::FrmGlyphora &window = *program.window;
    // The test reads the focused child and sends keys to the list, so it needs the window to be
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Alt+Down moves the focus from the preview text to the list, on Glyphora B, and Down then
    // makes Glyphora D current.
    QTest::keyClick(window.txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window.picHolder, Qt::Key_Down);
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window.picHolder);
    QCOMPARE(panel->focusChild()->text(QAccessible::Name), QStringLiteral("Glyphora D"));
    // A, C and E arrive around B and D. A is the first of them in row order and so must be current
    // afterwards, not D.
    drop(window, localUrls({"loose/pair.ttc", "loose/GlyphoraC.ttf"}), true);
    window.picHolder->setFocus();
    QCOMPARE(panel->focusChild()->text(QAccessible::Name), QStringLiteral("Glyphora A"));
    // Walks down with the keyboard, so the order is checked as the arrow keys follow it as well as
    // by position.
    for (const char *next : {"Glyphora B", "Glyphora C", "Glyphora D", "Glyphora E"}) {
        QTest::keyClick(window.picHolder, Qt::Key_Down);
        QCOMPARE(panel->focusChild()->text(QAccessible::Name), QString::fromLatin1(next));
    }
}

// Each case fills either `atStart` or `dropped` and leaves the other empty; the test branches on
// that. `first` is the topmost of the new rows, so with Glyphora B's copy and Glyphora Z dropped
// together it is the copy.
void TstFontFiles::theFirstNewRowComesIntoView_data()
{
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("first");

    QTest::newRow("named at start")
        << QStringList{"loose/GlyphoraP30b.ttf"} << QStringList() << "Glyphora P30b";
    QTest::newRow("dropped, sorted last") << QStringList() << QStringList{"late"} << "Glyphora Z";
    QTest::newRow("dropped, of an installed family")
        << QStringList() << QStringList{"loose/GlyphoraB-copy.ttf", "late"}
        << "Glyphora B \u2014 file";
}

// The rows opened are what the user came to see: the first of them is scrolled
// to, and is the current row once the list has the focus.
void TstFontFiles::theFirstNewRowComesIntoView()
{
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, dropped);
    QFETCH(QString, first);

    QStringList paths;
    for (const QString &file : atStart)
        paths << fixture(file);
    // Sixty fonts more are installed, so that the window shows only some rows.
    Program program(paths, fixture("many.conf"));
    windows::FrmGlyphora &window = *program.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // True when the whole row lies between the top of the viewport and the bottom of its holder. A
    // row partly cut off, hidden by narrowing or not there yet counts as out of view.
    const auto inView = [&window](const QString &family) {
        const platform::Label *tag = tagOf(window, family);
        if (!tag || !tag->isVisible())
            return false;
        const int top = test::topInWindow(window, *tag);
        return top >= test::viewportTop(window) &&
               top + tag->pixelRect().height() <= window.picMainHolder->geometry().bottom();
    };
    if (!dropped.isEmpty()) {
        // The list has the focus, at its far end from where the new rows go.
        QTest::keyClick(window.txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
        // Starts from the end opposite the new row, Home for Glyphora Z, which sorts last, and End
        // for the other, so that the row can come into view only by scrolling.
        QTest::keyClick(window.picHolder, first == "Glyphora Z" ? Qt::Key_Home : Qt::Key_End);
        QVERIFY(!inView(first));
        drop(window, localUrls(dropped), true);
    } else {
        // Alt+Down gives the list the focus, on the row opened, not past it.
        QTest::keyClick(window.txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    }
    QVERIFY2(inView(first), qPrintable(test::rowAtTop(window)));
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window.picHolder);
    QCOMPARE(panel->focusChild()->text(QAccessible::Name), first);
}

// Font Details of a file's row says which file it was read from.
void TstFontFiles::aFileRowsDetailsNameItsFile()
{
    Program program({fixture("loose/GlyphoraB-copy.ttf")});
    windows::FrmGlyphora &window = *program.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.picHolder->setFocus();
    QTest::keyClick(window.picHolder, Qt::Key_I, Qt::ControlModifier);
    auto *details = window.findChild<QWidget *>(QStringLiteral("fontDetails"));
    QVERIFY(details);
    const auto *file = details->findChild<QLabel *>(QStringLiteral("readFrom"));
    QVERIFY(file);
    QCOMPARE(file->text(), QFileInfo(fixture("loose/GlyphoraB-copy.ttf")).absoluteFilePath());
}

namespace {

// A language whose word for a file row is another.
class FileRowTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded calls itself empty, and Qt sends no language change event
    // when an empty one is installed. Saying false here lets the open window hear of the new
    // language.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both the context and the source text must match. For the rest a null string is returned,
        // on which Qt goes on to the other installed translators, so the program's own
        // translations keep working.
        if (QByteArray(context) == "typeset::FontFamilies" &&
            QString::fromUtf8(source) == QStringLiteral("%1 \u2014 file"))
            return QStringLiteral("%1 \u2014 Datei");
        return {};
    }
};

} // namespace

// The row keeps its own name, by which it is found and installed; the user
// reads it in the language the program speaks, on its tag and its tooltip.
void TstFontFiles::aFileRowSaysFileInTheUsersLanguage()
{
    Program program({fixture("loose/GlyphoraB-copy.ttf")});
    windows::FrmGlyphora &window = *program.window;
    const QString row = QStringLiteral("Glyphora B \u2014 file");
    QVERIFY(tagOf(window, row));
    const QRect rect = shownRows(window)[std::size_t(captionsDownward(window).indexOf(row))].rect;
    // Kept from before the language change, to compare with the same rectangle after it.
    const QImage english = window.grab(rect).toImage();

    FileRowTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The guard also runs when a failed check returns early. It is declared after the translator,
    // so it removes the translator before that is destroyed, and later tests get their language
    // back.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The drawn tag must change while its caption, checked next, stays as it was: the translation
    // is applied to what is shown, not to the name that serves as the key.
    QVERIFY(window.grab(rect).toImage() != english);
    QCOMPARE(captionsDownward(window).count(row), 1);
    // The suffix is taken off to get the family, even with the translator installed.
    QCOMPARE(program.families->familyName(row), QStringLiteral("Glyphora B"));

    const QPoint point = rect.center() - window.picHolder->surface()->mapTo(&window, QPoint());
    QHelpEvent hover(QEvent::ToolTip, point, window.picHolder->surface()->mapToGlobal(point));
    QCoreApplication::sendEvent(window.picHolder->surface(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("Glyphora B \u2014 Datei\n") +
                 QFileInfo(fixture("loose/GlyphoraB-copy.ttf")).absoluteFilePath());
}

// A listener hears the name the tag shows, and find goes to the row by it; by
// the family's name, find still counts both the installed row and the file's.
void TstFontFiles::aFileRowIsHeardAndFoundByItsShownName_data()
{
    // `find` is the text put in the find field, `heard` the accessible name of the file's row, and
    // `result` what the find bar answers.
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("result");
    QTest::newRow("German, its word")
        << true << QStringLiteral("\u2014 Datei") << QStringLiteral("Glyphora B \u2014 Datei")
        << QStringLiteral("1 of 1");
    // The lower-case word finds "Datei", so find ignores case.
    QTest::newRow("German, the word alone")
        << true << QStringLiteral("datei") << QStringLiteral("Glyphora B \u2014 Datei")
        << QStringLiteral("1 of 1");
    QTest::newRow("English, its word")
        << false << QStringLiteral("\u2014 file") << QStringLiteral("Glyphora B \u2014 file")
        << QStringLiteral("1 of 1");
    // Find looks at the name as shown, so without the translator the German word matches no row.
    QTest::newRow("English, not the German word")
        << false << QStringLiteral("Datei") << QStringLiteral("Glyphora B \u2014 file")
        << QStringLiteral("No match");
    // Both the installed row and the file's row contain the family's name, hence two matches, with
    // the first one current.
    QTest::newRow("German, the family")
        << true << QStringLiteral("Glyphora B") << QStringLiteral("Glyphora B \u2014 Datei")
        << QStringLiteral("1 of 2");
}

void TstFontFiles::aFileRowIsHeardAndFoundByItsShownName()
{
    QFETCH(bool, translated);
    QFETCH(QString, find);
    QFETCH(QString, heard);
    QFETCH(QString, result);
    Program program({fixture("loose/GlyphoraB-copy.ttf")});
    windows::FrmGlyphora &window = *program.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString row = QStringLiteral("Glyphora B \u2014 file");
    QVERIFY(tagOf(window, row));
    FileRowTranslator translator;
    if (translated)
        QCoreApplication::installTranslator(&translator);
    // Set up in both cases; removing a translator that was not installed does nothing.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window.picHolder);
    QStringList names;
    for (int i = 0; i < panel->childCount(); ++i)
        names << panel->child(i)->text(QAccessible::Name);
    // The installed row comes first and keeps its plain name, and the file's row follows with the
    // name in the language shown.
    QCOMPARE(names.filter(QStringLiteral("Glyphora B")),
             (QStringList{QStringLiteral("Glyphora B"), heard}));

    window.picHolder->setFocus();
    QTest::keyClick(window.picHolder, Qt::Key_F, Qt::ControlModifier);
    // Pasted, since a dash has no key.
    test::control<QLineEdit>(window, QStringLiteral("findText"))->insert(find);
    QCOMPARE(test::control<QLabel>(window, QStringLiteral("findResult"))->text(), result);
    // With a single match the framed row must be the file's. It is looked up by its untranslated
    // caption, although it was found by the shown name.
    if (result == QStringLiteral("1 of 1"))
        QVERIFY(tagOf(window, row)->isFramed());

    // Narrowed to the names that contain it, the rows found are the rows left.
    QTest::mouseClick(test::control<QCheckBox>(window, QStringLiteral("findNarrows")),
                      Qt::LeftButton);
    // Read again from the panel, since narrowing takes rows out of its accessible children too.
    QStringList left;
    for (int i = 0; i < panel->childCount(); ++i)
        left << panel->child(i)->text(QAccessible::Name);
    // No match leaves an empty list, two matches leave the installed row and the file's, and one
    // match leaves the file's row alone.
    const QStringList expected = result == QStringLiteral("No match") ? QStringList()
                                 : result == QStringLiteral("1 of 2")
                                     ? QStringList{QStringLiteral("Glyphora B"), heard}
                                     : QStringList{heard};
    QCOMPARE(left.filter(QStringLiteral("Glyphora")), expected);
}

// Supplies main() with the application object that widgets need. As the test class is defined in
// this source file, its moc output has to be included after it.
QTEST_MAIN(TstFontFiles)
#include "tst_font_files.moc"
