// SPDX-License-Identifier: MIT
// svpass-cli: makes and reads the game's passwords from a terminal or a
// script. The real standard streams are standardstreams'; all else lives
// in clirun.

#include "cli/clirun.h"
#include "cli/standardstreams.h"
#include "engine/svlocale.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

int main(int argc, char *argv[])
{
    svcli::prepareStandardStreams();
    svlocale::setLanguage(svlocale::systemLanguage());

    // As given, a byte-order mark at the start included (fromLocal8Bit
    // would drop it): read echoes the password it was given.
    QStringDecoder decode(QStringDecoder::System,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << decode(QByteArrayView(argv[i]));

    svcli::OutputStream out = svcli::standardOutput();
    svcli::OutputStream err = svcli::standardError();
    svcli::LineReader in = svcli::standardInput();
    svcli::Streams streams{out, err, in};
    return svcli::run(arguments, streams);
}
