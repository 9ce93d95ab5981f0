/*
 * The test starts the program named by GLYPHORA_PROGRAM as a child process and watches it from
 * outside, over an xcb connection of its own. It polls the root's children until one matches the
 * child's process id, type and title, sends that window a close message, then waits for the
 * process to end. The window has to be found first, since the message is addressed to it. The
 * verdict comes from the exit status and from what was written to standard error.
 */
#include "cannot_run_here.h"
#include <QProcess>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Runs the real program on the X server, closes its main window the way a
// window manager does, and expects it to end cleanly. In the sanitizer build
// the program reports any leak at exit, which fails the exit status too.
class TstClosing : public QObject {
    Q_OBJECT
private slots:
    void closingTheMainWindowEndsTheProgram();
};

namespace {

// xcb hands out replies from malloc, so the caller must free them. A null reply is fine, as
// unique_ptr then skips the deleter.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Waits for the server's answer. The 0 asks it to create an unknown name, so XCB_ATOM_NONE comes
// back only when the request fails.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads at most 1024 four-byte units, that is 4096 bytes. A property that is absent or of another
// type gives an empty array.
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The normal top-level window that process `pid` shows with this title, or
// none. The splash window has the same title but is a dialog.
xcb_window_t shownWindow(xcb_connection_t *connection, qint64 pid, const QByteArray &title)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Only direct children of the root are examined, where a top-level window sits unless a window
    // manager reparents it.
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_atom_t wmPid = atom(connection, "_NET_WM_PID");
    const xcb_atom_t wmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t windowType = atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        // A window may vanish after the tree was read; its attributes then come back null.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // The size is checked before the cast, so an absent property is never read as a number.
        const QByteArray pidValue = property(connection, window, wmPid, XCB_ATOM_CARDINAL);
        if (pidValue.size() != sizeof(uint32_t) ||
            *reinterpret_cast<const uint32_t *>(pidValue.constData()) != uint32_t(pid))
            continue;
        const QByteArray types = property(connection, window, windowType, XCB_ATOM_ATOM);
        const bool isNormal = types.size() >= int(sizeof(xcb_atom_t)) &&
                              *reinterpret_cast<const xcb_atom_t *>(types.constData()) == normal;
        if (isNormal && property(connection, window, wmName, utf8) == title)
            return window;
    }
    return XCB_WINDOW_NONE;
}

// What a window manager sends when the user clicks the window's close button.
void askToClose(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    // Requests are buffered, so without the flush the message could stay here while the test
    // waits.
    xcb_flush(connection);
}

} // namespace

void TstClosing::closingTheMainWindowEndsTheProgram()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GLYPHORA_CANNOT_RUN_HERE("needs the X server that ./test.sh starts");
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect returns an object even on failure, so the error has to be asked for.
    QVERIFY(!xcb_connection_has_error(connection.get()));

    QProcess program;
    program.start(qEnvironmentVariable("GLYPHORA_PROGRAM"), {});
    QVERIFY(program.waitForStarted());
    const QDeadlineTimer deadline(60000);
    xcb_window_t window = XCB_WINDOW_NONE;
    while ((window = shownWindow(connection.get(), program.processId(), "Zarnitz Glyphora")) ==
           XCB_WINDOW_NONE) {
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QVERIFY2(!deadline.hasExpired(), "the main window never showed");
        // Waiting this way runs the event loop, through which QProcess learns that the program has
        // ended early.
        QTest::qWait(50);
    }

    askToClose(connection.get(), window);
    QVERIFY(program.waitForFinished(60000));
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(program.exitCode() == 0, errors.constData());
    // The undefined behaviour sanitizer can print a runtime error and still let the program exit
    // with 0.
    QVERIFY2(!errors.contains("Sanitizer") && !errors.contains("runtime error"),
             errors.constData());
}

QTEST_GUILESS_MAIN(TstClosing)
#include "tst_closing.moc"
