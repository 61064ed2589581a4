// SPDX-License-Identifier: MIT
// The window on a Wayland desktop: started under Debian's weston with Qt's
// Wayland platform, it shows, Make Password works, Copy Password puts the
// password on the Wayland clipboard (read back with wl-paste, another
// client), and the program ends promptly once its window is closed.
//
// The test runs itself again as a client of a compositor of its own, in a
// runtime directory of its own. weston's headless back end has no seat, and
// no seat means no clipboard; on a private X server (Xvfb) weston's X11 back
// end gives it one, so that back end is used where Xvfb is installed.

#include "app/application.h"
#include "ui/widgets/panel.h"
#include "ui/passwordclipboard.h"
#include "tests/app/programprocess.h"
#include "engine/svpuzzle.h"
#include "ui/tmain.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

const char kChildMarker[] = "SVPASS_WAYLAND_CLIENT";
const char kNoCompositor[] = "SVPASS_WAYLAND_NO_COMPOSITOR";
const char kNoSeat[] = "SVPASS_WAYLAND_NO_SEAT";
// Written by the client once its window is closed and its tests are done:
// from there to the end of the process is the application's taking down.
const char kClosedLine[] = "svpass-wayland: window closed";

#ifdef SVPASS_SANITIZED
constexpr int kExitBoundMs = 2000;   // the leak check at exit takes its own time
#else
constexpr int kExitBoundMs = 100;
#endif

// Starts weston on a socket in `runtimeDir`; returns why it did not start,
// empty when it did.
QString StartCompositor(QProcess &weston, const QString &runtimeDir, const QString &xDisplay,
                        const QString &socket)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (program.isEmpty())
        return QStringLiteral("weston is not installed (Debian: weston)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Its log goes to a file, read when it fails: a pipe nobody reads could
    // fill up and stop it.
    const QString log = runtimeDir + QStringLiteral("/weston.log");
    QStringList arguments{QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0"),
                          QStringLiteral("--no-config"), QStringLiteral("--use-pixman"),
                          QStringLiteral("--log=") + log};
    if (xDisplay.isEmpty()) {
        arguments << QStringLiteral("--backend=headless-backend.so");
    } else {
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
        arguments << QStringLiteral("--backend=x11-backend.so");
    }
    weston.setProcessEnvironment(environment);
    weston.setStandardOutputFile(QProcess::nullDevice());
    weston.setStandardErrorFile(QProcess::nullDevice());
    weston.start(program, arguments);
    if (!weston.waitForStarted())
        return QStringLiteral("weston did not start");
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(runtimeDir + QLatin1Char('/') + socket)) {
        if (weston.state() == QProcess::NotRunning || waited.elapsed() > 10000) {
            QFile file(log);
            const QByteArray said = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
            return QStringLiteral("weston could not start: ") + QString::fromLocal8Bit(said.right(300));
        }
        QTest::qWait(20);
    }
    return {};
}

// Runs this program again as a Wayland client; returns its exit status.
int RunUnderCompositor(int argc, char *argv[])
{
    QCoreApplication launcher(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildMarker), QStringLiteral("1"));

    QTemporaryDir runtimeDir;   // made private (0700), as a runtime directory must be
    PrivateXServer xServer;
    QProcess weston;
    const QString socket = QStringLiteral("svpass-test-wayland");
    const QString problem = runtimeDir.isValid()
        ? StartCompositor(weston, runtimeDir.path(), xServer.display(), socket)
        : QStringLiteral("no runtime directory");
    if (problem.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        environment.remove(QStringLiteral("DISPLAY"));
        if (xServer.display().isEmpty())
            environment.insert(QLatin1String(kNoSeat), QStringLiteral("1"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QLatin1String(kNoCompositor), problem);
    }

#ifdef SVPASS_SANITIZED
    // Qt 6.4's Wayland plugin leaves its protocol objects and the clipboard's
    // data behind at exit, allocated in the plugin, which is unloaded by then:
    // the leak checker can name no library for a suppression. The client's
    // memory is still checked for every other fault.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
#endif
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    QElapsedTimer sinceClosed;
    QByteArray pending;
    while (client.state() != QProcess::NotRunning || client.bytesAvailable() > 0) {
        client.waitForReadyRead(100);
        pending += client.readAll();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end + 1);
            pending.remove(0, end + 1);
            if (line.trimmed() == kClosedLine)
                sinceClosed.start();
            else
                std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
        if (client.state() == QProcess::NotRunning)
            break;
    }
    client.waitForFinished();
    const qint64 exitMs = sinceClosed.isValid() ? sinceClosed.elapsed() : -1;
    std::fwrite(pending.constData(), 1, size_t(pending.size()), stdout);
    int status = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : 1;
    if (problem.isEmpty() && status == 0) {
        std::printf("The client ended %lld ms after its window was closed.\n", exitMs);
        if (exitMs < 0 || exitMs > kExitBoundMs) {
            std::printf("FAIL! : it must end within %d ms\n", kExitBoundMs);
            status = 1;
        }
    }
    std::fflush(stdout);
    weston.terminate();
    weston.waitForFinished(5000);
    return status;
}

} // namespace

class tst_wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsAndMakesPassword();
    void copyReachesTheWaylandClipboard();

private:
    std::unique_ptr<TfmMain> w;
};

void tst_wayland::initTestCase()
{
    if (!qEnvironmentVariableIsEmpty(kNoCompositor))
        QSKIP(qPrintable(qEnvironmentVariable(kNoCompositor)));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    svpuzzle::BuildCharTables();
    w = std::make_unique<TfmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void tst_wayland::cleanupTestCase()
{
    if (w) {
        w->close();
        w.reset();
    }
}

void tst_wayland::showsAndMakesPassword()
{
    // The Puzzle page at 1-1, as the window opens.
    QVERIFY(!w->mCopyPassword->isEnabled());
    QTest::mouseClick(w->btnMakePWD, Qt::LeftButton);
    QCOMPARE(ShownPassword(w->pPassword->Caption()), QStringLiteral("FP5D29C!"));
    QVERIFY(w->mCopyPassword->isEnabled());
}

void tst_wayland::copyReachesTheWaylandClipboard()
{
    if (!qEnvironmentVariableIsEmpty(kNoSeat))
        QSKIP("weston's headless back end has no seat, so no clipboard: needs Xvfb (Debian: xvfb) "
              "for weston's X11 back end");
    const QString wlPaste = QStandardPaths::findExecutable(QStringLiteral("wl-paste"));
    if (wlPaste.isEmpty())
        QSKIP("wl-paste is not installed (Debian: wl-clipboard)");
    QVERIFY(!ShownPassword(w->pPassword->Caption()).isEmpty());
    w->activateWindow();
    w->mCopyPassword->trigger();

    // The window hands the text over when another client asks for it, so
    // its event loop runs while wl-paste reads. The compositor takes the
    // window's offer in its own time (a slow build may ask before it has):
    // wl-paste is asked again until the offer is there.
    QString pasted;
    int exitCode = -1;
    QElapsedTimer waited;
    waited.start();
    do {
        QProcess paste;
        paste.start(wlPaste, {QStringLiteral("--no-newline")});
        QVERIFY(paste.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(paste.state() == QProcess::NotRunning, 10000);
        exitCode = paste.exitCode();
        pasted = QString::fromUtf8(paste.readAllStandardOutput());
        if (exitCode == 0 && !pasted.isEmpty())
            break;
        QTest::qWait(100);
    } while (waited.elapsed() < 10000);
    QCOMPARE(exitCode, 0);
    QCOMPARE(pasted, QStringLiteral("FP5D29C!"));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty(kChildMarker))
        return RunUnderCompositor(argc, argv);
    int status = 0;
    {
        TApplication application(argc, argv);
        QTEST_SET_MAIN_SOURCE_PATH
        tst_wayland test;
        status = QTest::qExec(&test, argc, argv);
        std::printf("%s\n", kClosedLine);
        std::fflush(stdout);
    }
    svpuzzle::ReleaseCharTables();
    return status;
}

#include "tst_wayland.moc"
