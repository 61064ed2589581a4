// svpass-cli: makes and reads the game's passwords from a terminal or a
// script. Everything but the real standard streams lives in clirun.

#include "clirun.h"
#include "linereader.h"
#include "outputstream.h"

#include <QString>
#include <QStringList>

#include <csignal>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // A closed pipe shows as a failed write (EPIPE), which ends the output
    // quietly, rather than as a signal that kills the program.
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    svcli::OutputStream out = svcli::OutputStream::toFileDescriptor(STDOUT_FILENO);
    svcli::OutputStream err = svcli::OutputStream::toFileDescriptor(STDERR_FILENO);
    svcli::LineReader in = svcli::LineReader::fromFileDescriptor(STDIN_FILENO);
    svcli::Streams streams{out, err, in};
    return svcli::run(arguments, streams);
}
