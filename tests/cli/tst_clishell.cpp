// SPDX-License-Identifier: MIT
// What the shell gets beside the program: bash completion of commands,
// options, stage and character names, with and without the bash-completion
// package, and manual pages that render cleanly and whose synopses list the
// options each command's --help lists.

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Runs the shipped completion script in a real bash and the manual pages through man, and compares
// the pages' synopses with what the programs print for --help. Completion rows go through
// complete(), which builds a one-shot bash script, calls the completion function in it and returns
// the candidates in their order. For the synopses, helpOptions() and synopsisOptions() each reduce
// a text to a set of long options, and the two sets must be equal. Where bash, its completion
// package or man is absent, the tests skip what depends on it.
const QString completion = QStringLiteral(SVPASS_SOURCE_DIR "/packaging/completion/svpass-cli");
const QString bashCompletionPackage = QStringLiteral("/usr/share/bash-completion/bash_completion");

// What the completion offers with the cursor at the end of words, split as
// bash splits a line (at an "=" too). With the bash-completion package its
// helpers are loaded first; they read the line itself as well.
QStringList complete(const QStringList &words, bool withPackage = false)
{
    // Each word goes into the script in single quotes, so that an empty last word still counts as
    // an element of COMP_WORDS. A word given here must therefore hold no single quote itself.
    QStringList quoted;
    QString line;
    for (const QString &word : words) {
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
        // Rebuilds the line as typed: a space between words, but none on either side of "=". The
        // words --stage, = and D become "--stage=D", and a last empty word leaves a space at the
        // end.
        if (!line.isEmpty() && word != QLatin1String("=") && !line.endsWith(QLatin1Char('=')))
            line += QLatin1Char(' ');
        line += word;
    }
    // The cursor is put on the last word (COMP_CWORD counts from 0) and at the end of the line.
    // One arg() call fills all four places in a single pass, so a "%1" inside a word would not be
    // replaced in turn.
    const QString script = QStringLiteral("%1source \"$0\"; COMP_WORDS=(%2); COMP_CWORD=%3; COMP_LINE='%4'; "
                                          "COMP_POINT=${#COMP_LINE}; _svpass_cli; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(withPackage ? QStringLiteral("source %1; ").arg(bashCompletionPackage) : QString(),
                                    quoted.join(QLatin1Char(' ')), QString::number(words.size() - 1), line);
    QProcess bash;
    // The argument after the script becomes $0 in it, which is how the path of the completion file
    // reaches "source".
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script, completion});
    // A failure comes back as a single odd candidate, so the caller's comparison fails and shows
    // what bash wrote.
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
        return {QStringLiteral("(bash failed: %1)").arg(QString::fromUtf8(bash.readAllStandardError()))};
    // With no candidates printf still writes one empty line; dropping empty parts turns that into
    // an empty list, as the rows that expect nothing need.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The long options of a help text's "Options:" list.
QSet<QString> helpOptions(const QString &help)
{
    QSet<QString> options;
    // The heading must stand on a line of its own. Without it the set stays empty, which the
    // caller catches by asking for --help.
    const qsizetype start = help.indexOf(QLatin1String("\nOptions:\n"));
    if (start < 0)
        return options;
    // Takes the option at the start of a list line, after an optional short one: "  -h, --help"
    // gives "--help". An option named in the middle of a description is not counted.
    static const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?\\s*(--[a-z][a-z-]*)"),
                                           QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : option.globalMatch(help.mid(start)))
        options << match.captured(1);
    return options;
}

// The long options in the synopsis of `command` in a manual page's source:
// the paragraph that starts with ".B <program> <command>" (the program
// alone when command is empty).
QSet<QString> synopsisOptions(const QString &page, const QString &program, const QString &command)
{
    const qsizetype start = page.indexOf(QLatin1String("\n.SH SYNOPSIS\n"));
    // Searching from start + 1 steps over the SYNOPSIS heading, which would otherwise match as its
    // own end.
    const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start + 1);
    // The page's source writes a hyphen as "\-", so svpass-cli with the command vs is looked for
    // as ".B svpass\-cli vs". The replacement works in place, hence the copy of program.
    QString heading = QStringLiteral(".B ") + QString(program).replace(QLatin1String("-"), QLatin1String("\\-"));
    if (!command.isEmpty())
        heading += QLatin1Char(' ') + command;
    QSet<QString> options;
    for (const QString &paragraph : page.mid(start, end - start).split(QLatin1String("\n.PP\n"))) {
        QStringList lines = paragraph.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Drops what precedes the first bold line, such as the section heading in the first
        // paragraph.
        while (!lines.isEmpty() && !lines.first().startsWith(QLatin1String(".B ")))
            lines.removeFirst();
        // The whole line has to be equal: a prefix test would let the program's own heading match
        // the paragraph of every command as well.
        if (lines.isEmpty() || lines.first() != heading)
            continue;
        // Matches options in their escaped form: "\-\-special\-cleared" is captured as
        // "special\-cleared" and stored as "--special-cleared".
        static const QRegularExpression option(QStringLiteral("\\\\-\\\\-([a-z](?:[a-z]|\\\\-)*)"));
        for (const QRegularExpressionMatch &match : option.globalMatch(lines.join(QLatin1Char('\n'))))
            options << QStringLiteral("--") + match.captured(1).replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    return options;
}

// A QSet has no fixed order, so the names are sorted before joining; a failed comparison then
// shows both lists in full as readable text.
QString sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each function ending in _data first, then the test of the same name once for each
// row it made.
class tst_clishell : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void manualPagesRender_data();
    void manualPagesRender();
    void synopsisListsTheHelpsOptions_data();
    void synopsisListsTheHelpsOptions();
};

// The last of the words is the one at the cursor; an empty one means the cursor follows a space.
// The offers are compared as lists, so their order counts too.
void tst_clishell::completes_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("commands") << QStringList{"svpass-cli", ""}
                              << QStringList{"puzzle", "vs", "clear", "read", "guide", "--help", "--version"};
    QTest::newRow("a command") << QStringList{"svpass-cli", "cl"} << QStringList{"clear"};
    QTest::newRow("options of guide") << QStringList{"svpass-cli", "guide", "--s"}
                                      << QStringList{"--special-cleared", "--score", "--svg"};
    QTest::newRow("modes of guide") << QStringList{"svpass-cli", "guide", "--mode", ""}
                                    << QStringList{"puzzle", "vs", "clear"};
    QTest::newRow("options of clear") << QStringList{"svpass-cli", "clear", "--s"}
                                      << QStringList{"--stage", "--special", "--special-cleared", "--score"};
    // Orvik is the value of an earlier option and must not disturb the completion of the word
    // after it.
    QTest::newRow("options of vs") << QStringList{"svpass-cli", "vs", "--stage", "Orvik", "--d"}
                                   << QStringList{"--difficulty"};
    QTest::newRow("vs stages") << QStringList{"svpass-cli", "vs", "--stage", "T"} << QStringList{"Tamsel", "Tellimor"};
    // A name that is already complete is offered beside the longer one it begins.
    QTest::newRow("puzzle stages") << QStringList{"svpass-cli", "puzzle", "--stage", "6-1"}
                                   << QStringList{"6-1", "6-10"};
    QTest::newRow("difficulties") << QStringList{"svpass-cli", "vs", "--difficulty", ""}
                                  << QStringList{"easy", "normal", "hard", "very-hard"};
    QTest::newRow("characters in use") << QStringList{"svpass-cli", "vs", "--use", "Gr"} << QStringList{"Grusk"};
    // Only the part after the last comma is completed, yet the offer repeats the names before it,
    // since bash replaces the whole word.
    QTest::newRow("freed list, after a comma") << QStringList{"svpass-cli", "vs", "--freed", "Quellan,Br"}
                                               << QStringList{"Quellan,Brannock"};
    QTest::newRow("editions") << QStringList{"svpass-cli", "read", "--edition", ""}
                              << QStringList{"skelvane", "morrowick"};
    QTest::newRow("no names for passwords") << QStringList{"svpass-cli", "read", "FP"} << QStringList{};
    // Names match in any case, as the program matches them.
    QTest::newRow("a stage typed in lower case") << QStringList{"svpass-cli", "vs", "--stage", "dr"}
                                                 << QStringList{"Drisk"};
    QTest::newRow("a character in capitals") << QStringList{"svpass-cli", "vs", "--use", "BR"}
                                             << QStringList{"Brannock"};
    QTest::newRow("an edition in capitals") << QStringList{"svpass-cli", "read", "--edition", "MO"}
                                            << QStringList{"morrowick"};
    // A list offers only the names not in it yet, whatever their case there.
    QTest::newRow("freed list, the names left")
        << QStringList{"svpass-cli", "vs", "--freed", "Quellan,"}
        << QStringList{"Quellan,Brannock", "Quellan,Fenwick", "Quellan,Dornel", "Quellan,Pibbet",
                       "Quellan,Grusk", "Quellan,Vashtor", "Quellan,Ombrel"};
    // The names already typed keep their spelling in the offer, and both are left out of what
    // follows: of eight characters six remain.
    QTest::newRow("freed list, a name given in lower case")
        << QStringList{"svpass-cli", "vs", "--freed", "dornel,quellan,"}
        << QStringList{"dornel,quellan,Brannock", "dornel,quellan,Fenwick", "dornel,quellan,Pibbet",
                       "dornel,quellan,Grusk", "dornel,quellan,Vashtor", "dornel,quellan,Ombrel"};
    QTest::newRow("freed list, a name already in it") << QStringList{"svpass-cli", "vs", "--freed", "Grusk,g"}
                                                      << QStringList{};
    // --name=value: bash splits the word at the "=".
    QTest::newRow("--stage=D") << QStringList{"svpass-cli", "vs", "--stage", "=", "D"} << QStringList{"Drisk"};
    // The offers are bare values without "--stage=", because after the split only the word behind
    // the "=" is replaced.
    QTest::newRow("--stage=") << QStringList{"svpass-cli", "clear", "--stage", "=", "6-"}
                              << QStringList{"6-1", "6-2", "6-3", "6-4", "6-5"};
    // Here the cursor stands directly after the "=", so that sign is itself the last word and must
    // count as an empty value.
    QTest::newRow("--difficulty=") << QStringList{"svpass-cli", "vs", "--difficulty", "="}
                                   << QStringList{"easy", "normal", "hard", "very-hard"};
}

void tst_clishell::completes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    // Compared before the package is looked for, so that a skip below leaves out only the second
    // comparison.
    QCOMPARE(complete(words), offered);
    if (!QFileInfo::exists(bashCompletionPackage))
        QSKIP("the bash-completion package is not installed: completed with plain bash only");
    QCOMPARE(complete(words, true), offered);
}

void tst_clishell::manualPagesRender_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("svpass") << QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass.1") << "svpass";
    QTest::newRow("svpass-cli") << QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass-cli.1") << "svpass-cli";
}

void tst_clishell::manualPagesRender()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is not installed (Debian: man-db)");
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width keeps the layout from depending on the terminal of whoever runs the test.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // An empty value overrides one inherited from the environment; otherwise man could keep its
    // formatting codes and the plain headings below would not be found.
    environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    man.setProcessEnvironment(environment);
    // -l takes the path of a file instead of the name of an installed page, and --warnings makes
    // groff report its complaints.
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    // groff's warnings (unknown macros, bad escapes) go to standard error.
    QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
    const QString text = QString::fromUtf8(man.readAllStandardOutput());
    // The newlines on both sides ask for a heading on its own line at the left margin, not a
    // mention in the text.
    for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"})
        QVERIFY2(text.contains(QLatin1String("\n") + QLatin1String(section) + QLatin1Char('\n')), section);
    QVERIFY(text.contains(name + QStringLiteral(" - ")));
}

void tst_clishell::synopsisListsTheHelpsOptions_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    const QString cliPage = QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass-cli.1");
    const QString cli = QStringLiteral(SVPASS_CLI);
    // An empty command stands for the program's own --help and the synopsis paragraph with the
    // program's name alone.
    QTest::newRow("svpass-cli") << cliPage << cli << QString();
    for (const char *command : {"puzzle", "vs", "clear", "read", "guide"})
        QTest::newRow(command) << cliPage << cli << QString::fromLatin1(command);
    QTest::newRow("svpass") << QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass.1")
                            << QStringLiteral(SVPASS_WINDOW_PROGRAM) << QString();
}

void tst_clishell::synopsisListsTheHelpsOptions()
{
    QFETCH(QString, page);
    QFETCH(QString, program);
    QFETCH(QString, command);
    QProcess help;
    help.start(program, command.isEmpty() ? QStringList{QStringLiteral("--help")}
                                          : QStringList{command, QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(30000));
    QCOMPARE(help.exitCode(), 0);
    const QSet<QString> listed = helpOptions(QString::fromUtf8(help.readAllStandardOutput()));
    // Guards the comparison below: if the options list were not recognised, two empty sets could
    // be equal and the test would pass on nothing.
    QVERIFY(listed.contains(QStringLiteral("--help")));

    QFile source(page);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The page names the program without its directory, so only the file name of the path is
    // passed.
    const QSet<QString> synopsis =
        synopsisOptions(QString::fromUtf8(source.readAll()), QFileInfo(program).fileName(), command);
    QCOMPARE(sorted(synopsis), sorted(listed));
}

QTEST_GUILESS_MAIN(tst_clishell)
#include "tst_clishell.moc"
