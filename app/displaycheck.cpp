// SPDX-License-Identifier: MIT
#include "app/displaycheck_p.h"

#include "engine/svphrase.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// Tells only whether a platform is named, not whether it can start. A failing one is reported
// later by StartFailure.
bool PlatformChosen(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}
#endif

struct KeptMessage
{
    // The text fields are owned copies, because the context's bare pointers need not outlive the
    // handler call.
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// Global because Qt's message handler is a plain function with no user data. Set only while a
// TPlatformStartGuard lives, so one guard may exist at a time.
QList<KeptMessage> *g_keptMessages = nullptr;

// The one line for a platform that did not start, after what Qt said before
// giving up: it tells an X server that did not answer apart from the rest.
std::string StartFailure()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    bool xUnreachable = false;
    for (const KeptMessage &message : *g_keptMessages)
        xUnreachable = xUnreachable || message.text.contains(QLatin1String("could not connect to display"));
    // Possible although MissingDisplay found nothing: "-platform xcb" with DISPLAY unset skips
    // that check and fails here.
    if (xUnreachable && display.isEmpty())
        return svphrase::format("svpass: no display to open the window on (DISPLAY is not set)");
    if (xUnreachable)
        return svphrase::format("svpass: cannot open the display {display}: no X server answers there",
                                {{"display", display.toStdString()}});
    // Reached only when no kept message blames the X server, so a set WAYLAND_DISPLAY is the one
    // to name.
    if (!wayland.isEmpty())
        return svphrase::format("svpass: cannot open the Wayland display {display}", {{"display", wayland.toStdString()}});
    return svphrase::format("svpass: cannot open a window: Qt's platform plugin could not start");
}

void KeepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Handled at once, since Qt aborts the program when the handler returns from a fatal message.
    if (type == QtFatalMsg) {
        const std::string line = StartFailure();
        std::fprintf(stderr, "%s\n", line.c_str());
        // _Exit need not flush the C streams.
        std::fflush(stderr);
        // Nothing has been made yet that needs taking down.
        std::_Exit(1);
    }
    g_keptMessages->append({type, context.category, context.file, context.function, context.line, text});
}

} // namespace

std::string MissingDisplay(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (PlatformChosen(argc, argv) || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return svphrase::format("svpass: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
#else
    // Windows and macOS have their desktop without either variable.
    (void)argc;
    (void)argv;
    return {};
#endif
}

TPlatformStartGuard::TPlatformStartGuard()
{
    // The list comes before the handler, as KeepMessage appends without checking for null.
    g_keptMessages = new QList<KeptMessage>;
    g_previousHandler = qInstallMessageHandler(KeepMessage);
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    // The earlier handler goes back first. Otherwise the replay below would call KeepMessage and
    // grow the list while it is being walked.
    qInstallMessageHandler(g_previousHandler);
    for (const KeptMessage &message : *g_keptMessages) {
        // The context borrows its pointers from `message`, which outlives the call below.
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(), message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete g_keptMessages;
    g_keptMessages = nullptr;
}
