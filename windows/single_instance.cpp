#include "windows/single_instance.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace windows {

namespace {

constexpr char kMagic[] = "glyphora-open/1";
constexpr qsizetype kLengthBytes = 4;
// PATH_MAX with its terminating zero; a startup id is a short token.
constexpr qsizetype kMaxPathBytes = 4095;
constexpr qsizetype kMaxStartupIdBytes = 512;
constexpr int kConnectMs = 1000;
// The running window answers from its event loop, which may be busy with its
// own start for a moment.
constexpr int kAnswerMs = 10000;
constexpr int kLockMs = 15000;

void say(const QString &line)
{
    std::fputs(qPrintable(QStringLiteral("glyphora: %1\n").arg(line)), stderr);
}

// Only this user's own processes may use the channel, whichever end they are.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof credentials && credentials.uid == ::geteuid();
}

bool isPrintable(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// Whether a window listens at `path` now.
bool answers(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(kConnectMs);
    probe.abort();
    return connected;
}

// The launcher's time of the click, which the window manager weighs against
// the user's last action before it lets a window take the focus.
std::optional<quint32> startupTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const quint32 time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? std::optional<quint32>(time) : std::nullopt;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The startup notification's "remove" message, in the 20-byte pieces the
// protocol sends it in, so the launcher's busy pointer stops.
void endStartup(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                const QByteArray &startupId)
{
    QByteArray quoted = startupId;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + quoted + "\"" + QByteArray(1, '\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        const QByteArray piece = message.mid(at, 20);
        std::memcpy(event.data.data8, piece.constData(), std::size_t(piece.size()));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

void activateOnX11(QWidget *window, const QByteArray &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || startupId.isEmpty())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return;
    if (const std::optional<quint32> time = startupTime(startupId)) {
        // Qt asks with its own last event's time, which a window manager that
        // prevents focus stealing refuses; the click that launched us is newer.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = atom(connection, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 1; // asked by an application
        event.data.data32[1] = *time;
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
    }
    endStartup(connection, geometry->root, id, startupId);
    xcb_flush(connection);
}

} // namespace

QByteArray encodeForwardedFiles(const ForwardedFiles &files)
{
    if (files.paths.isEmpty() || files.paths.size() > kMaxForwardedPaths ||
        files.startupId.size() > kMaxStartupIdBytes || !isPrintable(files.startupId))
        return {};
    QByteArray body = QByteArray(kMagic) + '\0' + files.startupId + '\0';
    for (const QString &path : files.paths) {
        const QByteArray name = QFile::encodeName(path);
        if (!name.startsWith('/') || name.contains('\0') || name.size() > kMaxPathBytes)
            return {};
        body += name + '\0';
        if (body.size() > kMaxForwardedBytes)
            return {};
    }
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}

std::optional<ForwardedFiles> decodeForwardedFiles(const QByteArray &body, QString *why)
{
    const auto fault = [why](const QString &text) {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (body.size() > kMaxForwardedBytes)
        return fault(SingleInstance::tr("longer than %1 bytes").arg(kMaxForwardedBytes));
    if (!body.endsWith('\0'))
        return fault(SingleInstance::tr("not ended"));
    QList<QByteArray> fields = body.chopped(1).split('\0');
    if (fields.size() < 3 || fields[0] != kMagic)
        return fault(SingleInstance::tr("not a list of files"));
    if (fields.size() - 2 > kMaxForwardedPaths)
        return fault(SingleInstance::tr("more than %1 files").arg(kMaxForwardedPaths));
    ForwardedFiles files;
    files.startupId = fields[1];
    if (files.startupId.size() > kMaxStartupIdBytes || !isPrintable(files.startupId))
        return fault(SingleInstance::tr("a startup id that is not one"));
    for (qsizetype i = 2; i < fields.size(); ++i) {
        // The sender's working folder is not ours, so a relative path would name another file.
        if (!fields[i].startsWith('/') || fields[i].size() > kMaxPathBytes)
            return fault(SingleInstance::tr("a path that is not absolute"));
        files.paths << QFile::decodeName(fields[i]);
    }
    return files;
}

QString singleInstanceSocket(const QString &platformName, const QStringList &qtArguments)
{
    QString display;
    QString platform = platformName;
    if (platformName == QLatin1String("xcb")) {
        const qsizetype option = qtArguments.indexOf(QStringLiteral("-display"));
        display = option >= 0 ? qtArguments.value(option + 1) : qEnvironmentVariable("DISPLAY");
        // ":0" and ":0.0" are one display: the screen does not count.
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    } else if (platformName.startsWith(QLatin1String("wayland"))) {
        platform = QStringLiteral("wayland");
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    // Offscreen and the like have no desktop for a window to be shared on.
    if (display.isEmpty())
        return {};
    // Qt checks that the folder is the user's alone, and falls back to one of
    // its own in /tmp when the session names none.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QString path =
        QStringLiteral("%1/glyphora-%2-%3")
            .arg(folder, platform, QString::fromLatin1(QUrl::toPercentEncoding(display)));
    // A socket's path must fit its address, 108 bytes with the zero.
    if (QFile::encodeName(path).size() > 100) {
        say(SingleInstance::tr("the runtime folder's path is too long for a socket, so each start "
                               "opens its own window"));
        return {};
    }
    return path;
}

SingleInstance::SingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent), socketPath_(socketPath)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::start(const QStringList &files, const QByteArray &startupId)
{
    if (socketPath_.isEmpty())
        return false;
    // Two starts at once: the second waits while the first looks and listens,
    // then finds it and hands it its files.
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockMs))
        say(SingleInstance::tr("the channel to a running window is locked; going on without"));
    if (!files.isEmpty()) {
        // A launcher's odd startup id costs only the coming forward, not the handing over.
        const bool usableId = startupId.size() <= kMaxStartupIdBytes && isPrintable(startupId);
        ForwardedFiles forwarded{{}, usableId ? startupId : QByteArray()};
        // Relative to this start's folder, not the running window's.
        for (const QString &file : files)
            forwarded.paths << (QDir::isAbsolutePath(file) ? file
                                                           : QDir::currentPath() + '/' + file);
        const QByteArray message = encodeForwardedFiles(forwarded);
        if (message.isEmpty())
            say(SingleInstance::tr("too many files, or too long a name, to hand to the running "
                                   "window; they open in a window of their own"));
        else if (forward(message))
            return true;
    }
    listen();
    return false;
}

bool SingleInstance::listening() const
{
    return server_ && server_->isListening();
}

bool SingleInstance::forward(const QByteArray &message) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        say(SingleInstance::tr("the running window's channel is another user's; not used"));
        return false;
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kAnswerMs))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    return socket.read(1) == "Y";
}

bool SingleInstance::listen()
{
    // Another window listens already: this one stays on its own.
    if (answers(socketPath_))
        return false;
    // What is left is a crashed start's socket, or nothing.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        say(SingleInstance::tr("cannot listen for files from other starts: %1")
                .arg(server_->errorString()));
        delete server_;
        server_ = nullptr;
        return false;
    }
    return true;
}

void SingleInstance::serve()
{
    if (!server_)
        return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection())
            receive(socket);
    });
    while (QLocalSocket *socket = server_->nextPendingConnection())
        receive(socket);
}

void SingleInstance::receive(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        say(SingleInstance::tr("another user's process knocked on the channel; ignored"));
        socket->abort();
        return;
    }
    // A sender that stops half-way is let go, so it holds nothing for long.
    QTimer::singleShot(kAnswerMs, socket, [socket] { socket->abort(); });
    struct Reading {
        QByteArray bytes;
        bool answered = false;
    };
    auto reading = std::make_shared<Reading>();
    const auto answer = [socket, reading](bool accepted, const QString &why) {
        reading->answered = true;
        if (!accepted)
            say(SingleInstance::tr("a message from another start was ignored: %1").arg(why));
        socket->write(accepted ? "Y" : "N");
        socket->disconnectFromServer();
    };
    const auto read = [this, socket, reading, answer] {
        if (reading->answered)
            return;
        if (socket->isOpen())
            reading->bytes +=
                socket->read(kLengthBytes + kMaxForwardedBytes + 1 - reading->bytes.size());
        if (reading->bytes.size() < kLengthBytes)
            return;
        const quint32 length = qFromBigEndian<quint32>(reading->bytes.constData());
        if (length > quint32(kMaxForwardedBytes))
            return answer(false,
                          SingleInstance::tr("longer than %1 bytes").arg(kMaxForwardedBytes));
        if (reading->bytes.size() < kLengthBytes + qsizetype(length))
            return;
        if (reading->bytes.size() > kLengthBytes + qsizetype(length) || socket->bytesAvailable())
            return answer(false, SingleInstance::tr("longer than it says"));
        QString why;
        const std::optional<ForwardedFiles> files =
            decodeForwardedFiles(reading->bytes.mid(kLengthBytes), &why);
        answer(files.has_value(), why);
        if (files)
            emit filesForwarded(files->paths, files->startupId);
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    connect(socket, &QLocalSocket::disconnected, this, [reading, read] {
        read();
        if (!reading->answered && !reading->bytes.isEmpty())
            say(SingleInstance::tr("a message from another start was ignored: cut short"));
    });
    read();
}

void bringToFront(QWidget *window, const QByteArray &startupId)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    activateOnX11(window, startupId);
}

} // namespace windows
