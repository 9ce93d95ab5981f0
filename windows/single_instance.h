#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace windows {

// What a second start hands the window already running: the files to open, as
// absolute paths, and the launcher's startup id, so the window may come forward.
struct ForwardedFiles {
    QStringList paths;
    QByteArray startupId;
};

// The bounds of one message; a start with more files than fit opens its own window.
constexpr qsizetype kMaxForwardedBytes = 1 << 20;
constexpr qsizetype kMaxForwardedPaths = 10000;

// The message as it goes over the socket, length first; empty when the files
// are outside the bounds or a path is not absolute.
QByteArray encodeForwardedFiles(const ForwardedFiles &files);
// The message's body, after the length; nothing, and the fault in `why`, when
// anything in it is off.
std::optional<ForwardedFiles> decodeForwardedFiles(const QByteArray &body, QString *why);

// The channel's socket for this user and display, in the user's runtime
// folder; empty where there is no such folder or no display to share.
QString singleInstanceSocket(const QString &platformName, const QStringList &qtArguments);

// One window for a user's display: a start with files hands them to the window
// that listens, if any; otherwise it listens itself, so the next start finds it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when a running window took `files`, made absolute against this
    // start's working folder; then this start has nothing more to do. With no
    // files, nothing is handed over and it only listens.
    bool start(const QStringList &files, const QByteArray &startupId = {});
    bool listening() const;
    // Takes the messages from here on, those waiting first; call it once the
    // window is connected to filesForwarded.
    void serve();

signals:
    void filesForwarded(const QStringList &paths, const QByteArray &startupId);

private:
    bool forward(const QByteArray &message) const;
    bool listen();
    void receive(QLocalSocket *socket);

    QString socketPath_;
    QLocalServer *server_ = nullptr;
};

// Raises and activates the window; on X11 with the launcher's startup id, as
// the launcher asked, and its busy pointer ends.
void bringToFront(QWidget *window, const QByteArray &startupId);

} // namespace windows
