// SPDX-License-Identifier: MIT
#pragma once

// Runs the built window program, svpass, as a user starts it: a process of
// its own with the environment it is given.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

struct ProgramResult
{
    bool finished = false;   // within the time given, by itself
    int exitCode = -1;       // -1 after a crash or an abort
    QByteArray out;
    QByteArray err;
};

// The environment of the tests without the platform CTest chooses for them
// (offscreen), so that the program chooses as it would on a desktop.
QProcessEnvironment DesktopEnvironment();

// Runs svpass with `arguments` until it ends or `timeoutMs` passes (then it
// is killed and `finished` is false).
ProgramResult RunProgram(const QStringList &arguments, const QProcessEnvironment &environment,
                         int timeoutMs = 30000);

// A private X server (Xvfb) on a display it picked itself; stopped when
// this is destroyed. display() is empty when Xvfb is not installed or did not
// start.
class PrivateXServer
{
public:
    PrivateXServer();
    ~PrivateXServer();

    const QString &display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
