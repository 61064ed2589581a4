// SPDX-License-Identifier: MIT
#include "tests/app/programprocess.h"

#include <QStandardPaths>

// Starts programs for the tests and gathers what they leave behind. RunProgram waits first for the
// start and then for the end, and hands back a ProgramResult; PrivateXServer keeps its process as
// a member for as long as the object lives. Neither asserts anything: a failure shows in the
// returned values or in an empty display().
QProcessEnvironment DesktopEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

ProgramResult RunProgram(const QStringList &arguments, const QProcessEnvironment &environment,
                         int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SVPASS_PROGRAM), arguments);
    ProgramResult result;
    // A program that cannot start leaves the defaults: finished false, exitCode -1, both outputs
    // empty.
    if (!process.waitForStarted())
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // Waits for the kill to take effect, so that the exit status read below is settled.
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

PrivateXServer::PrivateXServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    // Xvfb picks a free display itself and writes its number to fd 1.
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // The number may arrive in pieces, so this waits for a whole line; it gives up when the server
    // ends or ten seconds bring nothing new.
    while (m_server.waitForReadyRead(10000) && !m_server.canReadLine()) {
    }
    // "99\n" becomes the display ":99".
    const QByteArray number = m_server.readLine().trimmed();
    if (!number.isEmpty())
        m_display = QLatin1Char(':') + QString::fromLatin1(number);
}

PrivateXServer::~PrivateXServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}
