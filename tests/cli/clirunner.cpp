// SPDX-License-Identifier: MIT
#include "tests/cli/clirunner.h"

#include <QProcess>
#include <QProcessEnvironment>

// Starts the built program as a child process, feeds it its whole input and waits for it to end.
CliRun runCli(const QStringList &arguments, const QByteArray &standardInput)
{
    QProcess process;
    // No display of any kind: the program must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SVPASS_CLI), arguments);
    CliRun run;
    // A failed start leaves the defaults: not finished, status -1.
    if (!process.waitForStarted())
        return run;
    process.write(standardInput);
    // Closing gives the program end of file; reading on, it would otherwise wait until the two
    // minutes run out.
    process.closeWriteChannel();
    run.finished = process.waitForFinished(120000);
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (run.finished && process.exitStatus() == QProcess::NormalExit)
        run.exitStatus = process.exitCode();
    return run;
}
