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

Q_DECLARE_METATYPE(FaceClass)

// The class of design of each face: what the face or fontconfig says, and where
// neither says anything, what its outlines show. The installed faces come from
// the test packages; the drawn ones from tests/fixtures/make_class_fixtures.py.
class TstFaceClass : public QObject {
    Q_OBJECT
private slots:
    void init();
    void classOfInstalledFaces_data();
    void classOfInstalledFaces();
    void classOfDrawnFaces_data();
    void classOfDrawnFaces();
    void eachFaceIsReadOnceAndKept();
    void aChangedFileIsReadAgain();
    void aCacheNotOursIsIgnoredAndWrittenAgain_data();
    void aCacheNotOursIsIgnoredAndWrittenAgain();
    void whatStandsInTheCachesPlace_data();
    void whatStandsInTheCachesPlace();
    void theFilterLeavesFacesUnreadForTheCaller();

private:
    QTemporaryDir cache_;
};

namespace {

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
    FamilyFacts facts(std::make_shared<FontFamilies>(), 16);
    const int found = facts.find(family);
    if (found < 0)
        GLYPHORA_CANNOT_RUN_HERE(qPrintable(family + QStringLiteral(" is not installed")));
    QCOMPARE(facts.readFaceClass(found), expected);
}

void TstFaceClass::classOfDrawnFaces_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<FaceClass>("expected");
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
    QTest::newRow("no such file") << QByteArray("/nonexistent/face.ttf") << FaceClass::Unclassified;
}

void TstFaceClass::classOfDrawnFaces()
{
    QFETCH(QByteArray, file);
    QFETCH(FaceClass, expected);
    FaceClasses classes{QString()};
    QCOMPARE(classes.classOf(file, 0).faceClass(), expected);
}

void TstFaceClass::eachFaceIsReadOnceAndKept()
{
    const QString cacheFile = cache_.filePath(QStringLiteral("glyphora/face-classes"));
    {
        FaceClasses classes(cacheFile);
        QVERIFY(!classes.known(drawnFace("Serif.ttf"), 0));
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(), FaceClass::Serif);
        QCOMPARE(classes.classOf(drawnFace("Sans.ttf"), 0).faceClass(), FaceClass::SansSerif);
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(), FaceClass::Serif);
        QCOMPARE(classes.facesRead(), 2);
        classes.save();
    }
    FaceClasses again(cacheFile);
    const std::optional<FaceClasses::Read> kept = again.known(drawnFace("Serif.ttf"), 0);
    QVERIFY(kept);
    QCOMPARE(kept->faceClass(), FaceClass::Serif);
    QCOMPARE(again.classOf(drawnFace("Sans.ttf"), 0).faceClass(), FaceClass::SansSerif);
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
    QVERIFY(QFile::remove(copy));
    // The same outlines and size, only its PANOSE says sans: the time tells them apart.
    QVERIFY(QFile::copy(stamp + QStringLiteral("Sans.ttf"), copy));
    QCOMPARE(QFileInfo(copy).size(), QFileInfo(stamp + QStringLiteral("Serif.ttf")).size());
    struct utimbuf times = {1000000000, 1000000000};
    QCOMPARE(utime(copy.toUtf8().constData(), &times), 0);
    FaceClasses again(cacheFile);
    QVERIFY(!again.known(copy.toUtf8(), 0));
    QCOMPARE(again.classOf(copy.toUtf8(), 0).faceClass(), FaceClass::SansSerif);
    QCOMPARE(again.facesRead(), 1);
}

void TstFaceClass::aCacheNotOursIsIgnoredAndWrittenAgain_data()
{
    QTest::addColumn<QByteArray>("contents");
    // A cache that would call the serif face sans, were it believed.
    const QByteArray lie = drawnFace("Serif.ttf").toPercentEncoding("/") + "#0";
    struct stat status = {};
    stat(drawnFace("Serif.ttf").constData(), &status);
    const QByteArray stamp = QByteArray::number(qint64(status.st_size)) + ' ' +
                             QByteArray::number(qint64(status.st_mtim.tv_sec)) + ' ' +
                             QByteArray::number(qint64(status.st_mtim.tv_nsec)) + ' ';
    const QByteArray header = "glyphora face classes 2\n";
    QTest::newRow("another header") << "glyphora face classes 1\n-1 2 " + stamp + lie + '\n';
    QTest::newRow("a class out of range") << header + "-1 99 " + stamp + lie + '\n';
    QTest::newRow("a said class out of range") << header + "-2 2 " + stamp + lie + '\n';
    QTest::newRow("a line cut short") << header + "-1 2 " + stamp + lie + "\n-1 2 " + stamp;
    QTest::newRow("a field too many") << header + "-1 2 " + stamp + lie + " 7\n";
    QTest::newRow("a relative path") << header + "-1 2 " + stamp + "face.ttf#0\n";
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\n", 4);
    QTest::newRow("empty") << QByteArray();
}

void TstFaceClass::aCacheNotOursIsIgnoredAndWrittenAgain()
{
    QFETCH(QByteArray, contents);
    const QString cacheFile = cache_.filePath(QStringLiteral("planted"));
    {
        QFile planted(cacheFile);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(contents);
    }
    {
        FaceClasses classes(cacheFile);
        QCOMPARE(classes.classOf(drawnFace("Serif.ttf"), 0).faceClass(), FaceClass::Serif);
        QCOMPARE(classes.facesRead(), 1);
        classes.save();
    }
    FaceClasses again(cacheFile);
    const std::optional<FaceClasses::Read> kept = again.known(drawnFace("Serif.ttf"), 0);
    QVERIFY(kept);
    QCOMPARE(kept->faceClass(), FaceClass::Serif);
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
    QCOMPARE(bool(again.known(drawnFace("Sans.ttf"), 0)), place == "another program");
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
    for (const char *name : {"Class Serif", "Class Sans", "Class Slab", "Not Listed"})
        rows.push_back({QString::fromLatin1(name), facts.find(QString::fromLatin1(name))});
    if (rows[0].family < 0)
        GLYPHORA_CANNOT_RUN_HERE("the class fixtures are not the catalogue");
    rows::RowFilter filter(facts, rows);
    filter.setReadsFaces(false);
    rows::Conditions serif;
    serif.faceClass = int(FaceClass::Serif);
    QCOMPARE(filter.evaluate(serif), (std::vector<bool>{false, false, false, false}));
    QCOMPARE(filter.classesPending(),
             (std::vector<int>{rows[0].family, rows[1].family, rows[2].family}));
    facts.readFaceClass(rows[0].family);
    facts.readFaceClass(rows[2].family);
    QCOMPARE(filter.evaluate(serif), (std::vector<bool>{true, false, false, false}));
    QCOMPARE(filter.classesPending(), std::vector<int>{rows[1].family});
    filter.setReadsFaces(true);
    rows::Conditions slab;
    slab.faceClass = int(FaceClass::SlabSerif);
    QCOMPARE(filter.evaluate(slab), (std::vector<bool>{false, false, true, false}));
    QVERIFY(filter.classesPending().empty());
}

QTEST_MAIN(TstFaceClass)
#include "tst_face_class.moc"
