// SPDX-License-Identifier: MIT
// svpass-cli as a user and a script see it: what each command prints, its
// exit status, its usage errors, the JSON and CSV shapes, standard input
// with odd bytes, and output into a closed pipe.

#include "tests/cli/capturedrun.h"
#include "cli/clirun.h"
#include "tests/cli/clirunner.h"
#include "cli/linereader.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"
#include "engine/svpuzzle.h"
#include "engine/svreader.h"
#include "engine/utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// The expected password comes straight from the engine, so a test using it checks that the program
// agrees with the engine, not that a fixed string is right. The braces at the call sites fill
// PuzzleProgress in order: {3, 7, 1, 2, 3, true} is stage 3-7, one hour, two minutes, three
// seconds, extra puzzle set.
QString puzzlePassword(const svmodel::PuzzleProgress &progress, svmodel::Edition edition = svmodel::Edition::Skelvane)
{
    return QString::fromStdString(svpuzzle::makePassword(progress, edition));
}

// This overload of makePassword gives a wrapped result, hence value(), so callers must pass
// progress the engine can turn into a password. The edition is fixed because the Vs. mode exists
// in Skelvane alone, as the usage errors below spell out.
QString vsPassword(const svmodel::VsProgress &progress)
{
    return QString::fromStdString(svpuzzle::makePassword(progress, svmodel::Edition::Skelvane).value());
}

// The braces at the call sites fill StageClearProgress as kind, the two stage numbers, special
// stage cleared, score: {ctCustom, 3, 5, false, 12345} is stage 3-5 with 12345 points. The kinds
// ctSpecial and ctFinal are passed with 4, 1 and 6, 1 as their stage numbers.
QString clearPassword(const svmodel::StageClearProgress &progress, svmodel::Edition edition = svmodel::Edition::Skelvane)
{
    return QString::fromStdString(svpuzzle::makePassword(progress, edition));
}

// Stage, difficulty and character are indexes in the order the program lists the names: stage 0 is
// Tamsel and 11 Gorvath, difficulty 0 is easy and 3 very hard, character 0 is Tobbin and 7 Vash
// Tor. The custom flags leave Tobbin out, so flag n belongs to character n + 1: flag 0 is Quellan,
// flag 7 Ombrel.
svmodel::VsProgress vsProgress(int stage, int difficulty, svmodel::CharOption option, int character,
                               std::array<bool, 8> custom = {}, int continues = 0, bool bestEnding = false)
{
    svmodel::VsProgress progress;
    progress.stage = stage;
    progress.difficulty = difficulty;
    progress.continues = continues;
    progress.bestEnding = bestEnding;
    progress.option = option;
    // The freed set is derived from the option, not passed in. With stage sync it follows from the
    // stage, and the custom flags matter for the custom option, so the rows with other options can
    // leave them at their default of nobody.
    progress.freed = svmodel::optionFreed(option, stage, custom);
    progress.character = character;
    return progress;
}

// One JSON object is expected on a line. A line that does not parse still adds an object, an empty
// one, so the number of objects equals the number of non-empty lines and the caller's check of
// keys or values fails with the warning printed before it.
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        // The line feed that ends the output leaves an empty piece after the split; without this
        // skip each count of objects would be one too high.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            qWarning("not a JSON object: %s", line.constData());
        // For a document that is null or holds an array, object() returns an empty object, so this
        // line needs no branch for the bad case.
        objects << document.object();
    }
    return objects;
}

// Sorted like the result of sorted() below, so that two key sets compare equal whatever order a
// test writes its expected names in. Comparing whole sets means that a key added to the output
// fails the test just as one left out does.
QStringList keysOf(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Takes its list by value, so a brace list written at the call can be sorted in place and handed
// back.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// The fields of one CSV record (RFC 4180); text is one line or a quoted
// field holding line breaks.
QList<QStringList> csvRecords(const QString &text)
{
    // A record is stored when its unquoted line feed comes, so text after the last line feed is
    // not returned. Tests that count records thereby also check that the output ends its last row.
    // A carriage return outside quotes stays in its field, so rows ended by CR LF would fail the
    // comparison of the last column.
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote, and the index steps over
            // the second. The field a,"b" is written "a,""b""" and read so: the first quote opens,
            // the comma is kept as text, each pair adds one quote, and the last quote, with no
            // partner, closes. This test must come before the one for a closing quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            // The last field of a row has no comma after it, so it is added here. The append
            // returns the list itself, which is copied into the records before being cleared for
            // the next row.
            records << (fields << field);
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, not of their definition, with
// initTestCase before the others. A slot whose name ends in _data is not a test: it fills the
// table for the slot of the same name, which then runs once per row and reads its columns with
// QFETCH by name and exact type.
class tst_svpasscli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void topHelpColumnsLineUp();

    void makesPasswords_data();
    void makesPasswords();
    void puzzleTableHasEveryStage_data();
    void puzzleTableHasEveryStage();

    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();

    void readStatuses_data();
    void readStatuses();
    void readJsonShape();
    void readBeyondTheWindow();
    void readTextBlock();
    void readTextHoldsUserTextAsIs_data();
    void readTextHoldsUserTextAsIs();
    void readFromStandardInput();
    void readCsvQuotesOddInput();
    void readJsonEchoesInputAsGiven_data();
    void readJsonEchoesInputAsGiven();
    void readTextShowsNoDirectionControl_data();
    void readTextShowsNoDirectionControl();
    void readCsvKeepsFormulasText_data();
    void readCsvKeepsFormulasText();
    void readTellsItOnce_data();
    void readTellsItOnce();
    void readJsonOtherReadings_data();
    void readJsonOtherReadings();
    void readFindsPasswordsInText_data();
    void readFindsPasswordsInText();
    void readCsvHolds_data();
    void readCsvHolds();
    void lineReaderKeepsTheStart_data();
    void lineReaderKeepsTheStart();
    void madeJsonShape_data();
    void madeJsonShape();
    void madeCsvShape_data();
    void madeCsvShape();

    void hugeArguments_data();
    void hugeArguments();
    void closedOutputEndsQuietly_data();
    void closedOutputEndsQuietly();
    void unwritableOutputIsReported();
    void unreadableInputIsReported();

    void runsAsAFunction();
};

// The password helpers call the engine in this process, and the _data slots use them too, so the
// engine's character tables are built here, ahead of both the tests and their tables.
void tst_svpasscli::initTestCase()
{
    svpuzzle::BuildCharTables();
}

// The rows pair a command line with the engine's password for the same progress. Between them they
// also vary the spelling: an option joined to its value by =, options in another order, names in
// other cases, and parts of a time with one digit.
void tst_svpasscli::makesPasswords_data()
{
    using svmodel::Edition::Morrowick;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("puzzle 3-7") << QStringList{"puzzle", "--stage", "3-7"} << puzzlePassword({3, 7, 0, 0, 0, false});
    QTest::newRow("puzzle time and extra")
        << QStringList{"puzzle", "--stage=6-10", "--time", "9:59:59", "--extra"} << puzzlePassword({6, 10, 9, 59, 59, true});
    QTest::newRow("puzzle single-digit time parts")
        << QStringList{"puzzle", "--time", "1:2:3", "--stage", "1-1"} << puzzlePassword({1, 1, 1, 2, 3, false});
    // The edition's name is taken in any of the cases tried here: capitalised in this row, in
    // small letters in the Stage Clear rows below.
    QTest::newRow("puzzle morrowick")
        << QStringList{"puzzle", "--stage", "2-1", "--edition", "Morrowick"} << puzzlePassword({2, 1, 0, 0, 0, false}, Morrowick);

    // With the optional arguments left out the program must come to the helper's defaults: stage
    // sync, no continues, no best ending and character 0, Tobbin, in use.
    QTest::newRow("vs defaults")
        << QStringList{"vs", "--stage", "tamsel", "--difficulty", "easy"} << vsPassword(vsProgress(0, 0, svmodel::coStageSync, 0));
    // Brannock may be used here because stage sync frees the characters of the stages before the
    // chosen one, and Tellimor, index 9, comes late enough for it. The arguments behind the
    // character are the empty custom flags and the three continues.
    QTest::newRow("vs stage sync with a freed character in use")
        << QStringList{"vs", "--stage", "Tellimor", "--difficulty", "normal", "--continues", "3", "--use", "brannock"}
        << vsPassword(vsProgress(9, 1, svmodel::coStageSync, 2, {}, 3));
    // The difficulty and the character are given with a space in them, although the messages write
    // very-hard and the freed list Vashtor. Gorvath is offered from hard on, so this stage needs
    // one of the two upper difficulties.
    QTest::newRow("vs Gorvath at very hard, best ending")
        << QStringList{"vs", "--stage", "GORVATH", "--difficulty", "very hard", "--best-ending", "--option", "all-freed",
                       "--use", "Vash Tor"}
        << vsPassword(vsProgress(11, 3, svmodel::coAllFreed, 7, {}, 0, true));
    // The freed list is given out of order, in mixed case and with a space after one comma; it
    // must set flags 0, 6 and 7. Pibbet, character 5, has flag 4 and is not freed, yet is
    // accepted: with the custom option the character in use need not be among the freed ones.
    QTest::newRow("vs custom: freed list and anyone in use")
        << QStringList{"vs", "--stage", "Orvik", "--difficulty", "hard", "--option", "custom", "--freed",
                       "ombrel, vashtor,Quellan", "--use", "pibbet"}
        << vsPassword(vsProgress(1, 2, svmodel::coCustom, 5, {true, false, false, false, false, false, true, true}));
    // An empty list is a value of its own and means nobody, so it must not be reported as a value
    // left out.
    QTest::newRow("vs custom, nothing freed")
        << QStringList{"vs", "--stage", "Orvik", "--difficulty", "hard", "--option", "custom", "--freed", ""}
        << vsPassword(vsProgress(1, 2, svmodel::coCustom, 0));
    // 127 is the highest number of continues taken; the usage errors below hold its neighbour 128.
    QTest::newRow("vs none freed")
        << QStringList{"vs", "--stage", "Varnath", "--difficulty", "easy", "--option", "none-freed", "--continues", "127"}
        << vsPassword(vsProgress(8, 0, svmodel::coNoneFreed, 0, {}, 127));

    QTest::newRow("clear stage") << QStringList{"clear", "--stage", "3-5", "--score", "12345"}
                                 << clearPassword({svmodel::ctCustom, 3, 5, false, 12345});
    // Stage 4-1 is the first at which the special stage can be marked cleared, so this row stands
    // at the lower edge of that rule; stage 3-5 is refused among the usage errors.
    QTest::newRow("clear stage 4-1 special cleared")
        << QStringList{"clear", "--stage", "4-1", "--special-cleared"} << clearPassword({svmodel::ctCustom, 4, 1, true, 0});
    // 99999 is the top of the score's range, and 100000 is refused among the usage errors.
    QTest::newRow("clear special, morrowick")
        << QStringList{"clear", "--special", "--edition", "morrowick", "--score", "99999"}
        << clearPassword({svmodel::ctSpecial, 4, 1, false, 99999}, Morrowick);
    QTest::newRow("clear final, special cleared, morrowick")
        << QStringList{"clear", "--final", "--special-cleared", "--edition", "morrowick"}
        << clearPassword({svmodel::ctFinal, 6, 1, true, 0}, Morrowick);
    // 65536 is 2 to the power of 16, so a score squeezed into 16 bits on its way to the engine
    // would become 0 and yield another password.
    QTest::newRow("clear final, skelvane") << QStringList{"clear", "--final", "--score", "65536"}
                                           << clearPassword({svmodel::ctFinal, 6, 1, false, 65536});
}

void tst_svpasscli::makesPasswords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, 0);
    // The second argument makes a failure print what the program wrote to standard error, which
    // tells more than the bare fact that it was not empty.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The password alone on its line, so that $(...) is the password.
    QCOMPARE(QString::fromUtf8(run.out), expected + QLatin1Char('\n'));
}

void tst_svpasscli::puzzleTableHasEveryStage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<svmodel::Edition>("edition");
    // The first row gives no options, so the edition must default to Skelvane and the time to zero
    // with no extra puzzle set.
    QTest::newRow("skelvane") << QStringList{} << svmodel::Edition::Skelvane;
    QTest::newRow("morrowick, time and extra")
        << QStringList{"--edition", "morrowick", "--time", "0:12:34", "--extra"} << svmodel::Edition::Morrowick;
}

void tst_svpasscli::puzzleTableHasEveryStage()
{
    QFETCH(QStringList, options);
    QFETCH(svmodel::Edition, edition);
    const CliRun run = runCli(QStringList{"puzzle", "--stage", "all"} + options);
    QCOMPARE(run.exitStatus, 0);
    // The empty piece after the last line feed is dropped, which leaves 1 + 60 = 61 lines.
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 61);
    QCOMPARE(lines.first(), QStringLiteral("Stage  Password"));
    // The extra option also tells the loop which time to expect: the row that holds it is the one
    // given 0:12:34. A new row with --extra and another time, or with a time and no --extra, needs
    // this derivation changed first.
    const bool extra = options.contains(QStringLiteral("--extra"));
    int row = 1;
    for (int high = 1; high <= 6; ++high) {
        for (int low = 1; low <= 10; ++low, ++row) {
            // Both numbers go into one arg call, which fills the two places in a single pass. The
            // stage is then padded to 7 characters, the length of "Stage" and its two spaces, so
            // "1-1" gets four spaces and "6-10" three.
            const QString stage = QStringLiteral("%1-%2").arg(QString::number(high), QString::number(low));
            const QString expected = puzzlePassword({high, low, 0, extra ? 12 : 0, extra ? 34 : 0, extra}, edition);
            // Aligned: the password starts in the column of the header's.
            QCOMPARE(lines[row], stage.leftJustified(7) + expected);
        }
    }
}

// The messages are compared in full, so rewording one in the program means changing it here too.
// They follow a pattern: the program, the command once it is known, the option with the value as
// typed, then what would be accepted.
void tst_svpasscli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Taking the arguments as a QStringList lets the rows write plain brace lists, and reading the
    // message as UTF-8 keeps the characters beyond ASCII in the last group of rows intact.
    const auto row = [](const char *name, QStringList arguments, const char *message) {
        QTest::newRow(name) << arguments << QString::fromUtf8(message);
    };
    row("no command", {}, "svpass-cli: a command is needed: puzzle, vs, clear, read or guide");
    row("unknown command", {"make"}, "svpass-cli: unknown command 'make'; the commands are puzzle, vs, clear, read and guide");
    // Options belong to a command, so --json in the first place is refused even though read takes
    // it. The messages for these first three rows name no command after the program, which decides
    // the hint that usageErrors() expects.
    row("option before the command", {"--json"},
        "svpass-cli: unknown option '--json'; a command comes first: puzzle, vs, clear, read or guide");
    // No option is close to --colour, so the message ends without a suggestion; the misspelt rows
    // further down are near enough to a real option to get one.
    row("unknown option", {"puzzle", "--stage", "1-1", "--colour"}, "svpass-cli puzzle: unknown option '--colour'");
    row("unknown short option", {"clear", "-x"}, "svpass-cli clear: unknown option '-x'");
    // A letter left out here, two neighbours swapped in --speical-cleared, and a letter left out
    // of a word in capitals: in these three cases the message suggests the real option but the
    // program still stops. The name is repeated as typed, capitals included.
    row("misspelt option", {"puzzle", "--stage", "1-1", "--tme", "0:01:00"},
        "svpass-cli puzzle: unknown option '--tme'; did you mean --time?");
    row("letters swapped", {"clear", "--final", "--speical-cleared"},
        "svpass-cli clear: unknown option '--speical-cleared'; did you mean --special-cleared?");
    row("misspelt in capitals", {"read", "--EDTION", "morrowick", "x"},
        "svpass-cli read: unknown option '--EDTION'; did you mean --edition?");
    // The option is the last argument, so there is nothing to take as its value. This differs from
    // an empty value, which is present and judged on its content, as in the row for an empty
    // stage.
    row("missing value", {"puzzle", "--stage"}, "svpass-cli puzzle: missing value after '--stage'");
    row("unexpected argument", {"puzzle", "--stage", "1-1", "3-7"}, "svpass-cli puzzle: unexpected argument '3-7'");
    row("json and csv", {"read", "--json", "--csv", "X"}, "svpass-cli read: --json and --csv exclude each other");
    row("unknown edition", {"puzzle", "--stage", "1-1", "--edition", "gold"},
        "svpass-cli puzzle: --edition 'gold': the editions are skelvane and morrowick");

    // From here the values are wrong rather than the options. Stages 7-1, 1-11 and 0-1 lie one
    // step outside the range in either number, and the signed +3-7 makes sure that a lenient
    // conversion of numbers does not let a plus sign through.
    row("puzzle without stage", {"puzzle"}, "svpass-cli puzzle: --stage is needed: a stage from 1-1 to 6-10, or all");
    row("puzzle stage 7-1", {"puzzle", "--stage", "7-1"},
        "svpass-cli puzzle: --stage '7-1': stages run from 1-1 to 6-10 (or all for every stage)");
    row("puzzle stage 1-11", {"puzzle", "--stage", "1-11"},
        "svpass-cli puzzle: --stage '1-11': stages run from 1-1 to 6-10 (or all for every stage)");
    row("puzzle stage 0-1", {"puzzle", "--stage", "0-1"},
        "svpass-cli puzzle: --stage '0-1': stages run from 1-1 to 6-10 (or all for every stage)");
    row("puzzle stage empty", {"puzzle", "--stage", ""},
        "svpass-cli puzzle: --stage '': stages run from 1-1 to 6-10 (or all for every stage)");
    row("puzzle stage signed", {"puzzle", "--stage", "+3-7"},
        "svpass-cli puzzle: --stage '+3-7': stages run from 1-1 to 6-10 (or all for every stage)");
    // The message names the part that is out of range, hours, minutes or seconds, and then the
    // whole range. Hours stop at 9, so the written time has one digit for them.
    row("puzzle hours 10", {"puzzle", "--stage", "1-1", "--time", "10:00:00"},
        "svpass-cli puzzle: --time '10:00:00': hours run from 0 to 9; the time runs from 0:00:00 to 9:59:59");
    row("puzzle minutes 60", {"puzzle", "--stage", "1-1", "--time", "0:60:00"},
        "svpass-cli puzzle: --time '0:60:00': minutes run from 0 to 59; the time runs from 0:00:00 to 9:59:59");
    row("puzzle seconds 99", {"puzzle", "--stage", "1-1", "--time", "0:00:99"},
        "svpass-cli puzzle: --time '0:00:99': seconds run from 0 to 59; the time runs from 0:00:00 to 9:59:59");
    // Two parts are not taken as minutes and seconds: without the hours the time is refused as
    // badly written, not completed with a zero.
    row("puzzle time without hours", {"puzzle", "--stage", "1-1", "--time", "12:34"},
        "svpass-cli puzzle: --time '12:34': the time is written H:MM:SS; the time runs from 0:00:00 to 9:59:59");

    // The set of stages depends on the difficulty, ten at easy, eleven from normal on with Zintar
    // and twelve from hard on with Gorvath. That is why the message for a stage left out, in the
    // next row, lists the stages of the difficulty that was given.
    row("vs without difficulty", {"vs", "--stage", "Tamsel"},
        "svpass-cli vs: --difficulty is needed: easy, normal, hard or very-hard");
    row("vs without stage", {"vs", "--difficulty", "normal"},
        "svpass-cli vs: --stage is needed: at normal the stages are Tamsel, Orvik, Pellum, Drisk, Nolvay, Querith, "
        "Hestal, Cobrin, Varnath, Tellimor and Zintar");
    row("vs unknown difficulty", {"vs", "--stage", "Tamsel", "--difficulty", "expert"},
        "svpass-cli vs: --difficulty 'expert': the difficulties are easy, normal, hard and very-hard");
    // A name that is no stage at any difficulty gets the general list. The two rows after the next
    // comment-free one name real stages that the chosen difficulty does not offer, and there the
    // message says "at easy" or "at normal" and lists that difficulty's stages.
    row("vs unknown stage", {"vs", "--stage", "Atlantis", "--difficulty", "easy"},
        "svpass-cli vs: --stage 'Atlantis': the stages are Tamsel, Orvik, Pellum, Drisk, Nolvay, Querith, Hestal, "
        "Cobrin, Varnath and Tellimor; Zintar comes from normal on, Gorvath from hard on");
    row("vs Zintar at easy", {"vs", "--stage", "zintar", "--difficulty", "easy"},
        "svpass-cli vs: --stage 'zintar': at easy the stages are Tamsel, Orvik, Pellum, Drisk, Nolvay, Querith, "
        "Hestal, Cobrin, Varnath and Tellimor; Zintar comes from normal on, Gorvath from hard on");
    row("vs Gorvath at normal", {"vs", "--stage", "Gorvath", "--difficulty", "normal"},
        "svpass-cli vs: --stage 'Gorvath': at normal the stages are Tamsel, Orvik, Pellum, Drisk, Nolvay, Querith, "
        "Hestal, Cobrin, Varnath, Tellimor and Zintar; Zintar comes from normal on, Gorvath from hard on");
    // One past the upper bound that makesPasswords() accepts. In the next row the value begins
    // with a hyphen; it must be taken as the value of --continues and refused for its range, not
    // reported as an unknown option.
    row("vs continues 128", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--continues", "128"},
        "svpass-cli vs: --continues '128': the continues must be a whole number from 0 to 127");
    row("vs continues negative", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--continues", "-1"},
        "svpass-cli vs: --continues '-1': the continues must be a whole number from 0 to 127");
    row("vs unknown option value", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--option", "some"},
        "svpass-cli vs: --option 'some': the options are stage-sync, custom, all-freed and none-freed");
    // No --option is given, so the default stage sync holds, and it decides for itself who is
    // freed. The list is refused instead of being ignored, although its name is a good one.
    row("vs freed without custom", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--freed", "Quellan"},
        "svpass-cli vs: --freed is taken only with --option custom: stage-sync frees the characters of the stages "
        "before the chosen one, all-freed frees all of them and none-freed none");
    // The message quotes the whole value and then the one name in it that failed, so that a long
    // list shows where it went wrong. Quellan before it is fine and is not mentioned as a problem.
    row("vs freed unknown name",
        {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--option", "custom", "--freed", "Quellan,Zed"},
        "svpass-cli vs: --freed 'Quellan,Zed': 'Zed' is not a freeable character; the freeable characters are "
        "Quellan, Brannock, Fenwick, Dornel, Pibbet, Grusk, Vashtor and Ombrel");
    // Tobbin is a character that --use accepts but not one that can be freed, so he gets an
    // explanation of his own instead of being called unknown.
    row("vs freed Tobbin", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--option", "custom", "--freed", "tobbin"},
        "svpass-cli vs: --freed 'tobbin': 'tobbin' is always there and is never freed; the freeable characters are "
        "Quellan, Brannock, Fenwick, Dornel, Pibbet, Grusk, Vashtor and Ombrel");
    row("vs unknown character", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--use", "Zed"},
        "svpass-cli vs: --use 'Zed': the characters are Tobbin, Quellan, Brannock, Fenwick, Dornel, Pibbet, Grusk, "
        "Vash Tor and Ombrel");
    // Pellum has index 2, so two stages come before it and stage sync frees two characters. With
    // Tobbin, who needs no freeing, the use list holds Tobbin, Quellan and Brannock, and Ombrel is
    // a known name that is not on offer.
    row("vs character not freed by stage sync", {"vs", "--stage", "Pellum", "--difficulty", "easy", "--use", "Ombrel"},
        "svpass-cli vs: --use 'Ombrel': with stage-sync at Pellum the use list offers Tobbin, Quellan and Brannock");
    // Under none-freed the late stage makes no difference: Gorvath comes after the other stages,
    // and still the list holds Tobbin alone.
    row("vs character under none freed",
        {"vs", "--stage", "Gorvath", "--difficulty", "hard", "--option", "none-freed", "--use", "Quellan"},
        "svpass-cli vs: --use 'Quellan': with none-freed the use list offers Tobbin alone");
    row("vs morrowick", {"vs", "--stage", "Tamsel", "--difficulty", "easy", "--edition", "morrowick"},
        "svpass-cli vs: --edition 'morrowick': the Vs. mode exists only in the Skelvane edition");

    // The three ways to name a place in the Stage Clear mode exclude each other, yet one of them
    // is needed. This row gives none and the next gives two.
    row("clear without stage", {"clear", "--score", "5"},
        "svpass-cli clear: one of --stage A-B (1-1 to 6-5), --special or --final is needed");
    row("clear two stages", {"clear", "--special", "--final"},
        "svpass-cli clear: --stage, --special and --final exclude each other");
    // The Stage Clear mode has five stages to a group where the puzzle mode has ten, so 6-6 is
    // refused here while puzzle accepts it.
    row("clear stage 6-6", {"clear", "--stage", "6-6"},
        "svpass-cli clear: --stage '6-6': stages run from 1-1 to 6-5 (or use --special or --final)");
    row("clear special cleared at 3-5", {"clear", "--stage", "3-5", "--special-cleared"},
        "svpass-cli clear: --special-cleared is not taken with --stage '3-5': the special stage can be marked "
        "cleared from stage 4-1 on");
    // The flag is refused for two different reasons: in the row above the stage comes before 4-1,
    // here the stage is the special one itself. The message names the option that clashes.
    row("clear special cleared with special", {"clear", "--special", "--special-cleared"},
        "svpass-cli clear: --special-cleared is not taken with --special: the special stage itself cannot be "
        "marked cleared");
    row("clear score 100000", {"clear", "--final", "--score", "100000"},
        "svpass-cli clear: --score '100000': the score must be a whole number from 0 to 99999");
    row("clear score with a fraction", {"clear", "--final", "--score", "12.5"},
        "svpass-cli clear: --score '12.5': the score must be a whole number from 0 to 99999");

    row("read without passwords", {"read", "--json"},
        "svpass-cli read: a password is needed, or - to read one a line from standard input");

    // The sheet covers every stage, so guide knows the options that choose one, in order to say
    // why they are not taken rather than calling them unknown.
    row("guide with a stage", {"guide", "--stage", "3-7"},
        "svpass-cli guide: --stage is not taken: the sheet holds every stage");
    row("guide with the final stage", {"guide", "--mode", "clear", "--final"},
        "svpass-cli guide: --final is not taken: the sheet holds every stage");
    row("guide of an unknown mode", {"guide", "--mode", "stage-clear"},
        "svpass-cli guide: --mode 'stage-clear': the modes are puzzle, vs and clear");
    row("guide of Vs. for Morrowick", {"guide", "--edition", "morrowick", "--mode", "vs"},
        "svpass-cli guide: --edition 'morrowick': the Vs. mode exists only in the Skelvane edition");
    // The option is a real one but belongs to a mode that --mode leaves out. In the row after the
    // next, with Morrowick and --continues, no mode is named: the edition itself leaves the Vs.
    // mode out, and the option is refused all the same.
    row("guide with a mode's option left out", {"guide", "--mode", "puzzle", "--score", "5"},
        "svpass-cli guide: --score is an option of the Stage Clear mode, which the sheet leaves out");
    row("guide of Morrowick with a Vs. option", {"guide", "--edition", "morrowick", "--continues", "3"},
        "svpass-cli guide: --continues is an option of the Vs. mode, which the sheet leaves out");
    row("guide in two formats", {"guide", "--html", "--svg"}, "svpass-cli guide: --html and --svg exclude each other");
    // Rules of the single commands hold for guide as well: the use list here, the range of the
    // minutes in the next row.
    row("guide with none freed using Dornel", {"guide", "--mode", "vs", "--option", "none-freed", "--use", "dornel"},
        "svpass-cli guide: --use 'dornel': with none-freed the use list offers Tobbin alone");
    row("guide time out of range", {"guide", "--time", "0:60:00"},
        "svpass-cli guide: --time '0:60:00': minutes run from 0 to 59; the time runs from 0:00:00 to 9:59:59");

    // What the user wrote is quoted as it is, "%" and digits included.
    row("unknown command with %1", {"%1%L1\u0663"},
        "svpass-cli: unknown command '%1%L1\u0663'; the commands are puzzle, vs, clear, read and guide");
    // In Qt, text filled in by one arg call is searched for markers by the next. If a message were
    // built that way, a %1 typed by the user would be replaced by the following value; the rows
    // with %1 and %2 would then show another text.
    row("unknown option with %1", {"read", "--x%1%2"}, "svpass-cli read: unknown option '--x%1%2'");
    row("edition %1%2", {"read", "--edition", "%1%2"},
        "svpass-cli read: --edition '%1%2': the editions are skelvane and morrowick");
    // The markers stand in reverse order and touch a letter, so neither a swap of the two nor a
    // wrong end of a marker goes unnoticed.
    row("stage %2 then %1", {"puzzle", "--stage", "%2x%1"},
        "svpass-cli puzzle: --stage '%2x%1': stages run from 1-1 to 6-10 (or all for every stage)");
    // 99 is the highest number that Qt takes as a marker in arg.
    row("score %99", {"clear", "--final", "--score", "%99"},
        "svpass-cli clear: --score '%99': the score must be a whole number from 0 to 99999");
}

// Exit status 2 marks a usage error, apart from the 1 that read gives for a password that is not
// valid. Standard output must stay empty, so that a script capturing it does not take a message
// for a password.
void tst_svpasscli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);   // the message, the hint, nothing after the last line feed
    QCOMPARE(lines[0], message);
    // The hint names the command only if the message does. For {"vs", ...} the message starts with
    // "svpass-cli vs" and the hint reads 'svpass-cli vs --help'; for {"make"} it starts with
    // "svpass-cli:" and the hint is for the program. The test for an empty list comes first
    // because arguments[0] needs an element.
    const QString command = arguments.isEmpty() || !message.startsWith(QStringLiteral("svpass-cli ") + arguments[0])
        ? QString()
        : QLatin1Char(' ') + arguments[0];
    QCOMPARE(lines[1], QStringLiteral("Try 'svpass-cli%1 --help' for more information.").arg(command));
}

void tst_svpasscli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("program") << QStringList{"--help"} << "Usage: svpass-cli COMMAND [options]";
    QTest::newRow("puzzle") << QStringList{"puzzle", "--help"} << "Usage: svpass-cli puzzle --stage H-L|all [options]";
    // Help wins over errors: the stage does not exist and the difficulty is left out, yet -h
    // brings the help text with status 0. The row for read does the same with an unknown option
    // that comes before --help.
    QTest::newRow("vs, among bad options")
        << QStringList{"vs", "--stage", "Nowhere", "-h"} << "Usage: svpass-cli vs --stage NAME --difficulty LEVEL [options]";
    QTest::newRow("clear") << QStringList{"clear", "-h"}
                           << "Usage: svpass-cli clear (--stage A-B | --special | --final) [options]";
    QTest::newRow("read, after an unknown option")
        << QStringList{"read", "--bogus", "--help"} << "Usage: svpass-cli read [options] PASSWORD... | -";
    // SVPASS_VERSION is a string literal set by the build, so the compiler joins it to the text
    // before it. The version given after a command is the program's, with no command in the line.
    QTest::newRow("version") << QStringList{"--version"} << "svpass-cli " SVPASS_VERSION;
    QTest::newRow("version of a command") << QStringList{"read", "--version"} << "svpass-cli " SVPASS_VERSION;
}

void tst_svpasscli::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), firstLine);
    // Help text is kept to 79 characters a line so that it does not wrap on a terminal of 80
    // columns; a longer line added to the help is printed by the failure.
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 79, qPrintable(line));
}

// The three statuses are listed in a fixed order for one password after another, so two passwords
// make six entries. The exit status is 0 when each password given is valid in some mode and 1 as
// soon as one is not.
void tst_svpasscli::readStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QStringList>("statuses");   // puzzle, vs, stage_clear of each password, in order

    const QString puzzle11 = puzzlePassword({1, 1, 0, 0, 0, false});
    const QString vs = vsPassword(vsProgress(9, 1, svmodel::coStageSync, 2, {}, 3));
    const QString clear = clearPassword({svmodel::ctCustom, 3, 5, false, 12345});
    const QString clearMw = clearPassword({svmodel::ctFinal, 6, 1, true, 0}, svmodel::Edition::Morrowick);
    QTest::newRow("puzzle password") << QStringList{"read", puzzle11} << 0
                                     << QStringList{"valid", "invalid", "invalid"};
    // Small letters and a group of space, hyphen and space after the fourth character do not
    // change what the password reads as.
    QTest::newRow("typed loosely") << QStringList{"read", puzzle11.toLower().insert(4, QLatin1String(" - "))} << 0
                                   << QStringList{"valid", "invalid", "invalid"};
    QTest::newRow("vs password") << QStringList{"read", vs} << 0 << QStringList{"invalid", "valid", "invalid"};
    QTest::newRow("several, all valid") << QStringList{"read", clear, puzzle11} << 0
                                        << QStringList{"invalid", "invalid", "valid", "valid", "invalid", "invalid"};
    // The valid password before it does not rescue the status: one invalid entry makes it 1, and
    // both are still reported in full.
    QTest::newRow("one invalid among valid") << QStringList{"read", puzzle11, "BBBBBBBB"} << 1
                                             << QStringList{"valid", "invalid", "invalid", "invalid", "invalid", "invalid"};
    // An edition without a Vs. mode reports "unavailable" for it, not "invalid", because the
    // password was not tried there. The result counts as good since another mode accepts it.
    QTest::newRow("morrowick has no vs") << QStringList{"read", "--edition", "morrowick", clearMw} << 0
                                         << QStringList{"invalid", "unavailable", "valid"};
    // An empty argument is a password to be judged, unlike no argument at all, which is a usage
    // error with status 2.
    QTest::newRow("empty string") << QStringList{"read", ""} << 1 << QStringList{"invalid", "invalid", "invalid"};
    // After -- an argument that begins with a hyphen is a password. The hyphen itself is dropped
    // in reading, so the result is the same as without it.
    QTest::newRow("after --") << QStringList{"read", "--", "-" + puzzle11} << 0
                              << QStringList{"valid", "invalid", "invalid"};
}

void tst_svpasscli::readStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, statuses);
    // Put right behind the command and not at the end, because in the row with -- anything after
    // that mark would be read as a password.
    arguments.insert(1, QStringLiteral("--json"));
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, exitStatus);
    QVERIFY(run.err.isEmpty());
    QStringList found;
    for (const QJsonObject &object : jsonLines(run.out)) {
        const QJsonObject modes = object.value(QLatin1String("modes")).toObject();
        // The modes are fetched by name in the order the expected lists use. A mode or status that
        // is not there reads as an empty string, which matches none of the expected values and so
        // fails the comparison.
        for (const char *mode : {"puzzle", "vs", "stage_clear"})
            found << modes.value(QLatin1String(mode)).toObject().value(QLatin1String("status")).toString();
    }
    QCOMPARE(found, statuses);
}

// Fixes the JSON that scripts rely on: key names, types, and which values may be null. One run
// reads a valid password typed loosely and an empty one; a second run reads a Vs. password, whose
// fillings have other keys.
void tst_svpasscli::readJsonShape()
{
    // The password read as the window's Stage Clear page gives it for the
    // final stage: in Skelvane the password does not hold "Special stage
    // cleared", so the filling says null.
    const QString finalStage = clearPassword({svmodel::ctFinal, 6, 1, false, 777});
    // Three letters in small type, a hyphen, then the rest: this makes "input" and "text" differ,
    // so the checks below can tell the typed form from the one it reads as.
    const QString typed = finalStage.left(3).toLower() + QLatin1Char('-') + finalStage.mid(3);
    const CliRun run = runCli({"read", "--json", typed, ""});
    QCOMPARE(run.exitStatus, 1);
    const QList<QJsonObject> lines = jsonLines(run.out);
    QCOMPARE(lines.size(), 2);

    const QJsonObject reading = lines[0];
    // These are the keys of a reading given as an argument of its own. A text in which passwords
    // were found has a further key, which readFindsPasswordsInText() covers.
    QCOMPARE(keysOf(reading),
             sorted({"input", "text", "edition", "changes", "modes", "other_readings", "other_edition"}));
    QCOMPARE(reading.value(QLatin1String("input")).toString(), typed);
    QCOMPARE(reading.value(QLatin1String("text")).toString(), finalStage);
    QCOMPARE(reading.value(QLatin1String("edition")).toString(), QStringLiteral("skelvane"));
    QVERIFY(reading.value(QLatin1String("changes")).isArray());
    const QJsonObject modes = reading.value(QLatin1String("modes")).toObject();
    QCOMPARE(keysOf(modes), sorted({"puzzle", "vs", "stage_clear"}));
    for (const QString &name : modes.keys()) {
        const QJsonObject mode = modes.value(name).toObject();
        QCOMPARE(keysOf(mode), sorted({"status", "fillings", "problems", "corrections"}));
        // The kinds are a closed set that scripts can branch on, while the message is for people
        // and is only required not to be empty. This loop runs over the modes that reject the
        // password too, which is where problems are expected.
        for (const QJsonValue problem : mode.value(QLatin1String("problems")).toArray()) {
            const QJsonObject p = problem.toObject();
            QVERIFY(QStringList({"length", "character", "zero_bits", "check", "range"})
                        .contains(p.value(QLatin1String("kind")).toString()));
            QVERIFY(p.value(QLatin1String("positions")).isArray());
            QVERIFY(!p.value(QLatin1String("message")).toString().isEmpty());
        }
        // A correction is a whole password of 8 characters, not the one character that changes.
        for (const QJsonValue correction : mode.value(QLatin1String("corrections")).toArray())
            QCOMPARE(correction.toString().size(), 8);
    }
    const QJsonArray fillings =
        modes.value(QLatin1String("stage_clear")).toObject().value(QLatin1String("fillings")).toArray();
    QCOMPARE(fillings.size(), 1);
    const QJsonObject filling = fillings[0].toObject();
    QCOMPARE(keysOf(filling), sorted({"stage", "special_cleared", "score"}));
    // The final stage is named by a word, where an ordinary stage would be written like "3-5".
    QCOMPARE(filling.value(QLatin1String("stage")).toString(), QStringLiteral("final"));
    QVERIFY(filling.value(QLatin1String("special_cleared")).isNull());
    QCOMPARE(filling.value(QLatin1String("score")).toInt(), 777);

    // Nothing readable: no text, a length problem in every mode.
    const QJsonObject empty = lines[1];
    // The text is null rather than an empty string, and the line is still written, so the output
    // keeps one object per password and can be matched to the input by position.
    QVERIFY(empty.value(QLatin1String("text")).isNull());
    const QJsonObject puzzle =
        empty.value(QLatin1String("modes")).toObject().value(QLatin1String("puzzle")).toObject();
    QCOMPARE(puzzle.value(QLatin1String("problems")).toArray().first().toObject().value(QLatin1String("kind")).toString(),
             QStringLiteral("length"));

    // A Vs. reading lists its fillings with the names the window shows.
    const CliRun vs = runCli({"read", "--json", vsPassword(vsProgress(9, 1, svmodel::coStageSync, 7))});
    // value(0) yields an empty object if the program wrote nothing, and the lookups after it then
    // yield an empty array. The check for emptiness below reports that case before an element is
    // taken.
    const QJsonArray vsFillings = jsonLines(vs.out)
                                      .value(0)
                                      .value(QLatin1String("modes"))
                                      .toObject()
                                      .value(QLatin1String("vs"))
                                      .toObject()
                                      .value(QLatin1String("fillings"))
                                      .toArray();
    QVERIFY(!vsFillings.isEmpty());
    const QJsonObject first = vsFillings[0].toObject();
    QCOMPARE(keysOf(first), sorted({"stage", "difficulty", "continues", "best_ending", "option", "freed", "use"}));
    QCOMPARE(first.value(QLatin1String("stage")).toString(), QStringLiteral("Tellimor"));
    QCOMPARE(first.value(QLatin1String("difficulty")).toString(), QStringLiteral("normal"));
    QCOMPARE(first.value(QLatin1String("option")).toString(), QStringLiteral("stage-sync"));
    // The character in use is spelled "Vash Tor" while the freed list has "Vashtor". The two lists
    // have separate spellings, and the tests on both sides hold them apart.
    QCOMPARE(first.value(QLatin1String("use")).toString(), QStringLiteral("Vash Tor"));
    // Tellimor has index 9, so stage sync has freed all eight characters by then. Vashtor is at
    // index 6 of the list, as flag 6 is his in vsProgress().
    QCOMPARE(first.value(QLatin1String("freed")).toArray().size(), 8);
    QCOMPARE(first.value(QLatin1String("freed")).toArray()[6].toString(), QStringLiteral("Vashtor"));
}

void tst_svpasscli::readBeyondTheWindow()
{
    // The game takes minutes up to 63; the window offers 0 to 59.
    svmodel::PuzzleInputs fields;
    // This structure counts stages from 0 across the groups of ten: 12 is 1 * 10 + 2, the third
    // stage of the second group, which the output below writes as 2-3. It can also hold minutes
    // past 59, which the command line would refuse.
    fields.stage = 12;
    fields.minutes = 63;
    const QString beyond = QString::fromStdString(svpuzzle::makePassword(fields, svmodel::Edition::Skelvane));
    const CliRun run = runCli({"read", "--json", beyond});
    QCOMPARE(run.exitStatus, 1);   // valid in no mode
    const QJsonObject puzzle = jsonLines(run.out)
                                   .value(0)
                                   .value(QLatin1String("modes"))
                                   .toObject()
                                   .value(QLatin1String("puzzle"))
                                   .toObject();
    // A status between valid and invalid: the password decodes, so its filling is given in full,
    // but the window has no way to enter it. For the exit status it counts as not valid.
    QCOMPARE(puzzle.value(QLatin1String("status")).toString(), QStringLiteral("beyond_window"));
    const QJsonArray fillings = puzzle.value(QLatin1String("fillings")).toArray();
    QCOMPARE(fillings.size(), 1);
    // The whole object is compared, so the fields not set above must come out as 0 and false. The
    // minutes are given as 63, not carried over into an hour.
    QCOMPARE(fillings[0].toObject(), (QJsonObject{{"stage", "2-3"}, {"hours", 0}, {"minutes", 63}, {"seconds", 0},
                                                  {"extra", false}}));
    // The range problem is looked for at the end of the list, and its "field" names the value at
    // fault with the same word as the filling's key.
    const QJsonObject problem = puzzle.value(QLatin1String("problems")).toArray().last().toObject();
    QCOMPARE(problem.value(QLatin1String("kind")).toString(), QStringLiteral("range"));
    QCOMPARE(problem.value(QLatin1String("field")).toString(), QStringLiteral("minutes"));

    // In the text the time keeps its odd minutes as well, 0:63:00, so that a reader sees what the
    // password holds.
    const CliRun text = runCli({"read", beyond});
    QVERIFY2(text.out.contains("  Puzzle: beyond the window\n    stage 2-3, time 0:63:00, no extra puzzle set\n"),
             text.out.constData());
}

void tst_svpasscli::readTextBlock()
{
    // The single digits show the padding: hours 1, minutes 2 and seconds 3 must be written
    // 1:02:03.
    const QString puzzle = puzzlePassword({3, 7, 1, 2, 3, true});
    const CliRun run = runCli({"read", puzzle});
    QCOMPARE(run.exitStatus, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // The password was typed as it reads, so the first line is the password and the edition alone;
    // a "reads" form appears when the two differ, as in the next test's rows.
    QCOMPARE(lines[0], puzzle + QStringLiteral(" (Skelvane)"));
    QCOMPARE(lines[1], QStringLiteral("  Puzzle: valid"));
    QCOMPARE(lines[2], QStringLiteral("    stage 3-7, time 1:02:03, extra puzzle set"));
    // Searched for anywhere, not at a fixed line, since the problems and corrections of one mode
    // stand between its status and the next mode.
    QVERIFY(lines.contains(QStringLiteral("  Vs.: invalid")));
    QVERIFY(lines.contains(QStringLiteral("  Stage Clear: invalid")));
}

void tst_svpasscli::readTextHoldsUserTextAsIs_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("lines");   // among the lines written, spaces at either end dropped

    // The password's own %1 sits where the text is put together from several parts: in the
    // heading, and in the corrections, which repeat it with one character changed.
    QTest::newRow("%1 in a correction")
        << "F3LG?P%1" << QStringList{"F3LG?P%1 (Skelvane)", "one character away: F3LG?F%1, F3LG?PG1, F3LG?PM1, F3LG?P%M"};
    QTest::newRow("%D") << "XLZ35%DB"
                        << QStringList{"one character away: TLZ35%DB, XLZ35%1B, XLZ35%3B, XLZ35%HB, XLZ35%SB"};
    QTest::newRow("%4 first") << "%4D?7CB!" << QStringList{"%4D?7CB! (Skelvane)"};
    // A small b makes the typed and the read form differ, so both appear in one line with nine %1
    // each. The count of 19 is the b and nine pairs.
    QTest::newRow("%1 repeated")
        << "b%1%1%1%1%1%1%1%1%1"
        << QStringList{"\"b%1%1%1%1%1%1%1%1%1\" reads B%1%1%1%1%1%1%1%1%1 (Skelvane)",
                       "The password has 19 characters; it needs 8."};
    // The i reads as 1, which puts a digit straight in front of %L1, a form that Qt also takes as
    // a marker.
    QTest::newRow("%L1 and %99") << "i%L1%2%99"
                                 << QStringList{"\"i%L1%2%99\" reads 1%L1%2%99 (Skelvane)"};
    // Digits from two other scripts fare differently: the full-width 3 reads as a plain 3, while
    // the Arabic-Indic one stays as it is and is reported as not used. Neither may be taken as the
    // number of a marker after the % before it.
    QTest::newRow("non-ASCII digits")
        << "%\u0663%\uFF13%1%2"
        << QStringList{"\"%\u0663%\uFF13%1%2\" reads %\u0663%3%1%2 (Skelvane)",
                       "Character 2, \"\u0663\", is never used in Skelvane passwords."};
}

void tst_svpasscli::readTextHoldsUserTextAsIs()
{
    QFETCH(QString, password);
    QFETCH(QStringList, lines);
    const CliRun run = runCli({"read", password});
    QCOMPARE(run.exitStatus, 1);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QStringList written = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // The indent depends on where a line stands in the block, so it is dropped before comparing.
    // What remains is compared as a whole line, so text added before or after an expected one
    // fails.
    for (QString &line : written)
        line = line.trimmed();
    for (const QString &line : lines)
        QVERIFY2(written.contains(line), qPrintable(line + "\n is not in\n" + written.join('\n')));
}

void tst_svpasscli::readFromStandardInput()
{
    // In the input below, the literal is split after \xfe because a hex escape takes in every hex
    // digit that follows, and C, D, E and F are hex digits. The piece with the NUL gets its length
    // explicitly, since a conversion from a C string would end at the X.
    const QByteArray valid = puzzlePassword({2, 4, 0, 0, 0, false}).toUtf8();
    // Blank lines (with spaces, tabs, a carriage return) are skipped; a bad
    // UTF-8 sequence and a NUL are read, not trusted.
    const QByteArray input = valid + "\r\n\n  \t \r\n" + "AB\xff\xfe" "CDEF\n" + QByteArray("X\0Y", 3) + "\n"
        + valid;   // the last line has no line feed
    const CliRun run = runCli({"read", "--json", "-"}, input);
    QCOMPARE(run.exitStatus, 1);
    QVERIFY(run.err.isEmpty());
    const QList<QJsonObject> lines = jsonLines(run.out);
    // Four lines remain of the input: the valid one, the one with bad bytes, the one with the NUL,
    // and the last without a line feed. The empty line and the one of spaces and a tab give no
    // object, not even an invalid one.
    QCOMPARE(lines.size(), 4);
    // The carriage return before the line feed belongs to the line's end and not to the input, so
    // files written with CR LF read the same.
    QCOMPARE(lines[0].value(QLatin1String("input")).toString(), QString::fromUtf8(valid));
    // Bytes that are not UTF-8 become U+FFFD in the echo, which keeps the JSON itself well-formed.
    QVERIFY(lines[1].value(QLatin1String("input")).toString().contains(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(lines[2].value(QLatin1String("input")).toString(), QString::fromUtf8("X\0Y", 3));
    QCOMPARE(lines[3].value(QLatin1String("text")).toString(), QString::fromUtf8(valid));

    // The text for people shows no control character at all.
    const CliRun text = runCli({"read", "-"}, "\x1b[2J\x07" + valid + "\n");
    // The escape and bell characters count as part of what was typed, so the password behind them
    // is not accepted and the status is 1.
    QCOMPARE(text.exitStatus, 1);
    // The cast is needed because char may be signed: a byte of a multi-byte UTF-8 character would
    // then be negative and look like a control character.
    for (const char c : text.out)
        QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20, text.out.constData());

    // "-" between arguments reads standard input at its place.
    const CliRun mixed = runCli({"read", "--csv", "BBBBBBBB", "-", "CCCCCCCC"}, valid + "\n");
    // A header and three records, in the order of the arguments, with the line from standard input
    // between the two given directly.
    const QList<QStringList> rows = csvRecords(QString::fromUtf8(mixed.out));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1][0], QStringLiteral("BBBBBBBB"));
    QCOMPARE(rows[2][0], QString::fromUtf8(valid));
    QCOMPARE(rows[3][0], QStringLiteral("CCCCCCCC"));
}

void tst_svpasscli::readCsvQuotesOddInput()
{
    // This value holds the three things that force a CSV field into quotes: a comma, a quote and a
    // line feed. Its record spans two lines of output, which is why the rows are taken apart by
    // csvRecords() and not by a plain split.
    const QString odd = QStringLiteral("a,\"b\"\nc");
    const CliRun run = runCli({"read", "--csv", odd, puzzlePassword({1, 1, 0, 0, 0, false})});
    QCOMPARE(run.exitStatus, 1);
    const QList<QStringList> rows = csvRecords(QString::fromUtf8(run.out));
    QCOMPARE(rows.size(), 3);
    // The first six columns do not depend on what was read; the columns for the content of each
    // mode follow, and readCsvHolds() looks them up by name.
    QCOMPARE(rows[0].mid(0, 6), QStringList({"input", "text", "edition", "puzzle", "vs", "stage_clear"}));
    QCOMPARE(rows[1][0], odd);
    // An invalid password still fills its row with empty fields up to the header's length, so the
    // columns stay aligned for a program that reads them.
    QCOMPARE(rows[1].size(), rows[0].size());
    QCOMPARE(rows[2].mid(2, 4), QStringList({"skelvane", "valid", "invalid", "invalid"}));
}

// The JSON's "input" is what was given, character for character, from the
// command line and from standard input alike.
void tst_svpasscli::readJsonEchoesInputAsGiven_data()
{
    // The byte-order mark matters because decoders of UTF-8 commonly drop one at the start. One
    // mark would then vanish, two would become one, and a mark alone would leave a blank line that
    // is skipped. Running both ways of input shows that neither path does this.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("standardInput");
    const QString valid = puzzlePassword({3, 7, 0, 12, 30, false});
    for (const bool fromInput : {false, true}) {
        const char *from = fromInput ? "standard input" : "argument";
        QTest::addRow("byte-order mark first, %s", from) << u'\uFEFF' + valid << fromInput;
        QTest::addRow("two byte-order marks, %s", from) << QStringLiteral("\uFEFF\uFEFF") + valid << fromInput;
        QTest::addRow("byte-order mark inside, %s", from) << valid.left(4) + u'\uFEFF' + valid.mid(4) << fromInput;
        QTest::addRow("byte-order mark alone, %s", from) << QStringLiteral("\uFEFF") << fromInput;
        // Text for people replaces this character, as the next test checks, but JSON must keep it
        // for the program that reads it.
        QTest::addRow("direction control first, %s", from) << u'\u202E' + valid << fromInput;
    }
}

void tst_svpasscli::readJsonEchoesInputAsGiven()
{
    QFETCH(QString, input);
    QFETCH(bool, standardInput);
    const CliRun run = standardInput ? runCli({"read", "--json", "-"}, input.toUtf8() + '\n')
                                     : runCli({"read", "--json", input});
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QJsonObject> lines = jsonLines(run.out);
    // One object must come back even for the mark alone, so that line is not taken for a blank
    // one.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].value(QLatin1String("input")).toString(), input);
}

// The text for people shows none of the characters that turn the direction
// of what follows them on a terminal: each is a U+FFFD, as an escape is.
void tst_svpasscli::readTextShowsNoDirectionControl_data()
{
    QTest::addColumn<QString>("input");
    const QString valid = puzzlePassword({3, 7, 0, 12, 30, false});
    // These twelve are the same characters as in the string that readTextShowsNoDirectionControl()
    // searches for. One added to either place belongs in the other as well.
    for (const char16_t control : {u'\u061C', u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D',
                                   u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
        // The control goes in after the third character, and the row is named by its code point,
        // so a failure tells which one got through.
        QTest::addRow("U+%04X inside", unsigned(control)) << valid.left(3) + QChar(control) + valid.mid(3);
    }
    QTest::newRow("U+202E first, then a valid password") << u'\u202E' + valid;
    QTest::newRow("U+2067 last") << valid + u'\u2067';
}

void tst_svpasscli::readTextShowsNoDirectionControl()
{
    QFETCH(QString, input);
    const QString controls = QStringLiteral(
        "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069");
    // The input goes in once as an argument and once on standard input, since the two are decoded
    // on different paths and both must end in the same cleaned text.
    for (const CliRun &run : {runCli({"read", input}), runCli({"read", "-"}, input.toUtf8() + '\n')}) {
        // The password around the control is a good one; the control inside it is what makes it
        // invalid.
        QCOMPARE(run.exitStatus, 1);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(std::none_of(out.begin(), out.end(), [&](QChar c) { return controls.contains(c); }),
                 qPrintable(out));
        // Absence alone would also hold if the character were silently dropped. Requiring the
        // replacement makes sure the reader can see that something was there.
        QVERIFY2(out.contains(QChar(QChar::ReplacementCharacter)), qPrintable(out));
    }
}

// CSV: a field of the user's text that a spreadsheet would run as a
// formula starts with a ', and one that starts with ' has one more; the
// program's own values are as they are.
void tst_svpasscli::readCsvKeepsFormulasText_data()
{
    // The two fields are guarded separately, each by its own first character: "input" is what was
    // typed, "text" what it reads as, and the two can begin differently.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("inputField");
    QTest::addColumn<QString>("textField");

    QTest::newRow("=") << "=hyperlink(\"x\")" << "'=hyperlink(\"x\")" << "'=HYPERL1NK(\"X\")";   // I reads 1
    QTest::newRow("+") << "+1+1" << "'+1+1" << "'+1+1";
    // The typed form begins with a hyphen and gets the mark. Reading drops the hyphen, so the text
    // begins with a 2 and must be left alone.
    QTest::newRow("- (dropped from the text)") << "-2+3" << "'-2+3" << "2+3";
    QTest::newRow("@") << "@SUM(1)" << "'@SUM(1)" << "'@SUM(1)";
    // Here it is the other way round: the tab is dropped in reading, which brings the = to the
    // front, so the text needs the mark as well.
    QTest::newRow("tab") << "\t=1" << "'\t=1" << "'=1";
    QTest::newRow("carriage return") << "\r=1" << "'\r=1" << "'=1";
    // Doubling a leading ' keeps the rule reversible: whoever reads the CSV can take one ' off the
    // front of a field that has one and gets the user's text back.
    QTest::newRow("' itself") << "'=1" << "''=1" << "''=1";
    // The comma makes the field quoted too. The mark goes inside the quotes, as part of the value,
    // and csvRecords() removes the quotes alone.
    QTest::newRow("quoted as well") << "=1,2" << "'=1,2" << "'=1,2";
    QTest::newRow("= inside") << "a=b" << "a=b" << "A=B";
    QTest::newRow("a password") << "FP5D29C!" << "FP5D29C!" << "FP5D29C!";
}

void tst_svpasscli::readCsvKeepsFormulasText()
{
    QFETCH(QString, input);
    QFETCH(QString, inputField);
    QFETCH(QString, textField);
    // The -- is needed for the row "-2+3", which would otherwise be taken for an option.
    const CliRun run = runCli({"read", "--csv", "--", input});
    const QList<QStringList> rows = csvRecords(QString::fromUtf8(run.out));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].size(), rows[0].size());
    QCOMPARE(rows[1][0], inputField);
    QCOMPARE(rows[1][1], textField);
}

// What the text says of look-alikes with two readings, a password beyond
// the window, the other edition, the bars and a long paste.
void tst_svpasscli::readTellsItOnce_data()
{
    // The parts in "told" are searched one after the other, so a row fixes their order but not
    // what stands between them. A part that holds line breaks also fixes the wrapping and the
    // indent of its lines.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("told");   // in this order
    QTest::addColumn<int>("exitStatus");

    // The 0 can stand for D or Q and both readings are valid, so both are told. The first gets the
    // main block; the second follows under "Also read as", indented two spaces further, with its
    // own note of how the 0 was read. The status is 0 since the password is valid.
    QTest::newRow("0 as D, and Q valid too")
        << QStringList{"read", "%!?0%YY7"}
        << QStringList{"\"%!?0%YY7\" reads %!?D%YY7 (Skelvane)\n  Read 0 as D (character 4).\n",
                       "freed Quellan,\n      Grusk, Vashtor and Ombrel",
                       "  Also read as %!?Q%YY7:\n    Read 0 as Q (character 4).\n",
                       "    Vs.: valid\n      stage Drisk, Very Hard, 92 continues, not the best ending, freed Quellan,\n"
                       "        Fenwick, Vashtor and Ombrel, using Brannock\n"}
        << 0;
    QTest::newRow("Morrowick: O as D, and Q valid too")
        << QStringList{"read", "--edition", "morrowick", "2EA1NO87"}
        << QStringList{"\"2EA1NO87\" reads 2EA1ND87 (Morrowick)", "Also read as 2EA1NQ87:"} << 0;
    QTest::newRow("two readings beyond the window")
        << QStringList{"read", "%2?0NX3%"}
        << QStringList{"\"%2?0NX3%\" reads %2?DNX3% (Skelvane)", "  Vs.: beyond the window\n",
                       "  Also read as %2?QNX3%:\n", "    Vs.: beyond the window\n"}
        << 1;
    // The hours come to 15, which decodes but cannot be entered, so the status is 1. The nearby
    // valid passwords are still offered, and the reason is given in the window's own range, 0 to
    // 9.
    QTest::newRow("beyond the window, with a valid password one character away")
        << QStringList{"read", "FP5529CK"}
        << QStringList{"  Puzzle: beyond the window\n    stage 1-2, time 15:00:00, no extra puzzle set\n"
                       "    Hours is 15; the window offers 0 to 9.\n    one character away: FP5129CK,",
                       " FP5J29CK,"}
        << 1;
    // The password belongs to the other edition, and that is told before the note on the I. The
    // status stays 1, because the edition asked for, Skelvane by default, does not accept it.
    QTest::newRow("the other edition first")
        << QStringList{"read", "AD4JTBIS"}
        << QStringList{"\"AD4JTBIS\" reads AD4JTB1S (Skelvane)\n  This is a Morrowick password: valid in Puzzle "
                       "Mode.\n  Read I as 1 (character 7).\n"}
        << 1;
    // The plain and the broken bar both read as 1. The two changes share one sentence, each with
    // its position counted from 1.
    QTest::newRow("bars as 1") << QStringList{"read", "FP|D29C\u00A6"}
                               << QStringList{"Read | as 1 (character 3) and \u00A6 as 1 (character 8).\n"} << 0;
    // The first 8 of the 60 characters get a line each, as many as a password has, and the other
    // 60 - 8 = 52 are given as a number. These problems concern the edition and not a mode, so
    // they stand once above the three modes.
    QTest::newRow("foreign characters told once, the rest counted")
        << QStringList{"read", QString(60, u'W')}
        << QStringList{"  The password has 60 characters; it needs 8.\n  Character 1, \"W\", is never used",
                       "  Character 8, \"W\", is never used in Skelvane passwords.\n"
                       "  52 more characters are never used in Skelvane passwords.\n  Puzzle: invalid\n  Vs.: "
                       "invalid\n  Stage Clear: invalid\n"}
        << 1;
    // 5000 characters are more than the reader takes, so just the start is quoted, followed by
    // dots, and the real length is told. The break before the 8 is the wrapping of the text.
    QTest::newRow("too long an argument")
        << QStringList{"read", QString(5000, u'%')}
        << QStringList{"\"%%%%%%%%%%%%%%%%...\" (Skelvane)\n  The input has 5000 characters, too many to read as "
                       "a password (a password has\n    8).\n  Puzzle: invalid\n"}
        << 1;
}

void tst_svpasscli::readTellsItOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, told);
    QFETCH(int, exitStatus);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, exitStatus);
    const QString out = QString::fromUtf8(run.out);
    qsizetype from = 0;
    for (const QString &part : told) {
        const qsizetype at = out.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(part + "\n---- in ----\n" + out));
        // The next search begins behind the part just found, so equal or overlapping parts need
        // separate places in the output. That is how the row with "beyond the window" twice proves
        // that both readings say so.
        from = at + part.size();
    }
}

// JSON: every other reading with the keys of a reading, the other edition.
void tst_svpasscli::readJsonOtherReadings_data()
{
    // The other edition is given as compact JSON so that one string comparison covers its whole
    // object. Qt writes the keys of an object sorted, which puts "edition" before "valid".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("otherEdition");   // JSON, "null" for none
    QTest::newRow("Vs. both ways") << QStringList{"read", "--json", "%!?0%YY7"} << "%!?D%YY7"
                                   << QStringList{"%!?Q%YY7"} << "null";
    QTest::newRow("Morrowick both ways") << QStringList{"read", "--json", "--edition", "morrowick", "2EA1NO87"}
                                         << "2EA1ND87" << QStringList{"2EA1NQ87"} << "null";
    QTest::newRow("beyond both ways") << QStringList{"read", "--json", "%2?0NX3%"} << "%2?DNX3%"
                                      << QStringList{"%2?QNX3%"} << "null";
    QTest::newRow("the other edition") << QStringList{"read", "--json", "AD4JTBIS"} << "AD4JTB1S" << QStringList{}
                                       << "{\"edition\":\"morrowick\",\"valid\":[\"puzzle\"]}";
}

void tst_svpasscli::readJsonOtherReadings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QFETCH(QStringList, others);
    QFETCH(QString, otherEdition);
    const CliRun run = runCli(arguments);
    const QList<QJsonObject> lines = jsonLines(run.out);
    QCOMPARE(lines.size(), 1);
    const QJsonObject reading = lines.front();
    QCOMPARE(reading.value("text").toString(), text);
    QStringList found;
    for (const QJsonValue &value : reading.value("other_readings").toArray()) {
        const QJsonObject other = value.toObject();
        // A further reading has the keys of a reading except "input", "other_readings" and
        // "other_edition", which belong to the entry as a whole.
        QCOMPARE(keysOf(other), sorted({"text", "edition", "changes", "modes"}));
        QCOMPARE(keysOf(other.value("modes").toObject()), keysOf(reading.value("modes").toObject()));
        // The other reading changes the same characters of the input, only to something else, so
        // the number of changes has to match.
        QCOMPARE(other.value("changes").toArray().size(), reading.value("changes").toArray().size());
        found << other.value("text").toString();
    }
    QCOMPARE(found, others);
    // A key that is absent gives an undefined value, and the comparison below would print "null"
    // for it too. The last check tells the two apart: the key must be there, holding an object or
    // null.
    const QJsonValue edition = reading.value("other_edition");
    QCOMPARE(edition.isObject() ? QString::fromUtf8(QJsonDocument(edition.toObject()).toJson(QJsonDocument::Compact))
                                : QStringLiteral("null"),
             otherEdition);
    QVERIFY(edition.isObject() || edition.isNull());
}

// A text that is not a password: the passwords in it, in the text's
// block and in JSON under "found" (there only when some are).
void tst_svpasscli::readFindsPasswordsInText_data()
{
    // An expected entry joins the found piece of the text and the password it reads as with an =,
    // so one string carries both. None of the pieces contains an = itself.
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");   // "input=text" each
    QTest::newRow("Skelvane, in a sentence") << "skelvane" << "FP?DTB!S is my password for 3-7"
                                             << QStringList{"FP?DTB!S=FP?DTB!S"};
    // The same password stands in the sentence twice, once with a hyphen and once with a space. It
    // is listed once, with the first spelling as its input and without the comma and quotes around
    // it.
    QTest::newRow("Skelvane, split and in quotes") << "skelvane" << "Try \"fp?d-tb!s,\" or FP?D TB!S."
                                                   << QStringList{"fp?d-tb!s=FP?DTB!S"};
    QTest::newRow("Morrowick") << "morrowick" << "mine: AD4J TBIS (3-7)" << QStringList{"AD4J TBIS=AD4JTBIS"};
    // One character differs from the password in the first row, so nothing valid is in the text
    // and nothing is listed. Near misses are not offered as finds.
    QTest::newRow("none valid") << "skelvane" << "FP?DTB!X is my password" << QStringList{};
    // A text that is itself a password is reported as the reading, not as a find inside itself.
    QTest::newRow("a bare password") << "skelvane" << "FP?DTB!S" << QStringList{};
}

void tst_svpasscli::readFindsPasswordsInText()
{
    QFETCH(QString, edition);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const CliRun json = runCli({"read", "--json", "--edition", edition, text});
    const QList<QJsonObject> lines = jsonLines(json.out);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.front().contains("found"), !found.isEmpty());
    QStringList actual;
    for (const QJsonValue &value : lines.front().value("found").toArray()) {
        const QJsonObject one = value.toObject();
        // A found entry is a reading with an input of its own, but without "other_edition".
        QCOMPARE(keysOf(one), sorted({"input", "text", "edition", "changes", "modes", "other_readings"}));
        QCOMPARE(one.value("edition").toString(), edition);
        actual << one.value("input").toString() + u'=' + one.value("text").toString();
    }
    QCOMPARE(actual, found);

    const CliRun plain = runCli({"read", "--edition", edition, text});
    const QString out = QString::fromUtf8(plain.out);
    // The phrase closes the line of a find, so counting it shows that no more passwords are
    // announced than expected; the loop then checks that each expected one is there, followed by
    // its indented details.
    QCOMPARE(out.count(QStringLiteral("in what you pasted.")), found.size());
    for (const QString &one : found) {
        const QString password = one.section(u'=', 1);
        QVERIFY2(out.contains(QStringLiteral("\n  Found ") + password + QStringLiteral(" in what you pasted.\n    ")),
                 qPrintable(out));
    }
    // What the text itself reads as is told as before; the exit status is
    // the text's own.
    QCOMPARE(plain.exitStatus, found.isEmpty() && text.size() == 8 ? 0 : 1);
}

// CSV: what the password holds, a column per field of each mode.
void tst_svpasscli::readCsvHolds_data()
{
    // The column names carry the mode as a prefix because all modes share one row: a password
    // valid as a puzzle fills the puzzle columns and leaves the Vs. ones empty.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    const QString valid = puzzlePassword({3, 7, 0, 12, 30, true});
    QTest::newRow("Puzzle stage") << valid << "puzzle_stage" << "3-7";
    QTest::newRow("Puzzle minutes") << valid << "puzzle_minutes" << "12";
    QTest::newRow("Puzzle extra") << valid << "puzzle_extra" << "true";
    QTest::newRow("an invalid mode is empty") << valid << "vs_stage" << "";
    // A password beyond the window still has its content written, here 15 hours, although its
    // status is not valid.
    QTest::newRow("beyond the window: the hours") << "FP5529CK" << "puzzle_hours" << "15";
    const QString vs = vsPassword(vsProgress(9, 1, svmodel::coStageSync, 2, {}, 3));
    QTest::newRow("Vs. stage") << vs << "vs_stage" << "Tellimor";
    QTest::newRow("Vs. use") << vs << "vs_use" << "Brannock";
    QTest::newRow("Vs. continues") << vs << "vs_continues" << "3";
    const QString clear = clearPassword({svmodel::ctCustom, 3, 5, false, 1200});
    QTest::newRow("Stage Clear stage") << clear << "stage_clear_stage" << "3-5";
    QTest::newRow("Stage Clear score") << clear << "stage_clear_score" << "1200";
}

void tst_svpasscli::readCsvHolds()
{
    QFETCH(QString, password);
    QFETCH(QString, column);
    QFETCH(QString, value);
    const CliRun run = runCli({"read", "--csv", password});
    const QList<QStringList> rows = csvRecords(QString::fromUtf8(run.out));
    QCOMPARE(rows.size(), 2);
    // Columns are looked up by name, so adding one does not break these rows. The size check
    // further down comes before the value is taken, as the same index is used in the second
    // record.
    const qsizetype at = rows[0].indexOf(column);
    QVERIFY(at >= 0);
    QCOMPARE(rows[1].size(), rows[0].size());
    QCOMPARE(rows[1][at], value);
}

// A long line is kept in its start, ending where a character ends, and
// the rest counted as the reader counts characters, however the input
// comes in pieces.
void tst_svpasscli::lineReaderKeepsTheStart_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("piece");   // bytes a read gives at most
    // The bytes come from a generator with a fixed seed, so a failing run can be repeated. Line
    // feeds are turned into spaces afterwards, because the data has to stay a single line; other
    // bytes, invalid UTF-8 among them, stay in.
    QByteArray random(70000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    random.replace('\n', ' ');
    QTest::newRow("short") << QByteArray("FP5D29C!") << 3;
    QTest::newRow("as long as is read") << QByteArray(4096, 'A') << 1000;
    QTest::newRow("as long as is read, and a carriage return") << QByteArray(4096, 'A') + '\r' << 5000;
    QTest::newRow("one byte more") << QByteArray(4097, 'A') << 4097;
    // 4096 is 3 * 1365 + 1, so the limit falls one byte into a character, and the kept part has to
    // end at a whole one. Pieces of 7 bytes split characters between reads as well.
    QTest::newRow("three-byte characters across the cut") << QByteArray("\xE2\x82\xAC").repeated(3000) << 7;
    // Here the limit falls exactly between two characters, as 4096 is 4 * 1024, while pieces of 5
    // bytes cut through them.
    QTest::newRow("four-byte characters") << QByteArray("\xF0\x9F\x98\x80").repeated(3000) << 5;
    QTest::newRow("random bytes in small pieces") << random << 3;
    QTest::newRow("random bytes in large pieces") << random << 65536;
    QTest::newRow("a long line with a carriage return") << QByteArray(10000, 'B') + '\r' << 4096;
    // The first piece ends just past the cut; the next one is only counted.
    QTest::newRow("cut inside a character, then a short piece")
        << QByteArray(4094, 'A') + "\xF0\x9F\x98\x80XYZ\r" << 4100;
}

void tst_svpasscli::lineReaderKeepsTheStart()
{
    QFETCH(QByteArray, line);
    QFETCH(int, piece);
    // After the long line come an empty line and a short one without a line feed. This shows that
    // the reader finds its place again after dropping the rest, skips the blank line and returns a
    // last line that is not ended.
    const std::string input = line.toStdString() + "\n\nFP5D29C!";
    // The callback plays the part of a read call: it gives at most one piece, less near the end,
    // and 0 when the input is used up. The offset lives in the lambda and moves with each call,
    // hence mutable.
    svcli::LineReader reader([&input, piece, offset = std::size_t(0)](char *data, std::size_t size) mutable {
        const std::size_t count = std::min({size, std::size_t(piece), input.size() - offset});
        std::memcpy(data, input.data() + offset, count);
        offset += count;
        return long(count);
    });
    // What the reader should have seen as the line: one carriage return at the very end is not
    // part of it.
    std::string whole = line.toStdString();
    if (!whole.empty() && whole.back() == '\r')
        whole.pop_back();
    std::string kept;
    QVERIFY(reader.next(kept));
    // The reader may keep one byte more than the limit, so that a line that is too long can be
    // recognised by the size of what was kept.
    QVERIFY(kept.size() <= svreader::kLongestInput + 1);
    QVERIFY(whole.compare(0, kept.size(), kept) == 0);
    // Kept and dropped together must give the number of characters of the whole line, counted in
    // the same way. This fails if a character at the cut is counted twice or not at all, or if the
    // split into pieces changes the count.
    QCOMPARE(svtext::characterCount(kept) + reader.charactersDropped(), svtext::characterCount(whole));
    // Whether a line was too long must be visible from outside by one of two signs, something
    // dropped or a kept part above the limit. For 4097 bytes either sign will do; for 4096 neither
    // may show.
    QCOMPARE(reader.charactersDropped() > 0 || kept.size() > svreader::kLongestInput,
             whole.size() > svreader::kLongestInput);
    // The next call must replace the kept text and start the count of dropped characters at zero
    // again, or the short line would inherit the state of the long one.
    QVERIFY(reader.next(kept));
    QCOMPARE(kept, std::string("FP5D29C!"));
    QCOMPARE(reader.charactersDropped(), 0L);
    QVERIFY(!reader.next(kept));
}

void tst_svpasscli::madeJsonShape_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QJsonObject>("filling");

    QTest::newRow("puzzle") << QStringList{"puzzle", "--stage", "3-7", "--time", "0:01:02"} << "puzzle"
                            << QJsonObject{{"stage", "3-7"}, {"hours", 0}, {"minutes", 1}, {"seconds", 2},
                                           {"extra", false}};
    // The freed characters are given as Brannock, Quellan and come back as Quellan, Brannock: the
    // output uses the fixed order of the characters, not that of the command line.
    QTest::newRow("vs") << QStringList{"vs", "--stage", "Tellimor", "--difficulty", "normal", "--continues", "3",
                                       "--option", "custom", "--freed", "Brannock,Quellan", "--use", "Brannock"}
                        << "vs"
                        << QJsonObject{{"stage", "Tellimor"}, {"difficulty", "normal"}, {"continues", 3},
                                       {"best_ending", false}, {"option", "custom"},
                                       {"freed", QJsonArray{"Quellan", "Brannock"}}, {"use", "Brannock"}};
    // A filling that was made has true or false for "special_cleared", since it tells what was
    // asked for. The null in readJsonShape() belongs to reading, where the password may not hold
    // the answer.
    QTest::newRow("clear special") << QStringList{"clear", "--special", "--score", "12345"} << "stage_clear"
                                   << QJsonObject{{"stage", "special"}, {"special_cleared", false}, {"score", 12345}};
    QTest::newRow("clear stage") << QStringList{"clear", "--stage", "5-2", "--special-cleared"} << "stage_clear"
                                 << QJsonObject{{"stage", "5-2"}, {"special_cleared", true}, {"score", 0}};
}

void tst_svpasscli::madeJsonShape()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mode);
    QFETCH(QJsonObject, filling);
    // The plain run has to come first: appending --json in the next line changes the list itself.
    // Its output is the password that the JSON has to repeat.
    const CliRun plain = runCli(arguments);
    const CliRun run = runCli(arguments << QStringLiteral("--json"));
    QCOMPARE(run.exitStatus, 0);
    const QList<QJsonObject> lines = jsonLines(run.out);
    QCOMPARE(lines.size(), 1);
    const QJsonObject made = lines[0];
    QCOMPARE(keysOf(made), sorted({"password", "edition", "mode", "fillings"}));
    QCOMPARE(made.value(QLatin1String("password")).toString() + QLatin1Char('\n'), QString::fromUtf8(plain.out));
    QCOMPARE(made.value(QLatin1String("edition")).toString(), QStringLiteral("skelvane"));
    QCOMPARE(made.value(QLatin1String("mode")).toString(), mode);
    // The comparison is with an array of one element, so a second filling for the same password
    // would fail as well.
    QCOMPARE(made.value(QLatin1String("fillings")).toArray(), QJsonArray{filling});
}

void tst_svpasscli::madeCsvShape_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("rows");
    // The table gives one row for each of the 60 stages. The other commands here give a single
    // row, and the columns follow the mode.
    QTest::newRow("puzzle table") << QStringList{"puzzle", "--stage", "all", "--edition", "morrowick"}
                                  << QStringList{"password", "edition", "stage", "hours", "minutes", "seconds", "extra"}
                                  << 60;
    // Cobrin has index 7, so stage sync frees the first seven characters, all but Ombrel. The
    // check of the freed field in the test relies on this row.
    QTest::newRow("vs") << QStringList{"vs", "--stage", "Cobrin", "--difficulty", "hard", "--use", "vash tor"}
                        << QStringList{"password", "edition", "stage", "difficulty", "continues", "best_ending",
                                       "option", "freed", "use"}
                        << 1;
    QTest::newRow("clear") << QStringList{"clear", "--final"}
                           << QStringList{"password", "edition", "stage", "special_cleared", "score"} << 1;
}

void tst_svpasscli::madeCsvShape()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, header);
    QFETCH(int, rows);
    const CliRun run = runCli(arguments << QStringLiteral("--csv"));
    QCOMPARE(run.exitStatus, 0);
    const QList<QStringList> records = csvRecords(QString::fromUtf8(run.out));
    QCOMPARE(records.size(), rows + 1);
    QCOMPARE(records[0], header);
    // The header is among the records here, and the freed list with its commas must count as one
    // field, or its record would be longer than the header.
    for (const QStringList &record : records)
        QCOMPARE(record.size(), header.size());
    // These values belong to the one Vs. row of the table. A second row with a freed column but
    // another stage or character would need its own expectation.
    if (header.contains(QStringLiteral("freed"))) {
        // Freed characters as the list spells them, in one quoted field.
        QCOMPARE(records[1][7], QStringLiteral("Quellan,Brannock,Fenwick,Dornel,Pibbet,Grusk,Vashtor"));
        QCOMPARE(records[1][8], QStringLiteral("Vash Tor"));
    }
}

// Values of 10000 characters go to several parsers: passwords, a stage, a score, a list and the
// command itself. What matters is that each ends with its ordinary status, 1 for an invalid
// password and 2 for a usage error.
void tst_svpasscli::hugeArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    const QString huge(10000, QLatin1Char('7'));
    QTest::newRow("read") << QStringList{"read", huge} << 1;
    QTest::newRow("read json") << QStringList{"read", "--json", QString(10000, QChar(0x00E9))} << 1;
    QTest::newRow("stage") << QStringList{"puzzle", "--stage", huge} << 2;
    QTest::newRow("score") << QStringList{"clear", "--final", "--score", huge} << 2;
    // Nothing but commas is a list of empty names, which are skipped, so this is the custom option
    // with nobody freed and succeeds.
    QTest::newRow("freed") << QStringList{"vs", "--stage", "Tamsel", "--difficulty", "easy", "--option", "custom",
                                          "--freed", QString(10000, QLatin1Char(','))}
                           << 0;
    QTest::newRow("command") << QStringList{huge} << 2;
}

void tst_svpasscli::hugeArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitStatus, exitStatus);
    // A usage error shows the start of the value, not all of it.
    if (exitStatus == 2)
        QVERIFY2(run.err.size() < 400, run.err.constData());
    else
        QVERIFY(!run.out.isEmpty());
}

void tst_svpasscli::closedOutputEndsQuietly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("needsInput");
    // The puzzle table writes without reading, so its standard input is /dev/null; the two read
    // commands get the file of 5000 passwords.
    QTest::newRow("puzzle table") << QStringLiteral("puzzle --stage all") << false;
    QTest::newRow("read, text") << QStringLiteral("read -") << true;
    QTest::newRow("read, json") << QStringLiteral("read --json -") << true;
}

void tst_svpasscli::closedOutputEndsQuietly()
{
    QFETCH(QString, command);
    QFETCH(bool, needsInput);
    // More output than a pipe holds, so the program writes after head is gone.
    QTemporaryFile input;
    QVERIFY(input.open());
    const QByteArray line = puzzlePassword({1, 1, 0, 0, 0, false}).toUtf8() + '\n';
    for (int i = 0; i < 5000; ++i)
        input.write(line);
    // Closing writes out what is still buffered, so the shell finds the whole file. The file
    // itself stays until the object goes out of scope, after the shell has ended.
    input.close();

    // bash takes the arguments after the script as $0 and $1, here the program and its input file,
    // so paths need no quoting in the script text. head leaves after one line and closes the pipe.
    // PIPESTATUS is a feature of bash and gives the status of the program, where $? would be that
    // of head.
    const QString script = QStringLiteral("\"$0\" %1 <\"$1\" | head -1 >/dev/null; echo \"${PIPESTATUS[0]}\"")
                               .arg(command);
    QProcess shell;
    shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral(SVPASS_CLI),
                                         needsInput ? input.fileName() : QStringLiteral("/dev/null")});
    QVERIFY(shell.waitForFinished(60000));
    // Standard error of the program and of the shell both arrive here, so a complaint about the
    // broken pipe from either would show.
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    // Not killed by SIGPIPE (141), no message: the status of a normal end.
    QCOMPARE(shell.readAllStandardOutput().trimmed(), QByteArray("0"));
}

// Writing to /dev/full fails on Linux with "no space left", a way to get a write error at will.
// The password was made, but since it could not be delivered the status is 2, and the message has
// no hint about --help because the usage was right.
void tst_svpasscli::unwritableOutputIsReported()
{
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(SVPASS_CLI), {QStringLiteral("puzzle"), QStringLiteral("--stage"), QStringLiteral("1-1")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardError(), QByteArray("svpass-cli: cannot write the output: No space left on device\n"));
}

// A directory can be opened as standard input, but reading from it fails on Linux. The program
// must report that error with status 2 instead of taking it for the end of the input, which would
// look like a run with no passwords.
void tst_svpasscli::unreadableInputIsReported()
{
    QProcess process;
    process.setStandardInputFile(QStringLiteral("/"));
    process.start(QStringLiteral(SVPASS_CLI), {QStringLiteral("read"), QStringLiteral("-")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardError(), QByteArray("svpass-cli read: cannot read standard input: Is a directory\n"));
}

void tst_svpasscli::runsAsAFunction()
{
    // What a fuzz target calls: the program's work without its process.
    const svcli::CapturedRun usage = svcli::runCaptured({QStringLiteral("svpass-cli"), QStringLiteral("vs")});
    QCOMPARE(usage.exitStatus, 2);
    QVERIFY(usage.out.empty());
    QVERIFY(usage.err.find("--difficulty is needed") != std::string::npos);

    // The second argument stands in for standard input. Its first line is a byte that is not
    // UTF-8, which is read as an invalid password and sets the status to 1; the blank line is
    // skipped. A header and two records make the three line feeds counted below.
    const svcli::CapturedRun read =
        svcli::runCaptured({QStringLiteral("svpass-cli"), QStringLiteral("read"), QStringLiteral("--csv"),
                            QStringLiteral("-")},
                           std::string_view("\xff\n\nFP5D29C!\n"));
    QCOMPARE(read.exitStatus, 1);
    QCOMPARE(std::count(read.out.begin(), read.out.end(), '\n'), 3);
    QVERIFY(std::holds_alternative<svcli::ReadRequest>(
        svcli::parseArguments({QStringLiteral("svpass-cli"), QStringLiteral("read"), QStringLiteral("x")})));
}

// Guards the layout of the program's help: a command with a longer name, or a new row typed with a
// different gap, would put its description in another column.
void tst_svpasscli::topHelpColumnsLineUp()
{
    const CliRun run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.exitStatus, 0);
    // Every row of the command and option lists: its description starts in
    // one column, after at least two spaces.
    QSet<qsizetype> columns;
    int rows = 0;
    // A row is two spaces, a name, at least two more spaces and a description. The name is matched
    // as briefly as possible, so it ends at the first wide gap and may hold single spaces; the
    // second form is for a long option that is indented further. Other lines of the help do not
    // match and are passed over.
    static const QRegularExpression row(QStringLiteral("^  (\\S.*?|\\s+--\\S+)  +(\\S.*)$"));
    for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        columns << match.capturedStart(2);
        ++rows;
    }
    // Without the count the test would pass on rows that the expression fails to match at all. A
    // new command or option in the list has to be added to this number.
    QCOMPARE(rows, 7);   // five commands, --help and --version
    QCOMPARE(columns.size(), 1);
}

// Provides main() with a core application and no window system, so the tests run without a
// display. The generated file included after it holds the meta-object code for the class, which is
// needed here because Q_OBJECT stands in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_svpasscli)
#include "tst_svpasscli.moc"
