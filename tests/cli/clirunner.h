// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

// Runs the built svpass-cli as a user's shell would, without a display.
struct CliRun
{
    bool finished = false;
    int exitStatus = -1;   // -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList &arguments, const QByteArray &standardInput = {});
