// SPDX-License-Identifier: MIT
// svpass-cli read: passwords to read back, from the arguments or from
// standard input.

#include "cli/commandparser.h"
#include "cli/translation_p.h"

namespace svcli {

// Turns the arguments of the read command into a ReadRequest. The options and the help note are
// added first, then the arguments are parsed, and then the edition, format and passwords are
// copied over. A "-" is stored like any password; carryOut() gives it its meaning and does the
// reading from standard input.
ParsedArguments parseReadArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(QStringLiteral("read"), tr("[options] PASSWORD... | -"),
                             tr("Reads passwords back: for each, what it holds in each mode "
                                "(valid, beyond what the window offers, invalid, or "
                                "unavailable), what is wrong with it and the passwords one "
                                "character away that are valid; a text that is not a password, "
                                "the passwords found in its words. - reads one password a line "
                                "from standard input; blank lines are skipped."));
        parser.addEditionOption();
        parser.addFormatOptions();
        parser.addHelpNote(tr("Spaces and dashes are dropped and letters upper-cased; a "
                              "character the edition never uses is read as the one it is "
                              "mistaken for where that is clear. Exit status: 0 when every "
                              "password is valid in some mode, 1 when one is not, 2 on a "
                              "usage error."));
        // A result from parse() is returned at once, before the check for an empty list.
        if (auto information = parser.parse(arguments, true))
            return *information;

        ReadRequest request;
        request.edition = parser.edition();
        request.format = parser.format();
        // Order and duplicates are kept, and toStdString() gives UTF-8.
        for (const QString &password : parser.positionalArguments())
            request.passwords.push_back(password.toStdString());
        // Only a list with no entries fails here; an empty argument still counts as an entry.
        if (request.passwords.empty())
            parser.fail(tr("a password is needed, or - to read one a line from standard input"));
        return request;
    });
}

} // namespace svcli
