/*
 * Hands the file-opening code things that are not sound fonts, such as FIFOs, sockets, damaged
 * caches, inflating WOFFs and hundreds of text files, and checks what is listed and what is
 * reported. Most tests go through Opened, which calls windows::openFontFiles() and keeps both its
 * result and the text sent to standard error. Folders of fonts are copied into a temporary
 * directory first, so odd files can be added without touching the fixture. The last test uses the
 * asynchronous FontFileReader instead and needs a running event loop to get its answer.
 */
#include "typeset/face_stream.h"
#include "typeset/font_details.h"
#include "typeset/font_families.h"
#include "typeset/fontconfig_cache.h"
#include "windows/font_files.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QString hostile(const QString &name)
{
    return qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/hostile/") + name;
}

QStringList crowdedFamilies()
{
    // The numbers are padded to two digits, from "Glyphora H01" to "Glyphora H20", so this order
    // is also the sorted order that Opened gives its families.
    QStringList names;
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("Glyphora H%1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

// A copy of the folder of 20 fonts, which is read through fontconfig's cache.
bool copyCrowded(const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir from(hostile(QStringLiteral("crowded")));
    // A missing or empty source folder copies nothing and still gives true; the comparison with
    // crowdedFamilies() is what then fails. QFile::copy() does not overwrite, so the target must
    // not hold these names yet.
    for (const QString &name : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(name), to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// Files opened as main() opens those named on the command line, with what
// they said on standard error.
struct Opened {
    windows::OpenedFiles opened;
    QString standardError;
    // A sorted copy of opened.families, so the tests do not depend on the order in which files
    // were read.
    QStringList families;

    // Standard error is redirected at the level of the file descriptor, which also catches what C
    // libraries print. This holds for the whole process, so anything another thread prints
    // meanwhile is caught as well.
    Opened(typeset::FontFamilies &families, const QStringList &paths)
    {
        QTemporaryFile caught;
        if (!caught.open())
            qFatal("no temporary file");
        // Flushed before each switch, so that text buffered earlier goes to the old destination
        // and text from the call goes into the file.
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(caught.handle(), STDERR_FILENO);
        opened = windows::openFontFiles(families, paths);
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        // The duplicated descriptor shares its file offset with this one, so after the writes it
        // stands at the end and has to be wound back before reading.
        caught.seek(0);
        standardError = QString::fromLocal8Bit(caught.readAll());
        // The parameter hides the member of the same name, hence this->.
        this->families = opened.families;
        this->families.sort();
    }
};

// Should anything open a FIFO for reading and wait, this opens it for writing
// after a while, so the test ends and fails instead of hanging.
class FifoRelease {
public:
    explicit FifoRelease(const QByteArray &fifo)
        : watcher_([this, fifo] {
              std::unique_lock lock(mutex_);
              // True means finish() was called in time and there is nothing to do. False means ten
              // seconds passed and the opening may be stuck.
              if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; }))
                  return;
              // With O_NONBLOCK, opening a FIFO for writing fails at once if nobody has it open
              // for reading. Success therefore proves that a reader was there, and it also wakes
              // one blocked in open(); closing again then gives that reader end of file.
              const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
              released_ = fd >= 0;
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    // Covers a test that returns early from a failed check: destroying a std::thread that was not
    // joined would end the process.
    ~FifoRelease() { finish(); }
    // Whether something had to be let go of the FIFO.
    bool finish()
    {
        {
            // The flag changes under the mutex, so the watcher cannot check it, miss the
            // notification and then sleep for the full ten seconds.
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        // The destructor calls this again after the test has, and by then there is no thread left
        // to join. The result is read only after the join, so it needs no lock.
        if (watcher_.joinable())
            watcher_.join();
        return released_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool released_ = false;
    // Declared last because members are constructed in order: the thread starts at once and uses
    // the mutex, the condition and the flags above.
    std::thread watcher_;
};

// Leaves a socket file at the path. Closing the descriptor does not remove the file, and nothing
// listens on it.
bool makeSocket(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is turned down too, so at least one zero byte from the
    // initialisation stays behind it as the terminator.
    if (fd < 0 || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// fontconfig's cache of a folder, named by the MD5 of its path.
QString cacheOf(const QString &folder)
{
    // The ending carries fontconfig's tag for byte order and word size and its cache format
    // number, so this finds the file only on little-endian 64-bit machines using format 8.
    return hostile(QStringLiteral("cache/")) +
           QString::fromLatin1(
               QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Md5)
                   .toHex()) +
           QStringLiteral("-le64.cache-8");
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Damage done to the family names in a cache, where only its strings change.
void damage(QByteArray &cache, const QString &how)
{
    const QByteArray name("Glyphora H");
    // A fixed seed does the same damage on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (qsizetype at = cache.indexOf(name); at >= 0; at = cache.indexOf(name, at + 1)) {
        const qsizetype end = cache.indexOf('\0', at);
        // Neither way changes the length of the data, so offsets in the cache stay valid. The byte
        // 0xff never occurs in UTF-8. The random place lies before the terminator: for "Glyphora
        // H01" it is one of the offsets 0 to 11, though the byte written there may itself be zero.
        if (how == QLatin1String("not UTF-8"))
            cache[at] = char(0xff);
        else
            cache[at + random.bounded(end - at)] = char(random.bounded(256));
    }
}

} // namespace

class TstHostileFiles : public QObject {
    Q_OBJECT

private slots:
    void notRegularFilesAreNotOpened_data();
    void notRegularFilesAreNotOpened();
    void aDamagedFolderCacheIsRebuilt_data();
    void aDamagedFolderCacheIsRebuilt();
    void inflatingFilesAreRefused_data();
    void inflatingFilesAreRefused();
    void localhostIsThisMachine_data();
    void localhostIsThisMachine();
    void repeatedFaultsAreCounted_data();
    void repeatedFaultsAreCounted();
    void droppedFilesAreReadAside();
};

void TstHostileFiles::notRegularFilesAreNotOpened_data()
{
    QTest::addColumn<QString>("kind");
    // Whether the odd file lies among the 20 fonts and is found by reading the folder, or is named
    // by itself next to the folder.
    QTest::addColumn<bool>("inFolder");

    QTest::newRow("a FIFO named") << QStringLiteral("fifo") << false;
    QTest::newRow("a FIFO in a folder of 20 fonts") << QStringLiteral("fifo") << true;
    QTest::newRow("a link to a FIFO in the folder") << QStringLiteral("link to fifo") << true;
    QTest::newRow("a socket in the folder") << QStringLiteral("socket") << true;
    QTest::newRow("a link to a device named") << QStringLiteral("device") << false;
}

void TstHostileFiles::notRegularFilesAreNotOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, inFolder);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fonts"));
    QVERIFY(copyCrowded(folder));
    const QString odd = (inFolder ? folder : dir.path()) + QStringLiteral("/odd.ttf");
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    // Made for each row, then renamed, linked to, or left alone when the row wants a socket or a
    // device.
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QVERIFY(QFile::rename(QFile::decodeName(fifo), odd));
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(QFile::decodeName(fifo), odd));
    else if (kind == QLatin1String("socket"))
        QVERIFY(makeSocket(QFile::encodeName(odd)));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), odd));
    // Renaming moved the FIFO itself to the odd name, while a link leaves it where it was made.
    // The watcher needs the path at which the FIFO really is.
    const QByteArray waitedOn = kind == QLatin1String("fifo") ? QFile::encodeName(odd) : fifo;

    typeset::FontFamilies families;
    FifoRelease release(waitedOn);
    // When named by itself the odd file comes first, so giving up at it would also lose the
    // folder's 20 families.
    const Opened opened(families, inFolder ? QStringList{folder} : QStringList{odd, folder});
    // Checked before the rest, as a reader that had to be let go may still have gone on to give
    // the right families.
    QVERIFY2(!release.finish(), "opening the files waited for a writer to the FIFO");
    QCOMPARE(opened.families, crowdedFamilies());
    const QString said = QFileInfo(odd).absoluteFilePath() + QStringLiteral(": not a regular file");
    QVERIFY2(opened.opened.problems.join(QLatin1Char('\n')).contains(said),
             qPrintable(opened.opened.problems.join(QLatin1Char('\n'))));
    QVERIFY2(opened.standardError.contains(said), qPrintable(opened.standardError));
}

void TstHostileFiles::aDamagedFolderCacheIsRebuilt_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("names that are not UTF-8") << QStringLiteral("not UTF-8");
    QTest::newRow("random bytes in the names") << QStringLiteral("random");
}

void TstHostileFiles::aDamagedFolderCacheIsRebuilt()
{
    QFETCH(QString, how);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fonts"));
    QVERIFY(copyCrowded(folder));
    {
        // The first reading makes fontconfig write the cache for this folder. The block ends the
        // life of these families before the file is changed.
        typeset::FontFamilies families;
        QCOMPARE(Opened(families, {folder}).families, crowdedFamilies());
    }
    const QString cache = cacheOf(folder);
    QByteArray bytes = readAll(cache);
    // Shows that the cache was found where cacheOf() expects it and was sound before the damage.
    QVERIFY2(typeset::cacheIsSound(bytes), qPrintable(cache));
    damage(bytes, how);
    // If the damage went unnoticed here, the checks at the end would prove nothing.
    QVERIFY(!typeset::cacheIsSound(bytes));
    // A file of its own, so fontconfig cannot take it for the one it read before.
    QSaveFile damaged(cache);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    QVERIFY(damaged.commit());

    typeset::FontFamilies families;
    QCOMPARE(Opened(families, {folder}).families, crowdedFamilies());
    // The right families alone could come from passing the cache over; this checks that the file
    // on disk was replaced by a sound one.
    QVERIFY(typeset::cacheIsSound(readAll(cache)));
}

void TstHostileFiles::inflatingFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    // The one family the file must list, or empty when the file must be refused. Every check in
    // the test turns on which of the two it is.
    QTest::addColumn<QString>("family");

    QTest::newRow("a WOFF inflating to 80 MB") << QStringLiteral("bomb.woff") << QString();
    QTest::newRow("a WOFF2 inflating to 80 MB") << QStringLiteral("bomb.woff2") << QString();
    QTest::newRow("a WOFF of 4 KB more")
        << QStringLiteral("fair.woff") << QStringLiteral("Glyphora Fair woff");
    QTest::newRow("a WOFF2 of 4 KB more")
        << QStringLiteral("fair.woff2") << QStringLiteral("Glyphora Fair woff2");
}

void TstHostileFiles::inflatingFilesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, family);

    const QString path = hostile(file);
    typeset::FontFamilies families;
    const Opened opened(families, {path});
    QCOMPARE(opened.families, family.isEmpty() ? QStringList() : QStringList{family});
    const QString refused = path + QStringLiteral(": a WOFF whose tables would inflate past 64 MB");
    // Compares two truths, so the message must appear for a refused file and must be absent for an
    // accepted one.
    QCOMPARE(opened.standardError.contains(refused), family.isEmpty());
    // Drawing and Font Details read a file through the same stream.
    typeset::FaceStream stream;
    // A successful call need not reset errno, so an old EFBIG could otherwise be taken for a
    // refusal by this stream.
    errno = 0;
    QCOMPARE(stream.open(QFile::encodeName(path).constData()), !family.isEmpty());
    QCOMPARE(errno == EFBIG, family.isEmpty());
    const typeset::FaceDetails details = typeset::readFaceFile(path, 0);
    QCOMPARE(details.problems.isEmpty(), !family.isEmpty());
}

void TstHostileFiles::localhostIsThisMachine_data()
{
    QTest::addColumn<QUrl>("url");
    // Empty when the URL does not name a file on this machine.
    QTest::addColumn<QString>("path");

    QTest::newRow("no host") << QUrl(QStringLiteral("file:///tmp/a.ttf"))
                             << QStringLiteral("/tmp/a.ttf");
    QTest::newRow("localhost") << QUrl(QStringLiteral("file://localhost/tmp/a.ttf"))
                               << QStringLiteral("/tmp/a.ttf");
    // Tries two things at once: a host name in mixed case, and an escaped space that must come out
    // as a plain one.
    QTest::newRow("LocalHost") << QUrl(QStringLiteral("file://LocalHost/tmp/a%20b.ttf"))
                               << QStringLiteral("/tmp/a b.ttf");
    QTest::newRow("another machine")
        << QUrl(QStringLiteral("file://server/tmp/a.ttf")) << QString();
    QTest::newRow("the web") << QUrl(QStringLiteral("https://localhost/tmp/a.ttf")) << QString();
}

void TstHostileFiles::localhostIsThisMachine()
{
    QFETCH(QUrl, url);
    QFETCH(QString, path);

    QCOMPARE(windows::localPath(url).value_or(QString()), path);
}

void TstHostileFiles::repeatedFaultsAreCounted_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("lines");

    // Five and six stand on either side of the limit: up to five faults get a line each, and from
    // six on a single line gives their number.
    QTest::newRow("five listed") << 5 << 5;
    QTest::newRow("six counted") << 6 << 1;
    QTest::newRow("2,000 counted") << 2000 << 1;
}

void TstHostileFiles::repeatedFaultsAreCounted()
{
    QFETCH(int, files);
    QFETCH(int, lines);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        QFile text(dir.filePath(QStringLiteral("t%1.ttf").arg(i, 5, 10, QLatin1Char('0'))));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a font\n");
        paths << text.fileName();
    }
    typeset::FontFamilies families;
    const Opened opened(families, paths);
    QCOMPARE(opened.opened.problems.size(), lines);
    // Counting line ends also shows that nothing else was printed beside the reported problems.
    QCOMPARE(opened.standardError.count(QLatin1Char('\n')), lines);
    if (lines == 1) {
        // %L1 writes the number with the digit grouping of the default locale, so 2000 may read
        // 2,000.
        QCOMPARE(opened.opened.problems.front(),
                 QStringLiteral("%L1 files were not fonts, the first %2").arg(files).arg(paths[0]));
    }
}

// The window keeps answering while a large drop is read, and hears once it is done.
void TstHostileFiles::droppedFilesAreReadAside()
{
    QTemporaryDir dir;
    // The one real font goes first, so the first file that is not a font is paths[1], which the
    // message expected below names.
    QStringList paths{hostile(QStringLiteral("crowded/H01.ttf"))};
    for (int i = 0; i < 500; ++i) {
        QFile text(dir.filePath(QStringLiteral("t%1.ttf").arg(i, 5, 10, QLatin1Char('0'))));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a font\n");
        paths << text.fileName();
    }
    auto families = std::make_shared<typeset::FontFamilies>();
    QObject window;
    auto *reader = new windows::FontFileReader(families, &window);
    QStringList progress;
    std::optional<windows::OpenedFiles> opened;
    // With this object as the context, a signal sent from another thread is queued and the lambda
    // runs in the test's own thread, so progress and opened need no lock.
    connect(reader, &windows::FontFileReader::progressed, this,
            [&](const QString &line) { progress << line; });
    connect(reader, &windows::FontFileReader::opened, this,
            [&](const windows::OpenedFiles &files) { opened = files; });
    reader->open(paths);
    // Nothing is listed until the interface thread is told.
    QVERIFY(!opened);
    // Keeps the event loop running while it waits, without which queued signals would never
    // arrive.
    QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 60000);
    QCOMPARE(opened->families, QStringList{QStringLiteral("Glyphora H01")});
    QVERIFY(families->names().contains(QStringLiteral("Glyphora H01")));
    QCOMPARE(opened->problems,
             QStringList{QStringLiteral("500 files were not fonts, the first %1").arg(paths[1])});
    // The reader must already count as idle once the result has been delivered.
    QVERIFY(!reader->reading());
    QVERIFY(!progress.isEmpty());
    // The last progress line is empty, so whatever displays these lines ends up blank instead of
    // stuck on an old message.
    QCOMPARE(progress.back(), QString());
}

QTEST_MAIN(TstHostileFiles)
#include "tst_hostile_files.moc"
