// SPDX-License-Identifier: MIT
// The program ends as soon as its window is closed. Run under a window
// manager on a private X server and closed the way the manager's close
// button closes it (WM_DELETE_WINDOW), the process must be gone within
// 100 ms: anything that outlives the window (a thread, a service it waits
// for, the clipboard handed on) shows as a program that seems to hang.

#include "tests/app/programprocess.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type)
{
    XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 256),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    // The length is in bytes, whatever the format.
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The mapped window of class "svpass" below `parent` (the manager puts it
// in a frame of its own), or none.
xcb_window_t FindProgramWindow(xcb_connection_t *connection, xcb_window_t parent)
{
    XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr), &std::free);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QByteArray wmClass = Property(connection, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        if (wmClass.split('\0').contains("svpass")) {
            XReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(connection,
                                                xcb_get_window_attributes(connection, children[i]),
                                                nullptr),
                &std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return children[i];
        }
        if (const xcb_window_t found = FindProgramWindow(connection, children[i]))
            return found;
    }
    return XCB_WINDOW_NONE;
}

// Whether the manager has taken `window` on (it lists its clients on the root).
bool Managed(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    const QByteArray clients =
        Property(connection, root, Atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto *ids = reinterpret_cast<const std::uint32_t *>(clients.constData());
    for (qsizetype i = 0; i < clients.size() / 4; ++i)
        if (ids[i] == window)
            return true;
    return false;
}

#ifdef SVPASS_SANITIZED
// The leak check at exit of a sanitized build takes its own time.
constexpr int kExitBoundMs = 2000;
#else
constexpr int kExitBoundMs = 100;
#endif

} // namespace

class tst_windowexit : public QObject
{
    Q_OBJECT

private slots:
    void endsWhenClosedUnderAWindowManager();
};

void tst_windowexit::endsWhenClosedUnderAWindowManager()
{
    PrivateXServer server;
    if (server.display().isEmpty())
        QSKIP("needs Xvfb (Debian: xvfb) for a private X server");
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        QSKIP("needs a window manager (Debian: openbox)");

    QProcessEnvironment environment = DesktopEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    const QByteArray display = server.display().toLatin1();
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    QVERIFY(!xcb_connection_has_error(connection));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    QProcess manager;
    manager.setProcessEnvironment(environment);
    manager.start(openbox, {QStringLiteral("--sm-disable")});
    const auto stopManager = qScopeGuard([&manager] {
        manager.terminate();
        manager.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        !Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty(),
        10000);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SVPASS_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    const auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    });
    xcb_window_t window = XCB_WINDOW_NONE;
    QTRY_VERIFY_WITH_TIMEOUT((window = FindProgramWindow(connection, root)) != XCB_WINDOW_NONE
                                 && Managed(connection, root, window),
                             20000);
    // Settled: painted and given the focus, as a window is when a user closes it.
    QTest::qWait(300);
    QCOMPARE(program.state(), QProcess::Running);

    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.window = window;
    close.format = 32;
    close.type = Atom(connection, "WM_PROTOCOLS");
    close.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    xcb_flush(connection);
    QElapsedTimer sinceClose;
    sinceClose.start();

    QVERIFY2(program.waitForFinished(10000), "the program did not end after its window was closed");
    const qint64 elapsed = sinceClose.elapsed();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    qInfo("ended %lld ms after its window was closed", elapsed);
    QVERIFY2(elapsed <= kExitBoundMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

QTEST_GUILESS_MAIN(tst_windowexit)
#include "tst_windowexit.moc"
