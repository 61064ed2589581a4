// SPDX-License-Identifier: MIT
// The titles the window system shows: the window's caption and the About
// box's, exactly, with nothing of the application's name appended; and the
// icon it is given for the window. Read back from a real X server (a private
// Xvfb), as a window manager reads them.

#include "tests/ui/answermodal.h"
#include "app/application.h"
#include "engine/svpuzzle.h"
#include "ui/tmain.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char kChildMarker[] = "SVPASS_TITLES_ON_X";

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The title a window manager shows for `window`: its _NET_WM_NAME.
QString WindowManagerTitle(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle())
        return QStringLiteral("<no X11 window>");
    xcb_connection_t *connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window->windowHandle()->winId()),
                         Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 0,
                         1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return QStringLiteral("<no _NET_WM_NAME>");
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// The icons a window manager is given for `window`: the images of its
// _NET_WM_ICON, each as width, height and that many ARGB pixels.
QList<QImage> WindowManagerIcons(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle())
        return {};
    xcb_connection_t *connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window->windowHandle()->winId()),
                         Atom(connection, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 20);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    QList<QImage> icons;
    for (int at = 0; at + 2 <= count;) {
        const int width = int(data[at]);
        const int height = int(data[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > count)
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            std::copy_n(data + at + y * width, width,
                        reinterpret_cast<std::uint32_t *>(icon.scanLine(y)));
        icons.append(icon);
        at += width * height;
    }
    return icons;
}

// Runs this test program again on an X server of its own and returns its
// exit status. Without Xvfb the program runs offscreen and skips.
int RunOnPrivateXServer(int argc, char *argv[])
{
    QCoreApplication launcher(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildMarker), QStringLiteral("1"));

    QProcess server;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!xvfb.isEmpty()) {
        // Xvfb picks a free display itself and writes its number to fd 1.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QByteArray display;
        while (server.waitForReadyRead(10000) && !server.canReadLine()) {
        }
        display = server.readLine().trimmed();
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QLatin1String(display));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
    }
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")) != QLatin1String("xcb"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess test;
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    test.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    test.waitForFinished(240000);
    const int status = test.exitStatus() == QProcess::NormalExit ? test.exitCode() : 1;
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
    return status;
}

} // namespace

// Without a window manager no window becomes active, so the window is only
// waited for until it is mapped.
class tst_windowtitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { svpuzzle::BuildCharTables(); }
    void init();
    void cleanup() { w.reset(); }

    void mainWindowTitle();
    void aboutBoxTitle();
    void windowIcon();

private:
    static void requireX11();

    std::unique_ptr<TfmMain> w;
};

void tst_windowtitles::init()
{
    w = std::make_unique<TfmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void tst_windowtitles::requireX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs Xvfb (Debian: xvfb) for a real X server");
}

void tst_windowtitles::mainWindowTitle()
{
    QCOMPARE(w->windowTitle(), QString("Skelvane/Morrowick Passwords"));
    requireX11();
    QTRY_COMPARE(WindowManagerTitle(w.get()), QString("Skelvane/Morrowick Passwords"));
}

void tst_windowtitles::aboutBoxTitle()
{
    requireX11();
    QString title;
    const bool opened = answerModal([&] { w->mAbout->trigger(); },
                                    [&](QWidget *box) {
                                        if (QTest::qWaitForWindowExposed(box))
                                            title = WindowManagerTitle(box);
                                        box->close();
                                    });
    QVERIFY(opened);
    QCOMPARE(title, QString("About this program."));
}

void tst_windowtitles::windowIcon()
{
    requireX11();
    // The built-in image at its own size, for the window manager to scale;
    // as a pixmap holds it (premultiplied), handed over unpremultiplied.
    const QImage builtIn = QPixmap(QStringLiteral(":/icons/svpass.png"))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    QTRY_COMPARE(WindowManagerIcons(w.get()).size(), 1);
    QCOMPARE(WindowManagerIcons(w.get()).constFirst(), builtIn);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty(kChildMarker))
        return RunOnPrivateXServer(argc, argv);
    TApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_windowtitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtitles.moc"
