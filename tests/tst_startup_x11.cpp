/*
 * Starts the program named in the environment as a separate process and checks its start-up from
 * outside, through a second connection to the X server. The watcher has to be listening before the
 * process starts, since the server keeps no past events for a late listener. The test turns the
 * maps and unmaps into a short history of the program's windows, asks the server about the two it
 * found, then closes the program with a message and checks how it exits.
 */
#include "cannot_run_here.h"
#include <QScopeGuard>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Replies, events and errors from xcb are allocated with malloc, so they must go back through
// free; delete would be undefined.
struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

struct WindowEvent {
    enum Kind { Mapped, Unmapped } kind;
    xcb_window_t window;
};

// A connection of its own to the X server, listening on the root window. With no
// window manager every top-level window is a child of the root, so the server
// reports each map and unmap here, in the order they happened.
class RootWatch {
public:
    // xcb_connect returns a connection object even when it fails, so the early return leaves
    // listening_ false and the destructor still has something to disconnect.
    RootWatch() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // The checked request waits for the server's answer, and no error means the mask is in
        // force. Once the constructor returns with listening_ true, a window mapped afterwards is
        // reported here.
        const xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        listening_ = !Reply<xcb_generic_error_t>(xcb_request_check(connection_, cookie));
    }
    ~RootWatch() { xcb_disconnect(connection_); }

    bool isListening() const { return listening_; }

    // The next map or unmap of a top-level window, or nothing by the deadline.
    std::optional<WindowEvent> next(QDeadlineTimer deadline)
    {
        while (!deadline.hasExpired()) {
            Reply<xcb_generic_event_t> event(xcb_poll_for_event(connection_));
            if (!event) {
                pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
                // Sleeps until the server sends something, in slices of at most 100 ms: with 15000
                // ms left it waits 100, with 40 left it waits 40. The loop then looks at the queue
                // and the deadline again.
                poll(&descriptor, 1, int(std::min<qint64>(deadline.remainingTime(), 100)));
                continue;
            }
            // Withdrawing a window also sends a synthetic unmap, as the window manager rules ask.
            if (event->response_type & 0x80)
                continue;
            // The high bit marks an event sent by a client and is clear here, so the type compares
            // directly. Errors arrive as type 0 and fall through both branches.
            const auto type = event->response_type;
            if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
                if (map->event == root_)
                    return WindowEvent{WindowEvent::Mapped, map->window};
            } else if (type == XCB_UNMAP_NOTIFY) {
                const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event.get());
                if (unmap->event == root_)
                    return WindowEvent{WindowEvent::Unmapped, unmap->window};
            }
        }
        return std::nullopt;
    }

    xcb_atom_t atom(const char *name)
    {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The length is counted in four-byte units, so up to 4 MiB is read. A property that is not set
    // and a window that is gone both give an empty array.
    QByteArray property(xcb_window_t window, const char *name)
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                   nullptr));
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    // Reads a property of 32-bit items, which arrive in this client's byte order. Bytes beyond a
    // multiple of four are dropped: 10 bytes give 2 numbers, and none give an empty list.
    QList<quint32> numbers(xcb_window_t window, const char *name)
    {
        const QByteArray bytes = property(window, name);
        QList<quint32> values(bytes.size() / 4);
        std::memcpy(values.data(), bytes.constData(), std::size_t(values.size()) * 4);
        return values;
    }

    QRect geometry(xcb_window_t window)
    {
        Reply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    }

    QSize screenSize()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        return QSize(screen->width_in_pixels, screen->height_in_pixels);
    }

    // Sends what a window manager sends when the user closes a window, so the program can shut
    // down by its own path instead of being killed.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        // Requests wait in a buffer, and the caller goes on to wait for the process alone, so
        // without a flush the message might never leave.
        xcb_flush(connection_);
    }

private:
    xcb_connection_t *connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    bool listening_ = false;
};

} // namespace

class TstStartupX11 : public QObject {
    Q_OBJECT
private slots:
    void splashComesAndGoesBeforeTheMainWindow();
};

void TstStartupX11::splashComesAndGoesBeforeTheMainWindow()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GLYPHORA_CANNOT_RUN_HERE("needs an X server: run it through ./test.sh");
    RootWatch watch;
    QVERIFY2(watch.isListening(), "cannot watch the X server's root window");

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), QStringList{});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A failed check returns from the test at once, so the guard ends the process on each way out;
    // after a normal exit there is nothing left to kill.
    auto stopProgram = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });

    // Every map and unmap of the program's own windows, until a second window maps.
    QStringList order;
    QList<xcb_window_t> mapped;
    const QDeadlineTimer deadline(15000);
    while (mapped.size() < 2) {
        const std::optional<WindowEvent> event = watch.next(deadline);
        QVERIFY2(event, qPrintable("no main window in time; saw: " + order.join(", ")));
        // Other clients' windows are reported too. A window without the property gives an empty
        // list and is skipped.
        if (watch.numbers(event->window, "_NET_WM_PID") !=
            QList<quint32>{quint32(program.processId())})
            continue;
        // A window takes its place the first time it maps. Mapping it again adds to the history
        // but not here, so a splash shown twice would break the comparison below.
        if (!mapped.contains(event->window) && event->kind == WindowEvent::Mapped)
            mapped << event->window;
        const int which = int(mapped.indexOf(event->window));
        order << QStringLiteral("%1 %2")
                     .arg(which == 0 ? "first" : "second")
                     .arg(event->kind == WindowEvent::Mapped ? "mapped" : "unmapped");
    }
    QCOMPARE(order, (QStringList{"first mapped", "first unmapped", "second mapped"}));

    const xcb_window_t splash = mapped[0];
    const xcb_window_t main = mapped[1];
    QCOMPARE(watch.property(main, "_NET_WM_NAME"), QByteArray("Zarnitz Glyphora"));
    QCOMPARE(watch.property(main, "WM_NAME"), QByteArray("Zarnitz Glyphora"));
    QCOMPARE(watch.property(splash, "_NET_WM_NAME"), QByteArray("Zarnitz Glyphora"));

    // No window manager: the window's own size is its client area.
    const QRect mainArea = watch.geometry(main);
    const QRect splashArea = watch.geometry(splash);
    QCOMPARE(mainArea.size(), QSize(576, 385));
    QCOMPARE(splashArea.size(), QSize(281, 65));
    // Centres are whole pixels, and odd and even sizes round differently, so a distance of up to 2
    // is allowed.
    const QPoint screenCentre = QRect(QPoint(), watch.screenSize()).center();
    QVERIFY((mainArea.center() - screenCentre).manhattanLength() <= 2);
    QVERIFY((splashArea.center() - screenCentre).manhattanLength() <= 2);

    // What the desktop reads: the splash stays out of the task bar and has no icon
    // of its own; the main window wears the program's icon.
    QVERIFY(
        watch.numbers(splash, "_NET_WM_STATE").contains(watch.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    QVERIFY(watch.numbers(splash, "_NET_WM_WINDOW_TYPE")
                .contains(watch.atom("_NET_WM_WINDOW_TYPE_DIALOG")));
    QVERIFY(watch.property(splash, "_NET_WM_ICON").isEmpty());
    // _NET_WM_ICON holds images one after the other, each as width, height, pixels.
    const QList<quint32> icons = watch.numbers(main, "_NET_WM_ICON");
    QList<QSize> iconSizes;
    // Steps over two numbers and the pixels: a first image of 32 by 32 moves from 0 to 1026.
    // Widening before the product keeps it from wrapping at 32 bits.
    for (qsizetype at = 0; at + 1 < icons.size(); at += 2 + qsizetype(icons[at]) * icons[at + 1])
        iconSizes << QSize(int(icons[at]), int(icons[at + 1]));
    QVERIFY2(iconSizes.contains(QSize(32, 32)), qPrintable(QDebug::toString(iconSizes)));
    // WM_NORMAL_HINTS: flags, x, y, width, height, then the minimum and maximum sizes.
    const QList<quint32> hints = watch.numbers(splash, "WM_NORMAL_HINTS");
    QVERIFY(hints.size() >= 9);
    // Items 5 to 8 are the minimum and maximum sizes; being equal, they fix the splash at 281 by
    // 65.
    QCOMPARE(hints.mid(5, 4), (QList<quint32>{281, 65, 281, 65}));

    // Closing the main window ends the program.
    watch.askToClose(main);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstStartupX11)
#include "tst_startup_x11.moc"
