// SPDX-License-Identifier: MIT
// svpass-cli: makes and reads the game's passwords from a terminal or a
// script. The real standard streams are standardstreams'; all else lives
// in clirun.

#include "cli/clirun.h"
#include "cli/standardstreams.h"

#include <QString>
#include <QStringList>

int main(int argc, char *argv[])
{
    svcli::prepareStandardStreams();

    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    svcli::OutputStream out = svcli::standardOutput();
    svcli::OutputStream err = svcli::standardError();
    svcli::LineReader in = svcli::standardInput();
    svcli::Streams streams{out, err, in};
    return svcli::run(arguments, streams);
}
