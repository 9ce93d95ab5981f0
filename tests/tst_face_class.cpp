/*
 * Checks which class of design a font face is given, how the answers are kept in a cache file, and
 * when a kept answer must give way to a new reading. The cache tests put a cache file in place,
 * through save() or by hand, and ask a new FaceClasses object made on it. There facesRead() tells
 * an answer taken from the cache from one read out of the font, which the class alone could not
 * show. The installed faces and the row filter go through FamilyFacts instead.
 * GLYPHORA_FIXTURES_DIR must be set for the drawn faces to be found.
 */
#include "cannot_run_here.h"
#include "rows/row_filter.h"
#include "typeset/face_class.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <utime.h>

using typeset::FaceClass;
using typeset::FaceClasses;
using typeset::FamilyFacts;
using typeset::FontFamilies;

// Lets the enum travel in a QVariant, which is how the test tables hold a FaceClass column and
// QFETCH takes it out again.
Q_DECLARE_METATYPE(FaceClass)

// The class of design of each face: what the face or fontconfig says, and where
// neither says anything, what its outlines show. The installed faces come from
// the test packages; the drawn ones from tests/fixtures/make_class_fixtures.py.
class TstFaceClass : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test and every row of a table, but after the _data slot that
    // fills the table.
    void init();
    void classOfInstalledFaces_data();
    void classOfInstalledFaces();
    void classOfDrawnFaces_data();
    void classOfDrawnFaces();
    void eachFaceIsReadOnceAndKept();
    void aChangedFileIsReadAgain();
    void aCacheNotOursIsIgnoredAndWrittenAgain_data();
    void aCacheNotOursIsIgnoredAndWrittenAgain();
    void aFolderTellsWhatChangedInIt_data();
    void aFolderTellsWhatChangedInIt();
    void aFolderCheckedAtAnotherTimeByAnotherGlyphora();
    void whatStandsInTheCachesPlace_data();
    void whatStandsInTheCachesPlace();
    void theFilterLeavesFacesUnreadForTheCaller();

private:
    // One folder serves the whole run, as it lives as long as the test object. A cache file left
    // by one row is still there for the next, so the tests use file names of their own and clear
    // or overwrite what must start fresh.
    QTemporaryDir cache_;
};

namespace {

// Gives the path as UTF-8 bytes, the form classOf() and known() are called with.
QByteArray drawnFace(const char *file)
{
    return (qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/classes/fonts/") +
            QLatin1String(file))
        .toUtf8();
}

} // namespace

// Each test has a cache folder of its own, so none answers from another's.
void TstFaceClass::init()
{
    // A failed check in init() keeps the test itself from running, so no test goes on without its
    // cache folder.
    QVERIFY(cache_.isValid());
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
}

void TstFaceClass::classOfInstalledFaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<FaceClass>("expected");
    QTest::newRow("DejaVu Sans, by PANOSE") << "DejaVu Sans" << FaceClass::SansSerif;
    // Its PANOSE says its serifs are square, as Bitstream Vera's are.
    QTest::newRow("DejaVu Serif, by PANOSE") << "DejaVu Serif" << FaceClass::SlabSerif;
    // A fixed-width face expected as Serif: PANOSE is asked before the family class, and this row
    // fails if the two change places.
    QTest::newRow("Liberation Mono, by PANOSE over its family class")
        << "Liberation Mono" << FaceClass::Serif;
    QTest::newRow("C059, measured") << "C059" << FaceClass::Serif;
    QTest::newRow("Z003, fontconfig's cursive") << "Z003" << FaceClass::Script;
    QTest::newRow("D050000L, by its family class") << "D050000L" << FaceClass::Symbols;
    QTest::newRow("Noto Sans, by PANOSE") << "Noto Sans" << FaceClass::SansSerif;
    QTest::newRow("Noto Serif, by PANOSE") << "Noto Serif" << FaceClass::Serif;
    QTest::newRow("TeX Gyre Cursor, measured") << "TeX Gyre Cursor" << FaceClass::SlabSerif;
    QTest::newRow("Cantarell, measured") << "Cantarell" << FaceClass::SansSerif;
}

void TstFaceClass::classOfInstalledFaces()
{
    QFETCH(QString, family);
    QFETCH(FaceClass, expected);
    // The facts are made anew for each row, so no class read for an earlier family is held in this
    // object.
    FamilyFacts facts(std::make_shared<FontFamilies>(), 16);
    const int found = facts.find(family);
    // A negative index means the family is not in the catalogue. That tells something about the
    // machine and nothing about the classing, so it is not compared.
    if (found < 0)
        GLYPHORA_CANNOT_RUN_HERE(qPrintable(family + QStringLiteral(" is not installed")));
    QCOMPARE(facts.readFaceClass(found), expected);
}

void TstFaceClass::classOfDrawnFaces_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<FaceClass>("expected");
    // The first three faces are told apart by feet, thickness and contrast alone. In the "Says"
    // rows further down PANOSE contradicts the outlines and must win: SaysSans.ttf has serifs and
    // is still expected as SansSerif.
    QTest::newRow("no feet") << drawnFace("Sans.ttf") << FaceClass::SansSerif;
    QTest::newRow("thin feet, high contrast") << drawnFace("Serif.ttf") << FaceClass::Serif;
    QTest::newRow("thick feet, even strokes") << drawnFace("Slab.ttf") << FaceClass::SlabSerif;
    QTest::newRow("no letters to measure") << drawnFace("Digits.ttf") << FaceClass::Unclassified;
    QTest::newRow("PANOSE handwriting over serifs")
        << drawnFace("SaysScript.ttf") << FaceClass::Script;
    QTest::newRow("PANOSE sans over serifs") << drawnFace("SaysSans.ttf") << FaceClass::SansSerif;
    QTest::newRow("PANOSE square serifs over none")
        << drawnFace("SaysSlab.ttf") << FaceClass::SlabSerif;
    QTest::newRow("family class script") << drawnFace("ClassScript.ttf") << FaceClass::Script;
    QTest::newRow("family class ornamental")
        << drawnFace("ClassOrnament.ttf") << FaceClass::Display;
    QTest::newRow("family class symbolic") << drawnFace("ClassSymbol.ttf") << FaceClass::Symbols;
    // A file that cannot be opened gives Unclassified like a face with nothing to measure, not an
    // error the caller must handle.
    QTest::newRow("no such file") << QByteArray("/nonexistent/face.ttf") << FaceClass::Unclassified;
}

void TstFaceClass::classOfDrawnFaces()
{
    QFETCH(QByteArray, file);
    QFETCH(FaceClass, expected);
    // The braces matter: with parentheses around QString() this would declare a function instead
    // of making an object.
    FaceClasses classes{QString()};
    QCOMPARE(classes.classOf(file, 0).faceClass(), expected);
}

void TstFaceClass::eachFaceIsReadOnceAndKept()
{
    // The test does not make the "glyphora" folder itself, so save() has to manage when it is not
    // there yet.
    const QString cacheFile = cache_.filePath(QStringLiteral("glyphora/face-classes"));
    {
        FaceClasses classes(cacheFile);
        // known() only tells what is already held and opens no font, so it is empty for a face
        // nobody has read.
        QVERIFY(!classes.known(drawnFace("Serif.ttf"), 0));
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(), FaceClass::Serif);
        QCOMPARE(classes.classOf(drawnFace("Sans.ttf"), 0).faceClass(), FaceClass::SansSerif);
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(), FaceClass::Serif);
        // Three questions about two files: Serif.ttf is read, Sans.ttf is read, and the second
        // question about Serif.ttf is answered from memory, which leaves the count at 2.
        QCOMPARE(classes.facesRead(), 2);
        classes.save();
    }
    FaceClasses again(cacheFile);
    const std::optional<FaceClasses::Read> kept = again.known(drawnFace("Serif.ttf"), 0);
    QVERIFY(kept);
    QCOMPARE(kept->faceClass(), FaceClass::Serif);
    QCOMPARE(again.classOf(drawnFace("Sans.ttf"), 0).faceClass(), FaceClass::SansSerif);
    // Still zero after both faces were answered, so both classes came from the saved file.
    QCOMPARE(again.facesRead(), 0);
}

void TstFaceClass::aChangedFileIsReadAgain()
{
    const QString cacheFile = cache_.filePath(QStringLiteral("face-classes"));
    const QString copy = cache_.filePath(QStringLiteral("Face.ttf"));
    const QString stamp =
        qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/classes/stamp/");
    QVERIFY(QFile::copy(stamp + QStringLiteral("Serif.ttf"), copy));
    {
        FaceClasses classes(cacheFile);
        QCOMPARE(classes.classOf(copy.toUtf8(), 0).faceClass(), FaceClass::Serif);
        classes.save();
    }
    // QFile::copy does not overwrite, so the old file has to go before the other takes its name.
    QVERIFY(QFile::remove(copy));
    // The same outlines and size, only its PANOSE says sans: the time tells them apart.
    QVERIFY(QFile::copy(stamp + QStringLiteral("Sans.ttf"), copy));
    QCOMPARE(QFileInfo(copy).size(), QFileInfo(stamp + QStringLiteral("Serif.ttf")).size());
    // A fixed time long past. Two copies made within one tick of the file system's clock could
    // otherwise carry the same time and look unchanged.
    struct utimbuf times = {1000000000, 1000000000};
    QCOMPARE(utime(copy.toUtf8().constData(), &times), 0);
    FaceClasses again(cacheFile);
    // A kept answer whose stamp no longer fits must not be given out by known() either, not just
    // by classOf().
    QVERIFY(!again.known(copy.toUtf8(), 0));
    QCOMPARE(again.classOf(copy.toUtf8(), 0).faceClass(), FaceClass::SansSerif);
    QCOMPARE(again.facesRead(), 1);
}

void TstFaceClass::aCacheNotOursIsIgnoredAndWrittenAgain_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("believed");
    // A cache that would call the serif face sans, were it believed.
    const QFileInfo serif(QString::fromUtf8(drawnFace("Serif.ttf")));
    // The word struct is needed because stat is also the name of the function called next.
    struct stat status = {};
    stat(drawnFace("Serif.ttf").constData(), &status);
    // A folder line holds its time in two fields and then its path. The -1 marks the time as
    // untrusted, so the face line below must carry the file's real size and time to be believed.
    const QByteArray folder = "F -1 0 " + QFile::encodeName(serif.absolutePath()) + '\n';
    const QByteArray stamp = QByteArray::number(qint64(status.st_size)) + ' ' +
                             QByteArray::number(qint64(status.st_mtim.tv_sec)) + ' ' +
                             QByteArray::number(qint64(status.st_mtim.tv_nsec)) + " 0 ";
    // The first field is the class the face says, with -1 as the lowest allowed, and the second
    // the class it is given, where 2 reads back as SansSerif. For a file of 1200 bytes changed at
    // second 1000000000 the line is "-1 2 1200 1000000000 0 0 Serif.ttf".
    const QByteArray lie = "-1 2 " + stamp + "Serif.ttf\n";
    const QByteArray header = "glyphora face classes 3\n";
    // The control for all the rows below. If the format changed and this text no longer fitted it,
    // the others would be refused for the wrong reason and still pass; this one would fail.
    QTest::newRow("well formed, so believed") << header + folder + lie << true;
    QTest::newRow("another header") << "glyphora face classes 2\n" + folder + lie << false;
    QTest::newRow("a class out of range") << header + folder + "-1 99 " + stamp + "Serif.ttf\n"
                                          << false;
    QTest::newRow("a said class out of range") << header + folder + "-2 2 " + stamp + "Serif.ttf\n"
                                               << false;
    // The whole, valid line comes first and is still not believed: one bad line discards the
    // entire cache, not only itself.
    QTest::newRow("a line cut short") << header + folder + lie + "-1 2 " + stamp << false;
    QTest::newRow("a field too many") << header + folder + "-1 2 " + stamp + "Serif.ttf 7\n"
                                      << false;
    QTest::newRow("a face before any folder") << header + lie + folder + lie << false;
    QTest::newRow("a relative folder") << header + "F -1 0 fonts\n" + lie + folder + lie << false;
    QTest::newRow("a folder twice") << header + folder + folder + lie << false;
    QTest::newRow("a face twice") << header + folder + lie + lie << false;
    QTest::newRow("a folder time below untrusted")
        << header + "F -2 0 " + QFile::encodeName(serif.absolutePath()) + '\n' + lie << false;
    // The length is given because the text starts with a zero byte and would otherwise end there,
    // leaving the same case as the empty row.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\n", 4) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TstFaceClass::aCacheNotOursIsIgnoredAndWrittenAgain()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, believed);
    const QString cacheFile = cache_.filePath(QStringLiteral("planted"));
    {
        // The inner block closes the file, so its contents are on disk before FaceClasses looks at
        // it. Truncate clears what the previous row planted.
        QFile planted(cacheFile);
        QVERIFY(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        planted.write(contents);
    }
    {
        FaceClasses classes(cacheFile);
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(),
                 believed ? FaceClass::SansSerif : FaceClass::Serif);
        // The class and the count must agree: a believed cache gives the false SansSerif with no
        // reading, a refused one gives the true Serif after one.
        QCOMPARE(classes.facesRead(), believed ? 0 : 1);
        classes.save();
    }
    if (believed)
        return;
    // After a refused cache, save() must have replaced the planted text with one that a new object
    // accepts.
    FaceClasses again(cacheFile);
    const std::optional<FaceClasses::Read> kept = again.known(drawnFace("Serif.ttf"), 0);
    QVERIFY(kept);
    QCOMPARE(kept->faceClass(), FaceClass::Serif);
}

// A folder whose time holds is trusted as fontconfig trusts its own: a file
// rewritten in place there keeps its class until the folder changes.
void TstFaceClass::aFolderTellsWhatChangedInIt_data()
{
    QTest::addColumn<QString>("change");
    // When true, the folder's time is set far back before the first reading. When false it stays
    // as the copy just left it, and a time that fresh is not relied on, since another change in
    // the same tick would not show.
    QTest::addColumn<bool>("folderSettled");
    QTest::addColumn<FaceClass>("expected");
    QTest::addColumn<int>("facesRead");
    QTest::newRow("rewritten in place, the folder as it was")
        << "rewrite" << true << FaceClass::Serif << 0;
    // The added file is not asked about. It only moves the folder's time, which makes the
    // rewritten face be checked by its own size and time.
    QTest::newRow("rewritten in place, then a file added beside it")
        << "rewrite, add" << true << FaceClass::SansSerif << 1;
    QTest::newRow("replaced by a file renamed over it")
        << "replace" << true << FaceClass::SansSerif << 1;
    // Unclassified with no reading: the kept Serif is dropped once the file is gone, and there is
    // nothing to open.
    QTest::newRow("removed") << "remove" << true << FaceClass::Unclassified << 0;
    QTest::newRow("rewritten in place, the folder changed just before it was read")
        << "rewrite" << false << FaceClass::SansSerif << 1;
}

void TstFaceClass::aFolderTellsWhatChangedInIt()
{
    QFETCH(QString, change);
    QFETCH(bool, folderSettled);
    QFETCH(FaceClass, expected);
    QFETCH(int, facesRead);
    // The faces lie apart from the cache, so writing the cache does not move the time of the
    // folder under test.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString cacheFile = cache_.filePath(QStringLiteral("folder-times"));
    // The previous row left its cache under this same name.
    QFile::remove(cacheFile);
    const QString face = folder.filePath(QStringLiteral("Face.ttf"));
    const QString stamp =
        qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/classes/stamp/");
    QVERIFY(QFile::copy(stamp + QStringLiteral("Serif.ttf"), face));
    const struct utimbuf long_ago = {1000000000, 1000000000};
    // Done after the copy, because adding a file sets the folder's time anew.
    if (folderSettled)
        QCOMPARE(utime(QFile::encodeName(folder.path()).constData(), &long_ago), 0);
    {
        FaceClasses classes(cacheFile);
        QCOMPARE(classes.classOf(face.toUtf8(), 0).faceClass(), FaceClass::Serif);
        classes.save();
    }
    // The same size, only its PANOSE says sans; its own time differs.
    QFile sans(stamp + QStringLiteral("Sans.ttf"));
    QVERIFY(sans.open(QIODevice::ReadOnly));
    const QByteArray sansBytes = sans.readAll();
    if (change.startsWith(QLatin1String("rewrite"))) {
        QFile rewritten(face);
        // Writing into the existing file changes no folder entry, so the folder keeps its time.
        // Removing and copying would not.
        QVERIFY(rewritten.open(QIODevice::ReadWrite));
        QCOMPARE(rewritten.write(sansBytes), sansBytes.size());
        // Closed before the time is set, or a late flush would move it again.
        rewritten.close();
        QCOMPARE(utime(face.toUtf8().constData(), &long_ago), 0);
    }
    if (change.endsWith(QLatin1String("add")))
        QVERIFY(QFile::copy(stamp + QStringLiteral("Sans.ttf"), folder.filePath("Other.ttf")));
    if (change == "replace") {
        QVERIFY(QFile::copy(stamp + QStringLiteral("Sans.ttf"), folder.filePath("New.ttf")));
        QCOMPARE(utime(QFile::encodeName(folder.filePath("New.ttf")).constData(), &long_ago), 0);
        // The C call replaces an existing target, which QFile::rename refuses to do. The time set
        // on New.ttf goes with it, while the folder's own time moves.
        QCOMPARE(rename(QFile::encodeName(folder.filePath("New.ttf")).constData(),
                        face.toUtf8().constData()),
                 0);
    }
    if (change == "remove")
        QVERIFY(QFile::remove(face));
    FaceClasses again(cacheFile);
    QCOMPARE(again.classOf(face.toUtf8(), 0).faceClass(), expected);
    QCOMPARE(again.facesRead(), facesRead);
}

// Another Glyphora's faces of a folder it checked before the folder changed are
// kept, but checked one by one next time, not trusted under our newer time.
void TstFaceClass::aFolderCheckedAtAnotherTimeByAnotherGlyphora()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString cacheFile = cache_.filePath(QStringLiteral("two-glyphoras"));
    QFile::remove(cacheFile);
    const QByteArray face = QFile::encodeName(folder.filePath(QStringLiteral("Face.ttf")));
    const QByteArray other = QFile::encodeName(folder.filePath(QStringLiteral("Other.ttf")));
    const QString stamp =
        qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/classes/stamp/");
    const QByteArray folderPath = QFile::encodeName(folder.path());
    QVERIFY(QFile::copy(stamp + QStringLiteral("Serif.ttf"), QString::fromUtf8(face)));
    const struct utimbuf first = {1000000000, 1000000000};
    QCOMPARE(utime(folderPath.constData(), &first), 0);
    // Checks the folder at second 1000000000 and holds Face.ttf as Serif, but saves only after the
    // changes below.
    FaceClasses theirs(cacheFile);
    QCOMPARE(theirs.classOf(face, 0).faceClass(), FaceClass::Serif);

    // Rewritten in place, and the folder changed since they checked it.
    QFile sans(stamp + QStringLiteral("Sans.ttf"));
    QVERIFY(sans.open(QIODevice::ReadOnly));
    QFile rewritten(QString::fromUtf8(face));
    QVERIFY(rewritten.open(QIODevice::ReadWrite));
    QVERIFY(rewritten.write(sans.readAll()) > 0);
    rewritten.close();
    QCOMPARE(utime(face.constData(), &first), 0);
    QVERIFY(QFile::copy(stamp + QStringLiteral("Sans.ttf"), QString::fromUtf8(other)));
    // Set last, as the copy above moves the folder's time too. The two objects now hold times 500
    // seconds apart for one folder.
    const struct utimbuf later = {1000000500, 1000000500};
    QCOMPARE(utime(folderPath.constData(), &later), 0);
    // Made before the other object saves, so it starts with no cache and knows nothing of
    // Face.ttf.
    FaceClasses ours(cacheFile);
    QCOMPARE(ours.classOf(other, 0).faceClass(), FaceClass::SansSerif);

    theirs.save();
    // Saving second, it has to merge its faces with those already in the file. The stale Serif for
    // Face.ttf comes along, though it was never checked at the newer folder time.
    ours.save();
    FaceClasses again(cacheFile);
    QCOMPARE(again.classOf(other, 0).faceClass(), FaceClass::SansSerif);
    QCOMPARE(again.classOf(face, 0).faceClass(), FaceClass::SansSerif);
    // Other.ttf is answered from the cache and Face.ttf is read again. A count of 0 would mean the
    // stale class was trusted, and 2 that the merged cache was not used.
    QCOMPARE(again.facesRead(), 1);
}

void TstFaceClass::whatStandsInTheCachesPlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a FIFO, never waited on") << "fifo";
    QTest::newRow("a link, never written through") << "link";
    QTest::newRow("another program's faces, kept beside ours") << "another program";
}

void TstFaceClass::whatStandsInTheCachesPlace()
{
    QFETCH(QString, place);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString cacheFile = folder.filePath(QStringLiteral("face-classes"));
    const QString target = folder.filePath(QStringLiteral("elsewhere"));
    // Opening a FIFO to read waits until someone writes, so a careless open shows here as a test
    // that hangs.
    if (place == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(cacheFile).constData(), 0600), 0);
    if (place == "link") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("precious") > 0);
        file.close();
        QVERIFY(QFile::link(target, cacheFile));
    }
    {
        FaceClasses ours(cacheFile);
        FaceClasses theirs(cacheFile);
        // Both are asked before either saves, so neither can have loaded the other's face. What
        // the file holds at the end can then only come from merging in save().
        QVERIFY(!ours.known(drawnFace("Serif.ttf"), 0));
        QVERIFY(!theirs.known(drawnFace("Sans.ttf"), 0));
        ours.classOf(drawnFace("Serif.ttf"), 0);
        if (place == "another program") {
            theirs.classOf(drawnFace("Sans.ttf"), 0);
            theirs.save();
        }
        ours.save();
    }
    FaceClasses again(cacheFile);
    QVERIFY(again.known(drawnFace("Serif.ttf"), 0));
    // Sans.ttf may be there only if the other object saved it; in the other rows nobody read it.
    QCOMPARE(bool(again.known(drawnFace("Sans.ttf"), 0)), place == "another program");
    // isFile() follows links and would be true for one, so the link is ruled out on its own. The
    // cache must now be a plain file in place of what stood there.
    QVERIFY(QFileInfo(cacheFile).isFile() && !QFileInfo(cacheFile).isSymLink());
    if (place == "link") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
    }
}

// The window reads faces a few at a time: the filter leaves out the rows it
// cannot answer without opening a face and says which families they are.
void TstFaceClass::theFilterLeavesFacesUnreadForTheCaller()
{
    const auto families = std::make_shared<FontFamilies>();
    FamilyFacts facts(families, 16);
    std::vector<rows::RowFilter::Row> rows;
    // "Not Listed" is there for a row with no family behind it: it never matches and must not be
    // reported as pending, as no reading could settle it.
    for (const char *name : {"Class Serif", "Class Sans", "Class Slab", "Not Listed"})
        rows.push_back({QString::fromLatin1(name), facts.find(QString::fromLatin1(name))});
    if (rows[0].family < 0)
        GLYPHORA_CANNOT_RUN_HERE("the class fixtures are not the catalogue");
    rows::RowFilter filter(facts, rows);
    filter.setReadsFaces(false);
    rows::Conditions serif;
    serif.faceClass = int(FaceClass::Serif);
    // False here covers both "no" and "not known yet"; classesPending() is what tells them apart.
    QCOMPARE(filter.evaluate(serif), (std::vector<bool>{false, false, false, false}));
    QCOMPARE(filter.classesPending(),
             (std::vector<int>{rows[0].family, rows[1].family, rows[2].family}));
    // The filter works on these same facts, so a class read here is known to its next evaluate().
    // Class Sans is left unread on purpose.
    facts.readFaceClass(rows[0].family);
    facts.readFaceClass(rows[2].family);
    QCOMPARE(filter.evaluate(serif), (std::vector<bool>{true, false, false, false}));
    // The list is made afresh by each evaluate(): the two faces read meanwhile are gone from it.
    QCOMPARE(filter.classesPending(), std::vector<int>{rows[1].family});
    // Now evaluate() may open faces itself, so it settles Class Sans on the way and leaves nothing
    // pending.
    filter.setReadsFaces(true);
    rows::Conditions slab;
    slab.faceClass = int(FaceClass::SlabSerif);
    QCOMPARE(filter.evaluate(slab), (std::vector<bool>{false, false, true, false}));
    QVERIFY(filter.classesPending().empty());
}

// Runs the private slots in the order they are declared. The moc file is included below because
// the Q_OBJECT class stands in a source file, not a header.
QTEST_MAIN(TstFaceClass)
#include "tst_face_class.moc"
