/*
 * Times typeset::FaceClasses over the installed faces, and the window's Class choice over
 * generated families. One list of path and index pairs from fontconfig feeds the cold, warm,
 * folder-changed, loading and stat timings. The cold pass saves a cache file in a temporary folder
 * that the later passes load, so it has to run before them. The last benchmark leaves that file
 * alone and drives the window's own controls instead.
 */
#include "bench_support.h"
#include "platform/check_box.h"
#include "typeset/face_class.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

// The class of design: every face read cold and from the cache against
// fontconfig reading its own cache, and the Class choice at 100 and 20,000
// families against a Bold click.
class BenchFaceClasses : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in this order, and classesCold() writes the file that the next three
    // load. Picking one of those three by name on the command line leaves it without that file.
    void readingFontconfigsCache();
    void classesCold();
    void classesWarm();
    void classesWarmFolderChanged();
    void loadingTheCache();
    void statingEveryFile();
    void toggle_data();
    void toggle();

private:
    // Lives as long as the test object, so the cache outlasts each slot, and every run starts with
    // an empty folder.
    QTemporaryDir cache_;
    std::vector<std::pair<QByteArray, int>> faces();
};

// Every face of the catalogue, as fontconfig lists them.
std::vector<std::pair<QByteArray, int>> BenchFaceClasses::faces()
{
    // An empty pattern matches every font; the object set limits what comes back to the file and
    // the index.
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet *set = FcFontList(nullptr, pattern, objects);
    std::vector<std::pair<QByteArray, int>> listed;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *file;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The path belongs to the font set, so it is copied here, before the set is destroyed.
        listed.emplace_back(reinterpret_cast<const char *>(file), index);
    }
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return listed;
}

void BenchFaceClasses::readingFontconfigsCache()
{
    // Each round builds a configuration of its own and frees it, so none reuses what an earlier
    // one loaded.
    QBENCHMARK
    {
        FcConfig *config = FcInitLoadConfigAndFonts();
        FcConfigDestroy(config);
    }
}

void BenchFaceClasses::classesCold()
{
    const auto listed = faces();
    const QString file = cache_.filePath(QStringLiteral("face-classes"));
    qInfo("%zu faces", listed.size());
    // Timed in a single pass, with the save included.
    QBENCHMARK_ONCE
    {
        QFile::remove(file);
        typeset::FaceClasses classes(file);
        for (const auto &[path, index] : listed)
            classes.classOf(path, index);
        classes.save();
    }
}

// Loading the cache and checking each folder's time.
void BenchFaceClasses::classesWarm()
{
    const auto listed = faces();
    const QString file = cache_.filePath(QStringLiteral("face-classes"));
    // A new object each round, so that loading the file is part of the time. A single face read
    // from its font ends the run, as the figure would no longer be a warm one.
    QBENCHMARK
    {
        typeset::FaceClasses classes(file);
        for (const auto &[path, index] : listed)
            classes.classOf(path, index);
        if (classes.facesRead() != 0)
            qFatal("a warm cache opened %d faces", classes.facesRead());
    }
}

// The first warm read after the catalogue's folders changed: every file's size
// and time checked once. The folders' times are struck from a copy of the cache.
void BenchFaceClasses::classesWarmFolderChanged()
{
    const auto listed = faces();
    QFile warm(cache_.filePath(QStringLiteral("face-classes")));
    QVERIFY(warm.open(QIODevice::ReadOnly));
    QByteArray untrusted;
    for (const QByteArray &line : warm.readAll().split('\n')) {
        if (line.startsWith("F ")) {
            const QList<QByteArray> fields = line.split(' ');
            // "F 12 34 x" becomes "F -1 0 x": only the second and third fields change.
            untrusted += "F -1 0 " + fields.value(3) + '\n';
        } else if (!line.isEmpty()) {
            untrusted += line + '\n';
        }
    }
    // Written under another name, so that loadingTheCache() still finds the cache as classesCold()
    // left it.
    const QString file = cache_.filePath(QStringLiteral("face-classes-untrusted"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(untrusted) == untrusted.size());
    // Closed first, so that the buffered text is in the file before it is loaded.
    out.close();
    QBENCHMARK
    {
        typeset::FaceClasses classes(file);
        for (const auto &[path, index] : listed)
            classes.classOf(path, index);
        if (classes.facesRead() != 0)
            qFatal("a changed folder opened %d faces", classes.facesRead());
    }
}

// The two halves of a warm read.
void BenchFaceClasses::loadingTheCache()
{
    const auto listed = faces();
    const QString file = cache_.filePath(QStringLiteral("face-classes"));
    // Asks after one face only, which keeps the cost per face out; at least one face must be
    // listed.
    QBENCHMARK
    {
        typeset::FaceClasses classes(file);
        classes.known(listed.front().first, listed.front().second);
    }
}

void BenchFaceClasses::statingEveryFile()
{
    const auto listed = faces();
    // One call per face, so a file holding several faces is counted several times.
    QBENCHMARK
    {
        struct stat status = {};
        for (const auto &[path, index] : listed)
            stat(path.constData(), &status);
    }
}

void BenchFaceClasses::toggle_data()
{
    QTest::addColumn<int>("fonts");
    // 0 clicks Bold; 1 and 2 are indexes in the Class box.
    QTest::addColumn<int>("choice");
    // Every generated face is sans serif: Serif hides every row, Sans serif none.
    for (int n : {100, 20000}) {
        QTest::addRow("%d fonts, bold", n) << n << 0;
        QTest::addRow("%d fonts, class serif", n) << n << 1;
        QTest::addRow("%d fonts, class sans serif", n) << n << 2;
    }
}

// Serif and back to any class, once every face has been read.
void BenchFaceClasses::toggle()
{
    QFETCH(int, fonts);
    QFETCH(int, choice);
    auto window = bench::shownWindow(fonts);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto *classes = window->findChild<QComboBox *>(QStringLiteral("showClass"));
    auto *count = window->findChild<QLabel *>(QStringLiteral("showCount"));
    // The Bold row picks class 1 here as well, since max(0, 1) is 1, so all three rows start with
    // the classes already checked.
    classes->setCurrentIndex(std::max(choice, 1));
    while (count->text().contains(QStringLiteral("checking")) || count->text().isEmpty())
        QCoreApplication::processEvents();
    classes->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // Each round undoes its own change, so the next starts from the same rows; events are handled
    // between the two halves so that each takes effect separately.
    QBENCHMARK
    {
        if (choice == 0) {
            window->chkBold->click();
            QCoreApplication::processEvents();
            window->chkBold->click();
        } else {
            classes->setCurrentIndex(choice);
            QCoreApplication::processEvents();
            classes->setCurrentIndex(0);
        }
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchFaceClasses)
#include "bench_face_classes.moc"
