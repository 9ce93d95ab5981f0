/*
 * Tests the channel by which a second start of the program hands its files to a window that is
 * already open. Several tests set up a SingleInstance on a socket path in a fresh temporary
 * folder, call start() and then serve(), and let another SingleInstance, a raw socket or a forked
 * child connect while this thread runs events. They compare the sender's answer, the
 * filesForwarded signal and the text on standard error. The raw messages are a four-byte
 * big-endian length, then fields each ended by a zero byte. The last test runs the real program in
 * two processes that share a runtime folder.
 */
#include "cannot_run_here.h"
#include "windows/single_instance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using windows::SingleInstance;

// The channel between two starts: in this process, a window's end listening on
// the interface thread and a second start's end on a thread of its own; and
// the real program started twice on the X server.
class TstSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so the two names must change together.
    void aStartHandsOverItsFiles_data();
    void aStartHandsOverItsFiles();
    void aMessageIsCheckedWhole_data();
    void aMessageIsCheckedWhole();
    void aStaleSocketIsReplaced();
    void twoStartsAtOnceMakeOneServer();
    void anotherUserIsRefused();
    void anotherUsersWindowIsNotUsed();
    void theProgramStartedTwice_data();
    void theProgramStartedTwice();

private:
    // Gives the same path throughout one row, which is how the two ends of the channel meet.
    QString socketPath() const { return folder_->filePath(QStringLiteral("channel")); }
    std::unique_ptr<QTemporaryDir> folder_;
};

namespace {

// Runs `work` on a thread of its own while this thread's events are served,
// as the window's event loop serves the channel while a second start waits.
template <class Work> auto whileServing(Work work)
{
    // The launch policy matters: a deferred task would never report ready, and the loop below
    // would not end.
    auto result = std::async(std::launch::async, work);
    // The short wait keeps this thread from spinning, yet returns to the events often enough that
    // the other thread gets its answer.
    while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents();
    // One more pass delivers what arrived between the last round and the end of the work, so that
    // callers can look at their signal spies at once.
    QCoreApplication::processEvents();
    return result.get();
}

// What is written to standard error while it lives, as the channel's faults are said there.
class StandardError {
public:
    // Keeps a copy of the real standard error, since dup2() below makes descriptor 2 point to the
    // file.
    StandardError() : saved_(::dup(2))
    {
        // The file has a descriptor to hand to dup2() only once it is open.
        file_.open();
        std::fflush(stderr);
        ::dup2(file_.handle(), 2);
    }
    // Puts standard error back even when a failed check leaves the test before text() is called.
    ~StandardError() { restore(); }
    // Ends the capture and gives what was caught. Anything written after the first call goes to
    // the real standard error and is not in the result.
    QString text()
    {
        restore();
        // Descriptor 2 was a duplicate of the file's own and shared its position, which now stands
        // after the last text written.
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore()
    {
        // Both text() and the destructor come here; the second call must not close a descriptor
        // number that may since belong to something else.
        if (saved_ < 0)
            return;
        // Text still buffered belongs to the capture, so it goes out before descriptor 2 is
        // switched back.
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    // The real standard error, or -1 once it has been put back.
    int saved_;
};

// Puts the length before the body, counting the body alone: 24 bytes of body give 00 00 00 18 and
// a message of 28 bytes.
QByteArray framed(const QByteArray &body)
{
    QByteArray message(4, '\0');
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}

// The last field is ended too, and an empty one leaves just its zero byte: {"a", ""} becomes 'a',
// 0, 0.
QByteArray body(const QList<QByteArray> &fields)
{
    QByteArray bytes;
    for (const QByteArray &field : fields)
        bytes += field + '\0';
    return bytes;
}

// Writes raw bytes to the channel as any local process could, and gives its answer.
QByteArray knock(const QString &path, const QByteArray &bytes, bool hangUp)
{
    // Uses blocking waits and so needs no event loop, but the window does: call this through
    // whileServing() when the window lives in this process.
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000))
        return "no connection";
    socket.write(bytes);
    // One wait may send just part of a long message. The loop also ends when the peer has gone or
    // nothing moves for five seconds.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
    }
    // A sender that hangs up reads no answer, so its rows expect an empty one.
    if (hangUp) {
        socket.disconnectFromServer();
        return {};
    }
    // Silence or a closed connection gives an empty result, which the tests can tell from a
    // refusal, "N".
    while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(5000)) {
    }
    return socket.readAll();
}

// A socket file that nothing listens on, as a start that crashed leaves it.
void leaveStaleSocket(const QString &path)
{
    // bind() creates the file and close() leaves it there. Without listen(), a later connection to
    // it is refused.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    QVERIFY(::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    ::close(descriptor);
}

} // namespace

void TstSingleInstance::init()
{
    // Qt Test calls init() before each row as well as each test, so the former folder goes with
    // its contents and no socket is carried over.
    folder_ = std::make_unique<QTemporaryDir>();
}

void TstSingleInstance::aStartHandsOverItsFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QStringList>("received");

    // The comma, space and line break in the second path show that no such character may serve to
    // separate paths.
    QTest::newRow("files and a startup id")
        << QStringList{"/fonts/One.ttf", "/fonts/a folder/Two, with\nbreak.otf"}
        << QByteArray("launcher-42_TIME1234") << true
        << QStringList{"/fonts/One.ttf", "/fonts/a folder/Two, with\nbreak.otf"};
    // Made absolute against the second start's folder, here the test's own.
    QTest::newRow("relative paths")
        << QStringList{"Three.ttf", "sub/../Four.otf"} << QByteArray() << true
        << QStringList{QDir::currentPath() + "/Three.ttf",
                       QDir::currentPath() + "/sub/../Four.otf"};
    // The loop runs to the bound itself, so the list holds kMaxForwardedPaths + 1 names, one too
    // many.
    QStringList many;
    for (int i = 0; i <= int(windows::kMaxForwardedPaths); ++i)
        many << QStringLiteral("/fonts/%1.ttf").arg(i);
    QTest::newRow("more files than a message holds")
        << many << QByteArray() << false << QStringList();
    // The sending side drops an unfit id and still hands over the files, while a raw message
    // carrying such an id is refused whole in the test below.
    QTest::newRow("a startup id that is not one")
        << QStringList{"/fonts/One.ttf"} << QByteArray("id\nwith a break") << true
        << QStringList{"/fonts/One.ttf"};
}

void TstSingleInstance::aStartHandsOverItsFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, startupId);
    QFETCH(bool, handedOver);
    QFETCH(QStringList, received);

    SingleInstance window(socketPath());
    // False means that nothing was handed over: with no other window there, this one becomes the
    // listener.
    QVERIFY(!window.start({}));
    QVERIFY(window.listening());
    // Only the user may even connect.
    QCOMPARE(QFileInfo(socketPath()).permissions() &
                 ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                   QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::Permissions());
    // The spy is connected before any message can be served, so it misses no signal.
    QSignalSpy forwarded(&window, &SingleInstance::filesForwarded);
    window.serve();

    SingleInstance second(socketPath());
    // start() waits for the window's answer, and the window needs this thread's events to give it;
    // called directly here, the two would wait for each other.
    QCOMPARE(whileServing([&] { return second.start(files, startupId); }), handedOver);
    // A start that could not hand over its files opens its own window, and
    // leaves the running one listening.
    QVERIFY(!second.listening());
    QCOMPARE(forwarded.size(), handedOver ? 1 : 0);
    if (handedOver) {
        QCOMPARE(forwarded[0][0].toStringList(), received);
        QCOMPARE(forwarded[0][1].toByteArray(),
                 startupId.contains('\n') ? QByteArray() : startupId);
    }
}

// An empty "received" means that no signal may come, and an empty "error" that nothing may be
// said.
void TstSingleInstance::aMessageIsCheckedWhole_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QString>("error");

    const QByteArray magic = "glyphora-open/1";
    QTest::newRow("a list of files")
        << framed(body({magic, "", "/a.ttf", "/b.otf"})) << false << QByteArray("Y")
        << QStringList{"/a.ttf", "/b.otf"} << QString();
    QTest::newRow("another program's")
        << framed(body({"hello", "", "/a.ttf"})) << false << QByteArray("N") << QStringList()
        << "ignored: not a list of files";
    QTest::newRow("no files") << framed(body({magic, ""})) << false << QByteArray("N")
                              << QStringList() << "ignored: not a list of files";
    // The length is right and the first two fields are ended; the path alone lacks its zero byte.
    QTest::newRow("not ended") << framed(magic + '\0' + '\0' + "/a.ttf") << false << QByteArray("N")
                               << QStringList() << "ignored: not ended";
    QTest::newRow("a relative path")
        << framed(body({magic, "", "/a.ttf", "fonts/b.ttf"})) << false << QByteArray("N")
        << QStringList() << "ignored: a path that is not absolute";
    QTest::newRow("an empty path") << framed(body({magic, "", ""})) << false << QByteArray("N")
                                   << QStringList() << "ignored: a path that is not absolute";
    // The path does begin with a slash, but its 4097 bytes are too many; the refusal has the same
    // words as for a relative path.
    QTest::newRow("a path longer than any")
        << framed(body({magic, "", '/' + QByteArray(4096, 'a')})) << false << QByteArray("N")
        << QStringList() << "ignored: a path that is not absolute";
    QTest::newRow("a startup id with a line break")
        << framed(body({magic, "id\n", "/a.ttf"})) << false << QByteArray("N") << QStringList()
        << "ignored: a startup id that is not one";
    // The paths run from "/0" to "/10000". With the two fields before them they take 58914 bytes,
    // far below the bound of 1048576, so it is the count that refuses them.
    QList<QByteArray> tooMany{magic, ""};
    for (int i = 0; i <= int(windows::kMaxForwardedPaths); ++i)
        tooMany << "/" + QByteArray::number(i);
    QTest::newRow("too many files") << framed(body(tooMany)) << false << QByteArray("N")
                                    << QStringList() << "ignored: more than 10000 files";
    // Refused from its length alone, before the rest is read.
    QByteArray huge(4, '\0');
    // The length claims 1048577 bytes but just 65536 follow, so a window that waited for the whole
    // body would not answer.
    qToBigEndian(quint32(windows::kMaxForwardedBytes + 1), huge.data());
    QTest::newRow("longer than the bound")
        << huge + QByteArray(64 * 1024, 'x') << false << QByteArray("N") << QStringList()
        << "ignored: longer than 1048576 bytes";
    QTest::newRow("longer than it says")
        << framed(body({magic, "", "/a.ttf"})) + "/b.ttf" << false << QByteArray("N")
        << QStringList() << "ignored: longer than it says";
    // The length says 24 bytes and 21 come. The sender must hang up here, as until then the rest
    // could still arrive.
    QTest::newRow("cut short") << framed(body({magic, "", "/a.ttf"})).chopped(3) << true
                               << QByteArray() << QStringList() << "ignored: cut short";
    // A probe that only looks whether a window listens says nothing.
    QTest::newRow("nothing") << QByteArray() << true << QByteArray() << QStringList() << QString();
}

void TstSingleInstance::aMessageIsCheckedWhole()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, hangUp);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, received);
    QFETCH(QString, error);

    SingleInstance window(socketPath());
    window.start({});
    QSignalSpy forwarded(&window, &SingleInstance::filesForwarded);
    window.serve();
    // Set up after start() and serve(), so that the text caught comes from the message under test.
    StandardError standardError;
    QCOMPARE(whileServing([&] { return knock(socketPath(), message, hangUp); }), answer);
    // The hang-up reaches the window a moment after the sender has gone.
    QTest::qWait(50);
    const QString said = standardError.text();
    QCOMPARE(forwarded.size(), received.isEmpty() ? 0 : 1);
    if (!received.isEmpty())
        QCOMPARE(forwarded[0][0].toStringList(), received);
    // A refused message must be reported in exactly one line, so the line breaks are counted as
    // well.
    if (error.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(error) && said.count(QLatin1Char('\n')) == 1, qPrintable(said));
    // The window goes on listening after any message.
    QCOMPARE(whileServing([&] {
                 return knock(socketPath(), framed(body({"glyphora-open/1", "", "/c.ttf"})), false);
             }),
             QByteArray("Y"));
}

void TstSingleInstance::aStaleSocketIsReplaced()
{
    leaveStaleSocket(socketPath());
    SingleInstance window(socketPath());
    // The dead file must neither pass for a running window nor keep this one from listening.
    QVERIFY(!window.start({}));
    QVERIFY(window.listening());
    QSignalSpy forwarded(&window, &SingleInstance::filesForwarded);
    window.serve();
    SingleInstance second(socketPath());
    QVERIFY(whileServing([&] { return second.start({"/fonts/One.ttf"}); }));
    QCOMPARE(forwarded.size(), 1);
}

void TstSingleInstance::twoStartsAtOnceMakeOneServer()
{
    // Each pair starts together, again and again, to give the race its chances.
    for (int round = 0; round < 20; ++round) {
        // A new path for each round, so that both starts find no socket there.
        const QString path = folder_->filePath(QStringLiteral("race%1").arg(round));
        // Each thread writes its own element, and this thread reads them only after both waits, so
        // no lock is needed.
        std::unique_ptr<SingleInstance> starts[2];
        std::unique_ptr<QThread> threads[2];
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value because the loop changes it; the rest may go by
            // reference, as it outlives the threads.
            threads[i].reset(QThread::create([&starts, &path, i] {
                starts[i] = std::make_unique<SingleInstance>(path);
                starts[i]->start({});
                // A QObject can be moved only from the thread it belongs to, so this has to happen
                // here, before that thread ends.
                starts[i]->moveToThread(QCoreApplication::instance()->thread());
            }));
        }
        // Both threads exist before either is started, which brings the two calls closer together.
        for (auto &thread : threads)
            thread->start();
        for (auto &thread : threads)
            QVERIFY(thread->wait(20000));
        // A sum of 0 would mean that nobody listens, and 2 that both starts took themselves for
        // the first.
        QCOMPARE(int(starts[0]->listening()) + int(starts[1]->listening()), 1);
    }
}

void TstSingleInstance::anotherUserIsRefused()
{
    // The child can take another user's id only when it begins as root.
    if (::geteuid() != 0)
        GLYPHORA_CANNOT_RUN_HERE("only root can knock as another user");
    SingleInstance window(socketPath());
    window.start({});
    QSignalSpy forwarded(&window, &SingleInstance::filesForwarded);
    window.serve();
    // The socket and its folder opened to all, as by a mistake: the peer's
    // own identity still keeps it out.
    QVERIFY(QFile::setPermissions(folder_->path(), QFileDevice::Permissions(0x7777)));
    // Qt gives owner, user, group and others a hexadecimal digit each, so this is 0x7777 where
    // chmod() takes octal 0777.
    QVERIFY(QFile::setPermissions(socketPath(), QFileDevice::Permissions(0x7777)));
    const QByteArray message = framed(body({"glyphora-open/1", "", "/a.ttf"}));
    StandardError standardError;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid() the child no longer has the right to change
        // it. The child leaves by _exit() throughout, so that it does not run the parent's
        // cleanup, such as removing the folder. Each exit code names the step that failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        if (::connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(4);
        if (::write(descriptor, message.constData(), std::size_t(message.size())) != message.size())
            ::_exit(5);
        // Any answer counts as a failure, even "N": exit code 0 needs the window to close the
        // connection without a byte.
        char answer = 0;
        ::_exit(::read(descriptor, &answer, 1) == 1 ? 6 : 0);
    }
    int status = 0;
    // The child waits for the window, which lives on this thread, so a blocking waitpid() would
    // hold up both.
    while (::waitpid(child, &status, WNOHANG) == 0)
        QCoreApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(forwarded.size(), 0);
    QVERIFY(standardError.text().contains("another user's process"));
}

// A socket of another user's at the channel's path, as a folder open to all
// would let one be put there: a start does not hand it its files.
void TstSingleInstance::anotherUsersWindowIsNotUsed()
{
    if (::geteuid() != 0)
        GLYPHORA_CANNOT_RUN_HERE("only root can listen as another user");
    QVERIFY(QFile::setPermissions(folder_->path(), QFileDevice::Permissions(0x7777)));
    // The child reports through this pipe that its socket is listening; without it the start could
    // come too early and find no one.
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(descriptor, 4) != 0)
            ::_exit(4);
        ::chmod(name.constData(), 0777);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(5);
        // Takes whatever comes and says yes to it.
        const int peer = ::accept(descriptor, nullptr, nullptr);
        char bytes[4096];
        // Reading 0 bytes means that the start hung up without sending. MSG_NOSIGNAL keeps the
        // late "Y" from killing the child by SIGPIPE, which would lose the exit code.
        const bool heard = ::read(peer, bytes, sizeof bytes) > 0;
        ::send(peer, "Y", 1, MSG_NOSIGNAL);
        ::_exit(heard ? 7 : 0);
    }
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    StandardError standardError;
    SingleInstance start(socketPath());
    // No events need serving here, because the other end is a separate process.
    QVERIFY(!start.start({"/fonts/One.ttf"}));
    const QString said = standardError.text();
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // It hung up before a byte was sent.
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY2(said.contains("another user's"), qPrintable(said));
    ::close(ready[0]);
    ::close(ready[1]);
}

void TstSingleInstance::theProgramStartedTwice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("handedOver");
    // What the first window says of the files, each after the second start's folder.
    QTest::addColumn<QStringList>("said");

    // The files named here do not exist. The first window's complaint about each one proves that
    // its full path arrived.
    QTest::newRow("a file") << QStringList{"Missing.ttf"} << true
                            << QStringList{"/Missing.ttf: no such file"};
    QTest::newRow("two files and a folder")
        << QStringList{"Missing.ttf", "Other.otf", "folder"} << true
        << QStringList{"/Missing.ttf: no such file", "/Other.otf: no such file",
                       "/folder: no such file"};
    // Checked as the first window's own command line is: a FIFO is never opened.
    QTest::newRow("a FIFO") << QStringList{"Pipe"} << true
                            << QStringList{"/Pipe: not a regular file; not opened"};
    // This start keeps its file for a window of its own, so the first window must hear nothing of
    // it.
    QTest::newRow("--new-window") << QStringList{"--new-window", "Missing.ttf"} << false
                                  << QStringList();
    QTest::newRow("no file") << QStringList() << false << QStringList();
}

// The second start runs in another folder than the first: the files it names
// reach the first as paths in that folder.
void TstSingleInstance::theProgramStartedTwice()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, handedOver);
    QFETCH(QStringList, said);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GLYPHORA_CANNOT_RUN_HERE("no X server");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both programs look for the channel in this folder, so they find each other and not a window
    // the user has open.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), QStringList());
    QVERIFY(first.waitForStarted());
    // It listens once its socket is there, before its window is built.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(folder_->path()).entryList({"glyphora-xcb-*"}, QDir::System).isEmpty(), 10000);

    QTemporaryDir elsewhere;
    // Made for every row, though one row names it. Opening a FIFO to read could block until a
    // writer comes, which the first window must avoid.
    QVERIFY(::mkfifo(QFile::encodeName(elsewhere.filePath("Pipe")).constData(), 0600) == 0);
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(elsewhere.path());
    second.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), arguments);
    QVERIFY(second.waitForStarted());
    // A start that handed over its files ends by itself. One with its own window must still be
    // running after three seconds, so there the timeout is the expected result.
    const bool ended = second.waitForFinished(handedOver ? 15000 : 3000);
    QCOMPARE(ended, handedOver);
    if (ended) {
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    } else {
        second.kill();
        second.waitForFinished();
    }
    // Gives the first window time to write its complaints before it is killed.
    QTest::qWait(500);
    first.kill();
    first.waitForFinished();
    const QString firstSaid = QString::fromLocal8Bit(first.readAllStandardError());
    for (const QString &line : said)
        QVERIFY2(firstSaid.contains(elsewhere.path() + line), qPrintable(firstSaid));
    // The folder's name is new for each row, so any mention of it would mean that a path had got
    // through.
    if (!handedOver)
        QVERIFY2(!firstSaid.contains(elsewhere.path()), qPrintable(firstSaid));
}

// The class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
