#include "cannot_run_here.h"
#include "typeset/face_cache.h"
#include "typeset/open_face.h"
#include "typeset/sample_painter.h"

#include "test_support.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include FT_ADVANCES_H
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace typeset;

// The face cache's rules, each over a cache of two or three faces, and its bound
// over every one of the generated families (make_face_fixtures.py's many/).
class TstFaceCache : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leastRecentlyUsedGoesFirst();
    void aUsedFaceSurvivesEviction();
    void aFailedOpenIsRememberedUntilTheFileChanges();
    void aFaceWhoseFileChangedIsReopened();
    void sizesOfAFileShareItsOpenFace();
    void theSharedFaceClosesWithItsLastSize();
    void closingAFileClosesEverySize();
    void glyphsKeptStayBounded();
    void openFacesStayWithinTheBound_data();
    void openFacesStayWithinTheBound();
    void openFilesFollowTheProcessLimit_data();
    void openFilesFollowTheProcessLimit();
    void aWantOfDescriptorsIsNotRemembered();
    void instanceFollowsTheSettings_data();
    void instanceFollowsTheSettings();
    void anInstanceTakesOverTheOneBefore();
    void anInstanceLeavesAnotherSizeWhereItWas();
    void anInstanceJoinsTheFileAnotherSizeHolds();

private:
    QTemporaryDir dir_;
    // Copies of DejaVu's faces in a folder of the test's own, free to change.
    FaceChoice face(const QString &name) const;
};

namespace {

const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QStringList faces = {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSerif.ttf"),
                           QStringLiteral("DejaVuSansMono.ttf")};
constexpr double kSize = 16;

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes in place, as `cp new old` does: the same file, opened with O_TRUNC.
void overwrite(const QByteArray &path, const QByteArray &data)
{
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

void setModified(const QByteArray &path, const timespec &when)
{
    const timespec times[2] = {when, when};
    QCOMPARE(utimensat(AT_FDCWD, path.constData(), times, 0), 0);
}

// The descriptors this process has open now, less the one that reads the list.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()) -
           1;
}

// The number the next descriptor opened would take: below it, every one is in use.
int lowestFreeDescriptor()
{
    const int fd = ::dup(0);
    ::close(fd);
    return fd;
}

// Lowers the process's limit on open files for as long as it lives.
class FileLimit {
public:
    explicit FileLimit(rlim_t files)
    {
        getrlimit(RLIMIT_NOFILE, &before_);
        struct rlimit lowered = before_;
        lowered.rlim_cur = files;
        lowered_ = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
    bool lowered() const { return lowered_; }

private:
    struct rlimit before_ = {};
    bool lowered_ = false;
};

} // namespace

void TstFaceCache::initTestCase()
{
    QVERIFY(dir_.isValid());
    for (const QString &name : faces) {
        if (!QFile::exists(dejavu + name))
            GLYPHORA_CANNOT_RUN_HERE("DejaVu's faces are not installed");
        QVERIFY(QFile::copy(dejavu + name, dir_.filePath(name)));
        QFile::setPermissions(dir_.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
}

FaceChoice TstFaceCache::face(const QString &name) const
{
    FaceChoice choice;
    choice.file = QFile::encodeName(dir_.filePath(name));
    return choice;
}

void TstFaceCache::leastRecentlyUsedGoesFirst()
{
    FaceCache cache(2);
    const FaceChoice sans = face(faces[0]), serif = face(faces[1]), mono = face(faces[2]);
    QVERIFY(cache.face(sans, kSize));
    QVERIFY(cache.face(serif, kSize));
    QVERIFY(cache.face(mono, kSize));
    QVERIFY(!cache.holds(sans, kSize));
    QVERIFY(cache.holds(serif, kSize));
    QVERIFY(cache.holds(mono, kSize));
    QCOMPARE(cache.openFaces(), std::size_t(2));
}

void TstFaceCache::aUsedFaceSurvivesEviction()
{
    FaceCache cache(2);
    const FaceChoice sans = face(faces[0]), serif = face(faces[1]), mono = face(faces[2]);
    QVERIFY(cache.face(sans, kSize));
    QVERIFY(cache.face(serif, kSize));
    // Drawn again, the first face is now the newest, and the second goes instead.
    QVERIFY(cache.face(sans, kSize));
    QVERIFY(cache.face(mono, kSize));
    QVERIFY(cache.holds(sans, kSize));
    QVERIFY(!cache.holds(serif, kSize));
}

void TstFaceCache::aFailedOpenIsRememberedUntilTheFileChanges()
{
    const FaceChoice broken = face(QStringLiteral("Broken.ttf"));
    const QByteArray font = contentsOf(dejavu + faces[0]);
    // Garbage as long as the font, so that only the content differs.
    overwrite(broken.file, QByteArray(font.size(), 'x'));
    const timespec when = {1700000000, 0};
    setModified(broken.file, when);
    FaceCache cache(3);
    QVERIFY(!cache.face(broken, kSize));

    // A whole font now, but the file looks as it did: it is not tried again.
    overwrite(broken.file, font);
    setModified(broken.file, when);
    QVERIFY(!cache.face(broken, kSize));

    // Seen to change, it is.
    setModified(broken.file, {when.tv_sec + 1, 0});
    QVERIFY(cache.face(broken, kSize));
}

void TstFaceCache::aFaceWhoseFileChangedIsReopened()
{
    const FaceChoice changing = face(QStringLiteral("Changing.ttf"));
    overwrite(changing.file, contentsOf(dejavu + faces[0]));
    FaceCache cache(3);
    QVERIFY(cache.face(changing, kSize));
    overwrite(changing.file, contentsOf(dejavu + faces[1]));
    // The open face is closed; the next draw opens the new file.
    QVERIFY(!cache.face(changing, kSize));
    QVERIFY(!cache.holds(changing, kSize));
    OpenFace *reopened = cache.face(changing, kSize);
    QVERIFY(reopened);
    QVERIFY(reopened->unchanged());
    QVERIFY(!reopened->glyph(36, 0).image.isNull());
}

// Each size draws at its own size from the one FreeType face the file opened as.
void TstFaceCache::sizesOfAFileShareItsOpenFace()
{
    FaceCache cache(3);
    const FaceChoice sans = face(faces[0]);
    const int before = openDescriptors();
    OpenFace *small = cache.face(sans, kSize);
    OpenFace *large = cache.face(sans, 5 * kSize);
    QVERIFY(small && large && small != large);
    QCOMPARE(cache.openFaces(), std::size_t(2));
    QCOMPARE(cache.openFiles(), std::size_t(1));
    QCOMPARE(openDescriptors() - before, 1);
    QCOMPARE(small->face(), large->face());
    // Drawn in turn, each size draws as a face opened alone at that size.
    const FreeTypeLibrary library;
    const std::unique_ptr<OpenFace> smallAlone = OpenFace::open(library.get(), sans, kSize);
    const std::unique_ptr<OpenFace> largeAlone = OpenFace::open(library.get(), sans, 5 * kSize);
    QVERIFY(smallAlone && largeAlone);
    for (const char c : {'A', 'g', 'W'}) {
        const unsigned index = FT_Get_Char_Index(small->face(), FT_ULong(c));
        QCOMPARE(small->glyph(index, 1).image, smallAlone->glyph(index, 1).image);
        QCOMPARE(large->glyph(index, 1).image, largeAlone->glyph(index, 1).image);
        QCOMPARE(small->ascent(), smallAlone->ascent());
        QCOMPARE(large->ascent(), largeAlone->ascent());
        hb_position_t advances[2];
        for (OpenFace *each : {small, large})
            advances[each == large] = hb_font_get_glyph_h_advance(each->shaper(), index);
        QCOMPARE(advances[0], hb_font_get_glyph_h_advance(smallAlone->shaper(), index));
        QCOMPARE(advances[1], hb_font_get_glyph_h_advance(largeAlone->shaper(), index));
    }
}

void TstFaceCache::theSharedFaceClosesWithItsLastSize()
{
    FaceCache cache(3);
    const FaceChoice sans = face(faces[0]), serif = face(faces[1]), mono = face(faces[2]);
    const int before = openDescriptors();
    QVERIFY(cache.face(sans, kSize));
    QVERIFY(cache.face(sans, 2 * kSize));
    QVERIFY(cache.face(serif, kSize));
    QCOMPARE(cache.openFiles(), std::size_t(2));
    // The first size goes, and the file stays open for the second.
    QVERIFY(cache.face(mono, kSize));
    QVERIFY(!cache.holds(sans, kSize));
    QVERIFY(cache.holds(sans, 2 * kSize));
    QCOMPARE(cache.openFiles(), std::size_t(3));
    QCOMPARE(openDescriptors() - before, 3);
    // With the second gone, so is the file.
    QVERIFY(cache.face(mono, 2 * kSize));
    QVERIFY(!cache.holds(sans, 2 * kSize));
    QCOMPARE(cache.openFiles(), std::size_t(2));
    QCOMPARE(openDescriptors() - before, 2);
}

void TstFaceCache::closingAFileClosesEverySize()
{
    FaceCache cache(4);
    const FaceChoice sans = face(faces[0]), serif = face(faces[1]);
    const int before = openDescriptors();
    for (const double size : {kSize, 2 * kSize, 5 * kSize})
        QVERIFY(cache.face(sans, size));
    QVERIFY(cache.face(serif, kSize));
    cache.close(sans.file, sans.index);
    for (const double size : {kSize, 2 * kSize, 5 * kSize})
        QVERIFY(!cache.holds(sans, size));
    QVERIFY(cache.holds(serif, kSize));
    QCOMPARE(cache.openFaces(), std::size_t(1));
    QCOMPARE(cache.openFiles(), std::size_t(1));
    QCOMPARE(openDescriptors() - before, 1);
    // Drawn again, it opens again.
    QVERIFY(cache.face(sans, kSize));
}

void TstFaceCache::glyphsKeptStayBounded()
{
    FaceCache cache(2);
    OpenFace *open = cache.face(face(faces[0]), kSize);
    QVERIFY(open);
    int drawn = 0;
    for (unsigned index = 1; index < 2 * OpenFace::kGlyphsKept; ++index) {
        drawn += open->glyph(index, int(index % 4)).image.isNull() ? 0 : 1;
        QVERIFY(open->glyphsKept() <= OpenFace::kGlyphsKept);
    }
    QVERIFY(drawn > OpenFace::kGlyphsKept);
    QCOMPARE(open->glyphsKept(), OpenFace::kGlyphsKept);
}

void TstFaceCache::openFacesStayWithinTheBound_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("a few") << 5;
    QTest::newRow("default") << int(SamplePainter::defaultOpenFaces);
}

void TstFaceCache::openFacesStayWithinTheBound()
{
    QFETCH(int, limit);
    SamplePainter painter(std::make_shared<FontFamilies>(), std::size_t(limit));
    QStringList names = painter.families().names();
    if (names.size() < 2000)
        GLYPHORA_CANNOT_RUN_HERE("the 2,000 generated families are not there");
    names.sort();
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    std::size_t most = 0;
    int drawn = 0;
    for (const QString &family : std::as_const(names)) {
        drawn += painter.paint(p, image.rect(), family, 12, {}, QStringLiteral("Abc"), Qt::black)
                     ? 1
                     : 0;
        most = std::max(most, painter.openFaces());
    }
    QCOMPARE(drawn, names.size());
    QCOMPARE(most, std::size_t(limit));
    QCOMPARE(painter.openFaces(), std::size_t(limit));
}

void TstFaceCache::openFilesFollowTheProcessLimit_data()
{
    QTest::addColumn<int>("files");
    // What `ulimit -n` leaves: once, only 8 rows of 1,000 drew at 26.
    QTest::newRow("26 files") << 26;
    QTest::newRow("40 files") << 40;
    QTest::newRow("hardly more than are open") << openDescriptors() + 2;
}

void TstFaceCache::openFilesFollowTheProcessLimit()
{
    QFETCH(int, files);
    SamplePainter painter(std::make_shared<FontFamilies>());
    QStringList names = painter.families().names();
    if (names.size() < 2000)
        GLYPHORA_CANNOT_RUN_HERE("the 2,000 generated families are not there");
    names.sort();
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const int before = openDescriptors();
    const FileLimit limit{rlim_t(files)};
    QVERIFY(limit.lowered());
    int drawn = 0, mostDescriptors = 0;
    std::size_t mostFaces = 0;
    for (const QString &family : std::as_const(names)) {
        image.fill(Qt::white);
        drawn += painter.paint(p, image.rect(), family, 12, {}, QStringLiteral("Abc"), Qt::black) &&
                         test::inkedPixels(image) > 0
                     ? 1
                     : 0;
        mostFaces = std::max(mostFaces, painter.openFaces());
        mostDescriptors = std::max(mostDescriptors, openDescriptors());
    }
    QCOMPARE(drawn, names.size());
    // The faces take no more descriptors than the cache holds, and leave some free.
    QCOMPARE(mostFaces, painter.openFaceLimit());
    QVERIFY(mostDescriptors - before <= int(painter.openFaceLimit()));
    QVERIFY(mostDescriptors < files);
}

void TstFaceCache::aWantOfDescriptorsIsNotRemembered()
{
    const FaceChoice sans = face(faces[0]);
    FaceCache cache(3);
    {
        // Not one descriptor to spare: the face cannot open for now.
        const FileLimit limit{rlim_t(lowestFreeDescriptor())};
        QVERIFY(limit.lowered());
        QVERIFY(!cache.face(sans, kSize));
    }
    // The file did not change, and with descriptors to spare it opens.
    QVERIFY(cache.face(sans, kSize));
}

namespace {

std::vector<double> coordinates(const Instance &instance)
{
    std::vector<double> values;
    for (qsizetype at = 0; at + 4 <= instance.size(); at += 4) {
        int32_t fixed;
        std::memcpy(&fixed, instance.constData() + at, sizeof(fixed));
        values.push_back(fixed / 65536.0);
    }
    return values;
}

} // namespace

void TstFaceCache::instanceFollowsTheSettings_data()
{
    QTest::addColumn<bool>("variable");
    // The face opens at a named instance of weight 700, or at its defaults.
    QTest::addColumn<bool>("namedBold");
    QTest::addColumn<QList<double>>("axes"); // weight, then optical size; NaN for unset
    QTest::addColumn<bool>("follows");
    QTest::addColumn<double>("points");
    QTest::addColumn<QList<double>>("expected"); // empty: the face as it opens

    const double unset = std::nan("");
    QTest::newRow("nothing set") << true << false << QList<double>{unset, unset} << false << 12.0
                                 << QList<double>{};
    QTest::newRow("weight") << true << false << QList<double>{700, unset} << false << 12.0
                            << QList<double>{700, 12};
    QTest::newRow("weight past the range")
        << true << false << QList<double>{2000, unset} << false << 12.0 << QList<double>{900, 12};
    QTest::newRow("weight below the range")
        << true << false << QList<double>{-5, unset} << false << 12.0 << QList<double>{100, 12};
    QTest::newRow("weight as it opens")
        << true << false << QList<double>{400, unset} << false << 12.0 << QList<double>{};
    QTest::newRow("optical size follows")
        << true << false << QList<double>{unset, unset} << true << 24.0 << QList<double>{400, 24};
    QTest::newRow("optical size follows, held in range")
        << true << false << QList<double>{unset, unset} << true << 96.0 << QList<double>{400, 72};
    QTest::newRow("optical size set wins")
        << true << false << QList<double>{unset, 30} << true << 24.0 << QList<double>{400, 30};
    QTest::newRow("optical size follows to where it is")
        << true << false << QList<double>{unset, unset} << true << 12.0 << QList<double>{};
    QTest::newRow("not a number") << true << false
                                  << QList<double>{std::numeric_limits<double>::quiet_NaN(), unset}
                                  << false << 12.0 << QList<double>{};
    QTest::newRow("a named instance keeps its weight")
        << true << true << QList<double>{unset, unset} << true << 24.0 << QList<double>{700, 24};
    QTest::newRow("a static face")
        << false << false << QList<double>{700, 30} << true << 24.0 << QList<double>{};
}

// The instance a face is drawn at, from its axes and what the settings ask.
void TstFaceCache::instanceFollowsTheSettings()
{
    QFETCH(bool, variable);
    QFETCH(bool, namedBold);
    QFETCH(QList<double>, axes);
    QFETCH(bool, follows);
    QFETCH(double, points);
    QFETCH(QList<double>, expected);
    FaceDesign design;
    if (variable) {
        design.axes = {{makeTag("wght"), 100, 400, 900}, {makeTag("opsz"), 6, 12, 72}};
        design.opened = {namedBold ? 700.0 : 400.0, 12};
    }
    TypeSettings settings;
    // Sorted by tag: 'opsz' comes before 'wght'.
    if (!std::isnan(axes[1]))
        settings.axes.push_back({makeTag("opsz"), float(axes[1])});
    if (!std::isnan(axes[0]) || QByteArray(QTest::currentDataTag()) == "not a number")
        settings.axes.push_back({makeTag("wght"), float(axes[0])});
    settings.opticalSizeFollows = follows;
    const std::vector<double> got = coordinates(instanceFor(design, settings, points));
    QCOMPARE(QList<double>(got.begin(), got.end()), expected);
}

// A slider visits a new instance at each step: each takes over the face open at
// the one before, set to its own coordinates, and the face as it opens stays.
void TstFaceCache::anInstanceTakesOverTheOneBefore()
{
    const QByteArray fixtures = qgetenv("GLYPHORA_FIXTURES_DIR");
    FaceChoice variable;
    variable.file = fixtures + "/faces/fonts/GlyphoraVariable.ttf";
    if (fixtures.isEmpty() || !QFile::exists(QString::fromLocal8Bit(variable.file)))
        GLYPHORA_CANNOT_RUN_HERE("the generated variable face is not there");
    FaceCache cache(3);
    QVERIFY(cache.face(variable, kSize));
    std::optional<FaceDesign> design = cache.design(variable, kSize);
    QVERIFY(design);
    QCOMPARE(design->abilities.axes, std::vector<Tag>{makeTag("wght")});
    std::vector<double> advances;
    Instance before;
    for (const float weight : {100.f, 500.f, 700.f, 900.f, 600.f}) {
        const Instance instance =
            instanceFor(*design, TypeSettings{{{makeTag("wght"), weight}}, {}, false}, 12);
        OpenFace *face = cache.face(variable, kSize, instance);
        QVERIFY(face);
        QVERIFY(cache.holds(variable, kSize, instance));
        QVERIFY(!before.isEmpty() || weight == 100.f);
        QVERIFY(before.isEmpty() || !cache.holds(variable, kSize, before));
        QVERIFY(cache.holds(variable, kSize));
        QCOMPARE(cache.openFaces(), std::size_t(2));
        FT_Fixed advance = 0;
        QCOMPARE(FT_Get_Advance(face->face(), FT_Get_Char_Index(face->face(), 'A'),
                                FT_LOAD_NO_HINTING, &advance),
                 0);
        advances.push_back(advance / 65536.0);
        before = instance;
    }
    // This face widens as it grows heavier from 400 up: the face taken over is
    // the instance asked for, not the one it was.
    QVERIFY(advances[0] < advances[1] && advances[1] < advances[2] && advances[2] < advances[3]);
    QVERIFY(advances[1] < advances[4] && advances[4] < advances[2]);
}

// A slider in one window moves that window's size alone: another size drawn
// from the same file, such as a larger one beside it, stays at its instance.
void TstFaceCache::anInstanceLeavesAnotherSizeWhereItWas()
{
    const QByteArray fixtures = qgetenv("GLYPHORA_FIXTURES_DIR");
    FaceChoice variable;
    variable.file = fixtures + "/faces/fonts/GlyphoraVariable.ttf";
    if (fixtures.isEmpty() || !QFile::exists(QString::fromLocal8Bit(variable.file)))
        GLYPHORA_CANNOT_RUN_HERE("the generated variable face is not there");
    FaceCache cache(4);
    std::optional<FaceDesign> design = cache.design(variable, kSize);
    QVERIFY(design);
    const auto at = [&](float weight) {
        return instanceFor(*design, TypeSettings{{{makeTag("wght"), weight}}, {}, false}, 12);
    };
    const auto advanceOf = [](OpenFace *face) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face->face(), FT_Get_Char_Index(face->face(), 'A'), FT_LOAD_NO_HINTING,
                       &advance);
        return advance;
    };
    OpenFace *large = cache.face(variable, 2 * kSize, at(100));
    QVERIFY(large);
    const FT_Fixed light = advanceOf(large);
    OpenFace *small = cache.face(variable, kSize, at(100));
    QVERIFY(small);
    const FT_Fixed smallLight = advanceOf(small);
    OpenFace *moved = cache.face(variable, kSize, at(900));
    QVERIFY(moved);
    QVERIFY(advanceOf(moved) > smallLight);
    QVERIFY(cache.holds(variable, 2 * kSize, at(100)));
    QCOMPARE(advanceOf(large), light);
}

// A size moving to an instance another size is open at draws from that
// size's file, so neither file is lost from the count of open files.
void TstFaceCache::anInstanceJoinsTheFileAnotherSizeHolds()
{
    const QByteArray fixtures = qgetenv("GLYPHORA_FIXTURES_DIR");
    FaceChoice variable;
    variable.file = fixtures + "/faces/fonts/GlyphoraVariable.ttf";
    if (fixtures.isEmpty() || !QFile::exists(QString::fromLocal8Bit(variable.file)))
        GLYPHORA_CANNOT_RUN_HERE("the generated variable face is not there");
    FaceCache cache(4);
    std::optional<FaceDesign> design = cache.design(variable, kSize);
    QVERIFY(design);
    const auto at = [&](float weight) {
        return instanceFor(*design, TypeSettings{{{makeTag("wght"), weight}}, {}, false}, 12);
    };
    const int before = openDescriptors();
    OpenFace *large = cache.face(variable, 2 * kSize, at(900));
    QVERIFY(large);
    QVERIFY(cache.face(variable, kSize, at(100)));
    QCOMPARE(cache.openFiles(), std::size_t(2));
    QCOMPARE(openDescriptors() - before, 2);
    OpenFace *moved = cache.face(variable, kSize, at(900));
    QVERIFY(moved);
    QCOMPARE(moved->file(), large->file());
    QVERIFY(!cache.holds(variable, kSize, at(100)));
    QCOMPARE(cache.openFiles(), std::size_t(1));
    QCOMPARE(openDescriptors() - before, 1);
    QVERIFY(cache.holds(variable, 2 * kSize, at(900)));
}

QTEST_MAIN(TstFaceCache)
#include "tst_face_cache.moc"
