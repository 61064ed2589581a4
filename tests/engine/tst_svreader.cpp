// SPDX-License-Identifier: MIT
// The password reader: hand-worked passwords of every status, problem kind
// and ambiguity, the corrections, and forgiving entry.

#include "engine/svreader.h"
#include "engine/svwords.h"

#include <QtTest>

using namespace svmodel;
using namespace svreader;
using svmodel::Edition::Morrowick;
using svmodel::Edition::Skelvane;

// This lets QVariant carry a StageClearProgress, which Qt Test needs to hold the filling lists of
// stageClearFillings_data(). The macro specialises a Qt template, so it stands at global scope and
// spells the type with its namespace.
Q_DECLARE_METATYPE(svmodel::StageClearProgress)

namespace {

QString statusName(ReadStatus status)
{
    // The key is taken by pointer and length, so nothing here depends on a terminating zero after
    // its last character.
    return QString::fromLatin1(statusKey(status).data(), qsizetype(statusKey(status).size()));
}

// Joins the three statuses in the fixed order Puzzle, Vs., Stage Clear with single spaces. The
// expected strings in the data rows have this form, so a change of order or separator has to be
// made in them too.
QString statuses(const Reading &r)
{
    return statusName(r.puzzle.status) + ' ' + statusName(r.vs.status) + ' ' + statusName(r.stageClear.status);
}

template <class Mode>
const Problem *findProblem(const Mode &mode, ProblemKind kind)
{
    for (const Problem &problem : mode.problems)
        if (problem.kind == kind)
            return &problem;
    return nullptr;
}

// The problems that hold for a mode: the characters' own, then the mode's.
std::vector<Problem> problemsOf(const Reading &r, const QString &mode)
{
    // Starts from a copy of the reading's problems and appends the mode's own, so a search from
    // the front meets the characters' problems first. The Reading itself stays unchanged.
    std::vector<Problem> problems = r.problems;
    // Any mode name other than "puzzle" and "vs" selects Stage Clear, so a data row has to spell
    // those two exactly.
    const std::vector<Problem> &own =
        mode == "puzzle" ? r.puzzle.problems : mode == "vs" ? r.vs.problems : r.stageClear.problems;
    problems.insert(problems.end(), own.begin(), own.end());
    return problems;
}

// Writes the look-alike changes as "position:from>to", joined by spaces. The position counts from
// 0 in the cleaned text, not in what was typed: "fpcd 29c0" gives "7:0>Q", although the 0 was
// typed at index 8. The "from" character is shown after case folding, so a typed "o" appears as
// "O".
QString changesOf(const Reading &r)
{
    QStringList parts;
    for (const Change &c : r.changes)
        parts << QStringLiteral("%1:%2>%3").arg(QString::number(c.position), QString::fromStdString(c.from),
                                                 QString::fromStdString(c.to));
    return parts.join(' ');
}

// QCOMPARE wants the same type on both sides, and the data columns hold QList<int>, so the
// engine's vectors are converted before a comparison. Order and duplicates are kept.
QList<int> qlist(const std::vector<int> &values)
{
    return QList<int>(values.begin(), values.end());
}

} // namespace

// Qt Test runs the private slots. One whose name ends in _data fills a table for the slot of the
// same name without that ending, which then runs once for each row. The column names and types
// given to addColumn have to match the QFETCH lines exactly. Every test makes its own readings
// from literal input, so the tests share no state and can run alone or in any order.
class tst_svreader : public QObject {
    Q_OBJECT

private slots:
    // Each status, and a password of two modes at once.
    void statusOfEachMode_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        // Passwords travel as bytes, since later tables hold malformed UTF-8. A bare string
        // literal streamed into a row becomes a QString, so byte columns need the explicit
        // QByteArray.
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("expected");   // Puzzle, Vs., Stage Clear

        QTest::newRow("Skelvane Puzzle 1-1 0:00:00")
            << Skelvane << QByteArray("FP5D29C!") << "valid invalid invalid";
        // One password can fare differently in each mode: here Puzzle is valid, while Stage Clear
        // decodes to a stage 0-0 that the window cannot make. Vs. is "unavailable" for Morrowick
        // whatever the characters are.
        QTest::newRow("Morrowick all-zero words: Puzzle 1-1, Stage Clear 0-0")
            << Morrowick << QByteArray("N7DJ29CI") << "valid unavailable beyond_window";
        QTest::newRow("Morrowick valid in two modes")
            << Morrowick << QByteArray("N9DZ999K") << "valid unavailable valid";
        QTest::newRow("Skelvane Puzzle minutes 63")
            << Skelvane << QByteArray("FPSJ82C!") << "beyond_window invalid invalid";
        QTest::newRow("Vs. Tamsel, Easy, Tobbin")
            << Skelvane << QByteArray("SPDJN9C!") << "invalid valid invalid";
        QTest::newRow("Vs. Zintar at Easy")
            << Skelvane << QByteArray("S4DJN%9!") << "invalid beyond_window invalid";
        QTest::newRow("Vs. character code 7")
            << Skelvane << QByteArray("S!DJ&9C!") << "invalid beyond_window invalid";
        // 105536 is 65536 + 40000, so it takes 17 bits, and it lies above the window's highest
        // score of 99999. The password's check still holds, which makes it beyond_window and not
        // invalid.
        QTest::newRow("Stage Clear score 105536")
            << Skelvane << QByteArray("XBDZ?B1!") << "invalid invalid beyond_window";
        QTest::newRow("Stage Clear 2-3 with the special flag")
            << Skelvane << QByteArray("NJNZD924") << "invalid invalid beyond_window";
        // The same eight characters are read as Skelvane in stageClearFillings_data(), where they
        // also give a valid 2-3.
        QTest::newRow("Stage Clear 2-3, either edition")
            << Morrowick << QByteArray("N5JZD924") << "invalid unavailable valid";
    }

    void statusOfEachMode()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, password);
        QFETCH(QString, expected);
        const Reading r = read(password.toStdString(), edition);
        QCOMPARE(statuses(r), expected);
        // These passwords are already in clean form, so the text has to come back exactly as
        // given.
        QCOMPARE(r.text, std::optional(password.toStdString()));
        // The expected string is split first because "invalid" contains "valid". A plain substring
        // search would find "valid" even in "invalid invalid invalid", while the list compares
        // whole words.
        QCOMPARE(r.anyValid(), expected.split(' ').contains("valid"));
    }

    // Every problem kind, with its positions and the field where there is one.
    void problems_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("mode");
        // The kind is held as an int, which Qt Test can store and print without registering the
        // enum. The lambda in problems() then compares it with the enum value.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");

        // Missing characters have no place to point at, so a short password gives an empty
        // position list. One that is too long lists the surplus: with 10 characters these are
        // indexes 8 and 9.
        QTest::newRow("too short") << Skelvane << QByteArray("N7DJ29C") << "puzzle" << int(pkLength)
                                   << QList<int>{} << "" << "The password has 7 characters; it needs 8.";
        QTest::newRow("too long: the extra characters")
            << Morrowick << QByteArray("N7DJ29CI12") << "stage_clear" << int(pkLength) << QList<int>{8, 9}
            << "" << "The password has 10 characters; it needs 8.";
        // Spaces and dashes are dropped before counting, so nothing is left of " - ". The kind is
        // still pkLength, but the sentence differs from the one that gives a count.
        QTest::newRow("nothing at all") << Skelvane << QByteArray(" - ") << "vs" << int(pkLength)
                                        << QList<int>{} << "" << "There is no password to read.";
        // Positions count from 0 and sentences from 1, so index 7 is told as "Character 8".
        QTest::newRow("the other edition's character")
            << Skelvane << QByteArray("N7DJ29CA") << "puzzle" << int(pkCharacter) << QList<int>{7} << ""
            << "Character 8, \"A\", is a Morrowick character; Skelvane passwords never use it.";
        QTest::newRow("Skelvane's sign in Morrowick")
            << Morrowick << QByteArray("N7DJ29C!") << "puzzle" << int(pkCharacter) << QList<int>{7} << ""
            << "Character 8, \"!\", is a Skelvane character; Morrowick passwords never use it.";
        // The 0 could stand for D or Q, but neither makes a password that passes, so it stays in
        // the text and is reported as a foreign character.
        QTest::newRow("a look-alike no reading settles")
            << Skelvane << QByteArray("X7G0NJM%") << "stage_clear" << int(pkCharacter) << QList<int>{3} << ""
            << "Character 4, \"0\", is never used in Skelvane passwords; it is usually a misread \"D\" or \"Q\".";
        QTest::newRow("never used at all")
            << Morrowick << QByteArray("N7DJ29CW") << "puzzle" << int(pkCharacter) << QList<int>{7} << ""
            << "Character 8, \"W\", is never used in Morrowick passwords.";
        // A control character has nothing to show between quotes, so the sentence names it by its
        // code point.
        QTest::newRow("a control character") << Skelvane << QByteArray("N7DJ29C\x07") << "puzzle"
                                             << int(pkCharacter) << QList<int>{7} << ""
                                             << "Character 8, U+0007, is never used in Skelvane passwords.";
        QTest::newRow("Vs. bits that are always zero")
            << Skelvane << QByteArray("SP!JN9C!") << "vs" << int(pkZeroBits) << QList<int>{2} << ""
            << "Bits that are always zero in a Vs. password are set (in character 3).";
        // Only the last character differs from the valid SPDJN9C!, yet all eight positions are
        // listed: a failed check tells that something is wrong, not where.
        QTest::newRow("Vs. check") << Skelvane << QByteArray("SPDJN9CB") << "vs" << int(pkCheck)
                                   << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << ""
                                   << "The check does not match: the password holds 735, its progress needs 760.";
        QTest::newRow("Skelvane Puzzle check")
            << Skelvane << QByteArray("N7DJ29C!") << "puzzle" << int(pkCheck) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
            << "" << "The check does not match: the password holds 0, its progress needs 65535.";
        // The Morrowick Puzzle check compares two copies of the progress. This same password is a
        // valid Stage Clear one with score 12345 in stageClearFillings_data(), so failing in one
        // mode says nothing about the others.
        QTest::newRow("Morrowick Puzzle copy")
            << Morrowick << QByteArray("X6XINJME") << "puzzle" << int(pkCheck) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
            << "" << "The check does not match: the second copy of the progress reads 2131, the first 12345.";
        // Position 5 is the one index left out. The check takes no account of the score's high
        // bits, so a change there cannot explain the mismatch.
        QTest::newRow("Stage Clear check: the score's high bits take no part")
            << Skelvane << QByteArray("SPDJN9C!") << "stage_clear" << int(pkCheck) << QList<int>{0, 1, 2, 3, 4, 6, 7}
            << "" << "The check does not match: the password holds 1470, its progress needs 1.";
        // A range problem points only at the characters that hold the field, here index 3, and
        // names the field by its key. The check matches, so the value 15 was really encoded.
        QTest::newRow("range: hours") << Skelvane << QByteArray("FP5529CK") << "puzzle" << int(pkRange)
                                      << QList<int>{3} << "hours" << "Hours is 15; the window offers 0 to 9.";
        QTest::newRow("range: minutes") << Skelvane << QByteArray("FPSJ82C!") << "puzzle" << int(pkRange)
                                        << QList<int>{4, 5} << "minutes"
                                        << "Minutes is 63; the window offers 0 to 59.";
        // The range can depend on a second field. Zintar is a stage the window offers, but only
        // from Normal on, so it is the pairing with Easy that is out of range.
        QTest::newRow("range: Vs. stage") << Skelvane << QByteArray("S4DJN%9!") << "vs" << int(pkRange)
                                          << QList<int>{5, 6} << "stage"
                                          << "Stage is \"Zintar\"; the window offers it from Normal on, and the difficulty is Easy.";
        QTest::newRow("range: Vs. character")
            << Skelvane << QByteArray("S!DJ&9C!") << "vs" << int(pkRange) << QList<int>{4, 5} << "character"
            << "Character in use is code 7 of bank 0; the window offers Tobbin and the eight freeable characters.";
        QTest::newRow("range: score") << Skelvane << QByteArray("XBDZ?B1!") << "stage_clear" << int(pkRange)
                                      << QList<int>{4, 5, 6, 7} << "score"
                                      << "Score is 105536; the window offers 0 to 99999.";
        QTest::newRow("range: special stage cleared below stage 4")
            << Skelvane << QByteArray("NJNZD924") << "stage_clear" << int(pkRange) << QList<int>{2, 3}
            << "special_cleared"
            << "Special stage cleared is set for stage 2-3; the window offers it from stage 4 on.";
        // The round has to be one less than the first stage number, so 2-3 goes with round 1.
        // Stage 0-0 with round 0 breaks that rule and is not the special or final stage either.
        // Stage, round and flag are judged together, and the problem covers all the positions that
        // hold them.
        QTest::newRow("range: a stage no choice makes")
            << Morrowick << QByteArray("N7DJ29CI") << "stage_clear" << int(pkRange) << QList<int>{2, 3, 4} << "stage"
            << "Stage is 0-0 with round 0 and the special flag clear; the window offers stages 1-1 to 6-5 with the "
               "round one less than the first number, the special stage and the final stage.";
    }

    void problems()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, password);
        QFETCH(QString, mode);
        QFETCH(int, kind);
        QFETCH(QList<int>, positions);
        QFETCH(QString, field);
        QFETCH(QString, message);
        const Reading r = read(password.toStdString(), edition);
        const std::vector<Problem> found = problemsOf(r, mode);
        // Takes the first problem of the wanted kind. Others may stand beside it, since a row
        // names only the one it is about and does not claim that the list is complete.
        const auto problem = std::find_if(found.begin(), found.end(),
                                          [kind](const Problem &p) { return p.kind == kind; });
        // QVERIFY leaves the function when it fails, so the iterator is not dereferenced at the
        // end of the list.
        QVERIFY(problem != found.end());
        QCOMPARE(qlist(problem->positions), positions);
        QCOMPARE(QString::fromStdString(problem->field), field);
        // The sentence is built from the Problem alone, so this also shows that the reader stored
        // the numbers and names the wording needs.
        QCOMPARE(QString::fromStdString(svwords::problemSentence(*problem)), message);
    }

    void valid_modes_have_no_problems()
    {
        const Reading r = read("FP5D29C!", Skelvane);
        QVERIFY(r.puzzle.problems.empty());
        QVERIFY(r.puzzle.corrections.empty());
        // FP5D29C! stands for stage 1-1 at 0:00:00, and default-constructed inputs mean the same,
        // so the defaults of PuzzleInputs are part of what is tested here.
        QCOMPARE(r.puzzle.fields, std::optional(PuzzleInputs{}));
        // A mode that is invalid has no fields at all, while one beyond the window keeps them, as
        // the 63 minutes below show.
        QVERIFY(!r.vs.fields);
        QVERIFY(r.vs.fillings.empty());
        // Beyond the window: the raw fields, no window filling.
        const Reading beyond = read("FPSJ82C!", Skelvane);
        QVERIFY(beyond.puzzle.fillings.empty());
        // The number is wrapped in uint16_t because QCOMPARE does not accept two different integer
        // types.
        QCOMPARE(beyond.puzzle.fields->minutes, std::uint16_t(63));
        // Morrowick has no Vs. page: nothing to say about it.
        const Reading mw = read("N7DJ29CI", Morrowick);
        QVERIFY(mw.vs.problems.empty() && mw.vs.corrections.empty() && mw.vs.fillings.empty());
    }

    void puzzleFilling()
    {
        const Reading r = read("FPJG492S", Skelvane);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        QCOMPARE(r.puzzle.fillings, (std::vector<PuzzleProgress>{{3, 7, 1, 2, 3, false}}));
    }

    // The character option is not in the password. First the one to load:
    // Stage Sync where it fits, else Custom; the shortcuts after them.
    void vsFillings_data()
    {
        QTest::addColumn<QByteArray>("password");
        // The order of the options is part of the expectation: the first is the one to load, so a
        // list with the same members in another order fails.
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<int>("character");
        QTest::newRow("Tamsel, nothing freed, Tobbin: Stage Sync, Custom, None Freed")
            << QByteArray("SPDJN9C!") << QList<int>{coStageSync, coCustom, coNoneFreed} << 0;
        QTest::newRow("Tellimor, all freed: Stage Sync, Custom, All Freed")
            << QByteArray("SM?L%5JP") << QList<int>{coStageSync, coCustom, coAllFreed} << 2;
        QTest::newRow("Tamsel, all freed: Custom before All Freed")
            << QByteArray("SL?L52C!") << QList<int>{coCustom, coAllFreed} << 8;
        QTest::newRow("Tellimor, nothing freed: Custom before None Freed")
            << QByteArray("SHDJN%J!") << QList<int>{coCustom, coNoneFreed} << 0;
        // A character in use that is not among the freed ones matches neither shortcut nor Stage
        // Sync, which leaves Custom as the only option that can produce the password.
        QTest::newRow("Cobrin, Vash Tor in use but not freed: Custom only")
            << QByteArray("SXDJH2N!") << QList<int>{coCustom} << 7;
    }

    void vsFillings()
    {
        QFETCH(QByteArray, password);
        QFETCH(QList<int>, options);
        QFETCH(int, character);
        const Reading r = read(password.toStdString(), Skelvane);
        QCOMPARE(r.vs.status, rsValid);
        QList<int> found;
        // The fillings of one password may differ in the option only. All must share the character
        // and the freed set, which the password does hold. Calling front() is sound here because
        // the body runs only when the list has an element.
        for (const VsProgress &filling : r.vs.fillings) {
            found << filling.option;
            QCOMPARE(filling.character, std::optional(character));
            QCOMPARE(filling.freed, r.vs.fillings.front().freed);
        }
        QCOMPARE(found, options);
    }

    // The special stage is a custom 4-1 with the flag the edition's way; the
    // final stage does not carry "Special stage cleared".
    void stageClearFillings_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QList<StageClearProgress>>("fillings");
        // Two window settings write the same password, so both are listed, the custom one first.
        // The flag on the custom 4-1 differs by edition, unticked here and ticked in the Morrowick
        // row, while the special filling itself stays unticked in both.
        QTest::newRow("Skelvane special: custom 4-1 unticked")
            << Skelvane << QByteArray("X7G!NJM%")
            << QList<StageClearProgress>{{ctCustom, 4, 1, false, 12345}, {ctSpecial, 4, 1, false, 12345}};
        QTest::newRow("Morrowick special: custom 4-1 ticked")
            << Morrowick << QByteArray("X6XINJME")
            << QList<StageClearProgress>{{ctCustom, 4, 1, true, 12345}, {ctSpecial, 4, 1, false, 12345}};
        // The password is the same with the box ticked or not, so both states come back, unticked
        // first.
        QTest::newRow("Skelvane final: ticked or not")
            << Skelvane << QByteArray("26&1N9BJ")
            << QList<StageClearProgress>{{ctFinal, 6, 1, false, 500}, {ctFinal, 6, 1, true, 500}};
        QTest::newRow("Morrowick final: ticked or not")
            << Morrowick << QByteArray("26A1N9BJ")
            << QList<StageClearProgress>{{ctFinal, 6, 1, false, 500}, {ctFinal, 6, 1, true, 500}};
        QTest::newRow("custom 2-3: one filling")
            << Skelvane << QByteArray("N5JZD924") << QList<StageClearProgress>{{ctCustom, 2, 3, false, 777}};
    }

    void stageClearFillings()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, password);
        QFETCH(QList<StageClearProgress>, fillings);
        const Reading r = read(password.toStdString(), edition);
        QCOMPARE(r.stageClear.status, rsValid);
        // The vector is copied into a QList to match the column's type. The comparison covers
        // order and every member that the type's equality looks at.
        QCOMPARE(QList<StageClearProgress>(r.stageClear.fillings.begin(), r.stageClear.fillings.end()), fillings);
    }

    void corrections_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("mode");
        // The status is part of each entry because, for an invalid password, a correction may be
        // valid or only beyond_window.
        QTest::addColumn<QStringList>("corrections");   // text@position:status
        QTest::newRow("Vs. check: the changed character back")
            << Skelvane << QByteArray("SPDJN9CB") << "vs" << QStringList{"SPDJN9C!@7:valid"};
        QTest::newRow("Vs. zero bits") << Skelvane << QByteArray("SP!JN9C!") << "vs"
                                       << QStringList{"SPDJN9C!@2:valid"};
        // A foreign character has to go in any case, so a single change can only help at its own
        // position. Of the characters tried at index 3, M leads to a beyond_window password and !
        // to a valid one.
        QTest::newRow("one foreign character: only its position")
            << Skelvane << QByteArray("X7G0NJM%") << "stage_clear"
            << QStringList{"X7GMNJM%@3:beyond_window", "X7G!NJM%@3:valid"};
        // The two bytes C3 A9 form one character, so the password still has eight, and the
        // position is 3 as in the row above.
        QTest::newRow("a foreign character beyond ASCII")
            << Skelvane << QByteArray("X7G\xC3\xA9NJM%") << "stage_clear"
            << QStringList{"X7GMNJM%@3:beyond_window", "X7G!NJM%@3:valid"};
        // One change cannot replace both the 0 and the W, so no password one character away can be
        // read.
        QTest::newRow("two foreign characters: none")
            << Skelvane << QByteArray("X7G0NJMW") << "stage_clear" << QStringList{};
        QTest::newRow("wrong length: none") << Skelvane << QByteArray("SPDJN9C") << "vs" << QStringList{};
    }

    void corrections()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, password);
        QFETCH(QString, mode);
        QFETCH(QStringList, corrections);
        const Reading r = read(password.toStdString(), edition);
        const std::vector<Correction> &found = mode == "vs" ? r.vs.corrections : r.stageClear.corrections;
        QStringList shown;
        for (const Correction &c : found)
            shown << QStringLiteral("%1@%2:%3").arg(QString::fromStdString(c.text), QString::number(c.position),
                                                          statusName(c.status));
        QCOMPARE(shown, corrections);
        // Each correction reads as it says.
        for (const Correction &c : found) {
            const Reading again = read(c.text, edition);
            QCOMPARE(mode == "vs" ? again.vs.status : again.stageClear.status, c.status);
        }
    }

    // Every one-character change of a valid password that is still valid in
    // its mode is found, and nothing else.
    void correctionsAreComplete()
    {
        const std::string original = "SPDJN9C!";
        std::string damaged = original;
        // The valid SPDJN9C! becomes SPDJZ9C!, one step away from the original.
        damaged[4] = 'Z';
        const Reading r = read(damaged, Skelvane);
        QCOMPARE(r.vs.status, rsInvalid);
        // The 32 characters a Skelvane password may use. Over eight positions that is 256 trials,
        // less the 8 that would put back the character already there, so 248 are read.
        const std::string characters = "123456789BCDFGHJKLMNPQRSTXYZ&?!%";
        std::vector<std::string> expected;
        for (int p = 0; p < 8; ++p)
            for (const char c : characters) {
                std::string trial = damaged;
                if (trial[std::size_t(p)] == c)
                    continue;
                trial[std::size_t(p)] = c;
                // Only the status matters here, so the corrections are turned off for these
                // readings. Beyond_window counts as a hit because the reader lists such
                // corrections for an invalid password too.
                if (read(trial, Skelvane, {.corrections = false}).vs.status != rsInvalid)
                    expected.push_back(trial);
            }
        std::vector<std::string> found;
        for (const Correction &c : r.vs.corrections)
            found.push_back(c.text);
        // Both lists are sorted because the loops and the reader need not go in the same order. A
        // duplicate in either one still makes the comparison fail.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(found, expected);
        // Equal lists could both be empty. This makes sure the search really leads back to the
        // password that was damaged.
        QVERIFY(std::find(found.begin(), found.end(), original) != found.end());
    }

    void forgivingEntry_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("changes");
        QTest::newRow("lower case, a dash, O read as D")
            << Skelvane << QByteArray("fp5o-29c!") << "FP5D29C!" << "3:O>D";
        // The same look-alike can settle differently: the typed 0 becomes Q here because that
        // reading gives the password, although D is the other candidate.
        QTest::newRow("0 read as Q where Q is the password")
            << Skelvane << QByteArray("fpcd 29c0") << "FPCD29CQ" << "7:0>Q";
        // Rows like this one test the clean-up alone, so the text does not have to be a valid
        // password.
        QTest::newRow("I is 1 in Skelvane") << Skelvane << QByteArray("i2345678") << "12345678" << "0:I>1";
        QTest::newRow("I stays in Morrowick") << Morrowick << QByteArray("i2345678") << "I2345678" << "";
        QTest::newRow("V is U in Morrowick") << Morrowick << QByteArray("v2345678") << "U2345678" << "0:V>U";
        QTest::newRow("V stays in Skelvane") << Skelvane << QByteArray("v2345678") << "V2345678" << "";
        // Full-width letters, digits and signs become their plain forms and the wide space is
        // dropped. None of this counts as a look-alike change, so the list of changes stays empty.
        QTest::newRow("full-width forms") << Skelvane
                                          << QByteArray("\xEF\xBC\xA6\xEF\xBC\xB0\xEF\xBC\x95\xEF\xBD\x84"
                                                        "\xE3\x80\x80" "29c\xEF\xBC\x81")
                                          << "FP5D29C!" << "";
        QTest::newRow("en dash, em dash, hyphen, minus sign, no-break space")
            << Skelvane << QByteArray("FP\xE2\x80\x93" "5D\xE2\x80\x94" "2\xE2\x80\x90" "9\xE2\x88\x92" "C\xC2\xA0!")
            << "FP5D29C!" << "";
        QTest::newRow("tabs and new lines") << Skelvane << QByteArray("\tFP5D\r\n29C!\n") << "FP5D29C!" << "";
        // When no combination of D and Q gives a password, not one O is replaced. The text keeps
        // what was typed instead of a half-made guess.
        QTest::newRow("no reading settles: left as typed")
            << Skelvane << QByteArray("OOOOOOOO") << "OOOOOOOO" << "";
        QTest::newRow("invalid UTF-8 reads as U+FFFD")
            << Skelvane << QByteArray("FP\xFF" "D\xC3") << QString("FP\uFFFDD\uFFFD") << "";
        // Decoded loosely, C1 81 would give 65, the letter A. UTF-8 forbids this longer form, so
        // each of the two bytes becomes its own U+FFFD.
        QTest::newRow("an overlong form is not a letter")
            << Skelvane << QByteArray("\xC1\x81") << QString("\uFFFD\uFFFD") << "";
        QTest::newRow("a surrogate is not a character")
            << Skelvane << QByteArray("\xED\xA0\x80") << QString("\uFFFD\uFFFD\uFFFD") << "";
    }

    void forgivingEntry()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, text);
        QFETCH(QString, changes);
        const Reading r = read(typed.toStdString(), edition);
        QVERIFY(r.text);
        QCOMPARE(QString::fromStdString(*r.text), text);
        QCOMPARE(changesOf(r), changes);
        // There is one source position for each character kept. The length is taken in UCS-4
        // because QString::size() counts UTF-16 units, two for a character above U+FFFF.
        QCOMPARE(qsizetype(r.sourcePositions.size()), text.toUcs4().size());
    }

    void sourcePositions()
    {
        const Reading r = read("fp5o-29c!", Skelvane);
        // The dash at index 4 is dropped, so the fifth character kept comes from index 5. This
        // list is what leads from a position in the cleaned text back to what was typed.
        QCOMPARE(qlist(r.sourcePositions), (QList<int>{0, 1, 2, 3, 5, 6, 7, 8}));
        const Reading wide = read("\xEF\xBC\xA6 P5D29C!", Skelvane);   // counted in characters, not bytes
        QCOMPARE(qlist(wide.sourcePositions), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    }

    void nothingReadable_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("spaces and dashes") << QByteArray("  -\xE2\x80\x94 ");
    }

    void nothingReadable()
    {
        QFETCH(QByteArray, typed);
        const Reading r = read(typed.toStdString(), Morrowick);
        QVERIFY(!r.text);
        // Even with nothing to read, Vs. stays "unavailable" in Morrowick and does not turn
        // "invalid".
        QCOMPARE(statuses(r), QStringLiteral("invalid unavailable invalid"));
        QCOMPARE(r.problems.front().kind, pkLength);
    }

    // Look-alikes with more than one reading that fares as well: the first
    // as before, every other read in full beside it.
    void otherReadings_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("others");   // text: statuses
        QTest::addColumn<QString>("statuses");

        // D comes first and becomes the text, while Q, which is valid in the same mode, is told
        // beside it.
        QTest::newRow("0 as D or Q, both valid Vs.")
            << Skelvane << QByteArray("%!?0%YY7") << "%!?D%YY7" << QStringList{"%!?Q%YY7: invalid valid invalid"}
            << "invalid valid invalid";
        QTest::newRow("Morrowick: O as D or Q, both valid Stage Clear")
            << Morrowick << QByteArray("2EA1NO87") << "2EA1ND87"
            << QStringList{"2EA1NQ87: invalid unavailable valid"} << "invalid unavailable valid";
        QTest::newRow("two readings beyond the window")
            << Skelvane << QByteArray("%2?0NX3%") << "%2?DNX3%"
            << QStringList{"%2?QNX3%: invalid beyond_window invalid"} << "invalid beyond_window invalid";
        QTest::newRow("Morrowick: | valid in two modes as I, in one as 1: both told")
            << Morrowick << QByteArray("N2G8|EE3") << "N2G8IEE3"
            << QStringList{"N2G81EE3: valid unavailable invalid"} << "valid unavailable valid";
        QTest::newRow("one reading valid, the other only beyond: not told")
            << Morrowick << QByteArray("N7DJ29C|") << "N7DJ29CI" << QStringList{} << "valid unavailable beyond_window";
        QTest::newRow("no look-alike") << Skelvane << QByteArray("FP5D29C!") << "FP5D29C!" << QStringList{}
                                       << "valid invalid invalid";
    }

    void otherReadings()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, others);
        QFETCH(QString, statuses);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(QString::fromStdString(r.text.value_or("")), text);
        // The fetched variable hides the helper function of the same name, so the call needs the
        // leading colons.
        QCOMPARE(::statuses(r), statuses);
        QStringList found;
        for (const Reading &other : r.otherReadings) {
            found << QString::fromStdString(other.text.value_or("")) + ": " + ::statuses(other);
            // Each a reading of its own, the change that makes it noted.
            QCOMPARE(other.changes.size(), r.changes.size());
            // The other readings carry none of their own, which keeps the structure one level
            // deep.
            QVERIFY(other.otherReadings.empty());
        }
        QCOMPARE(found, others);
    }

    // A mode beyond the window lists the valid passwords one character away.
    void beyondWindowCorrections_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("correction");
        QTest::newRow("Puzzle, 15 hours") << QByteArray("FP5529CK") << "puzzle" << "FP5J29CK";
        // An empty correction means that no particular text is expected. The row then checks only
        // the mode's status and that whatever is listed is valid.
        QTest::newRow("Vs., a stage past the list") << QByteArray("%2?DNX3%") << "vs" << "";
    }

    void beyondWindowCorrections()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, mode);
        QFETCH(QString, correction);
        const Reading r = read(typed.toStdString(), Skelvane);
        const auto &corrections = mode == "puzzle" ? r.puzzle.corrections : r.vs.corrections;
        QCOMPARE(mode == "puzzle" ? r.puzzle.status : r.vs.status, rsBeyondWindow);
        QVERIFY(correction.isEmpty() || !corrections.empty());
        QStringList texts;
        for (const Correction &c : corrections) {
            // Stricter than for an invalid password: from beyond the window, another password
            // beyond it would be no gain, so only valid ones are listed.
            QCOMPARE(c.status, rsValid);
            texts << QString::fromStdString(c.text);
        }
        QVERIFY2(correction.isEmpty() || texts.contains(correction), qPrintable(texts.join(' ')));
    }

    // The other edition is told where this one has no valid mode.
    void otherEdition_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        // Editions are compared as ints, and -1 marks a row where no other edition is expected.
        // The test relies on the enum values not being negative.
        QTest::addColumn<int>("other");   // -1 for none
        QTest::addColumn<QList<int>>("valid");
        QTest::newRow("Morrowick Puzzle read as Skelvane")
            << Skelvane << QByteArray("AD4JTBIS") << int(Morrowick) << QList<int>{int(ReadMode::Puzzle)};
        QTest::newRow("Skelvane Puzzle read as Morrowick")
            << Morrowick << QByteArray("FP5D29C!") << int(Skelvane) << QList<int>{int(ReadMode::Puzzle)};
        QTest::newRow("valid here: not told") << Skelvane << QByteArray("FP5D29C!") << -1 << QList<int>{};
        QTest::newRow("valid nowhere") << Skelvane << QByteArray("2?JQRCLF") << -1 << QList<int>{};
    }

    void otherEdition()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(int, other);
        QFETCH(QList<int>, valid);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(r.otherEdition.has_value(), other >= 0);
        // A row that expects no other edition ends here, before the optional is dereferenced.
        if (!r.otherEdition)
            return;
        QCOMPARE(int(r.otherEdition->edition), other);
        QList<int> modes;
        for (const ReadMode mode : r.otherEdition->valid)
            modes << int(mode);
        QCOMPARE(modes, valid);
    }

    // The bars are look-alikes of 1, and in Morrowick of I as well.
    void bars_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("changes");
        QTest::newRow("bar") << Skelvane << QByteArray("FP|D29C|") << "FP1D29C1" << "2:|>1 7:|>1";
        // The literal is split after the escape because D is a hexadecimal digit and would
        // otherwise be taken as part of it.
        QTest::newRow("broken bar") << Skelvane << QByteArray("FP\xC2\xA6""D29C1") << "FP1D29C1" << "2:\u00A6>1";
        QTest::newRow("full-width bar") << Skelvane << QByteArray("FP\xEF\xBD\x9C""D29C1") << "FP1D29C1"
                                        << "2:|>1";
        QTest::newRow("full-width broken bar")
            << Skelvane << QByteArray("FP\xEF\xBF\xA4""D29C1") << "FP1D29C1" << "2:\u00A6>1";
        QTest::newRow("Morrowick: I by the checks") << Morrowick << QByteArray("N7DJ29C|") << "N7DJ29CI"
                                                    << "7:|>I";
    }

    void bars()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, text);
        QFETCH(QString, changes);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(QString::fromStdString(r.text.value_or("")), text);
        QCOMPARE(changesOf(r), changes);
        QVERIFY(r.anyValid());
    }

    // However long the input, the work is bounded: past kLongestInput bytes
    // it is told by its length and its start; below, the problems of the
    // characters are listed in part and counted.
    void longInput_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<long>("tooLong");   // characters, 0 for read
        QTest::addColumn<QString>("start");
        // The limit is 4096 bytes: 4097 is refused, and the last row shows that exactly 4096 is
        // still read. Only the first 16 characters are kept to show how the input began.
        QTest::newRow("one byte too many") << QByteArray(4097, 'A') << 4097L << QString(16, 'A');
        // The limit counts bytes and the report counts characters: 2049 two-byte characters make
        // 4098 bytes, which is too long, and are told as 2049.
        QTest::newRow("two-byte characters") << QByteArray("\xC3\xA9").repeated(2049) << 2049L
                                             << QString(16, QChar(0xE9));
        QTest::newRow("a bad byte shown as U+FFFD") << QByteArray(5000, '\xFF') << 5000L << QString(16, QChar(0xFFFD));
        QTest::newRow("as long as is read") << QByteArray(4096, 'A') << 0L << "";
    }

    void longInput()
    {
        QFETCH(QByteArray, typed);
        QFETCH(long, tooLong);
        QFETCH(QString, start);
        const Reading r = read(typed.toStdString(), Skelvane);
        QCOMPARE(r.tooLong.has_value(), tooLong > 0);
        if (r.tooLong) {
            QCOMPARE(r.tooLong->characters, tooLong);
            QCOMPARE(QString::fromStdString(r.tooLong->start), start);
            QVERIFY(!r.text);
            // The length is the one thing told about such input. It is not read at all, so there
            // is no text and there are no problems or corrections in the modes.
            QCOMPARE(r.problems.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(svwords::problemSentence(r.problems.front())),
                     QStringLiteral("The input has %1 characters, too many to read as a password (a password has 8).")
                         .arg(tooLong));
            QCOMPARE(statuses(r), QStringLiteral("invalid invalid invalid"));
            QVERIFY(r.puzzle.problems.empty() && r.puzzle.corrections.empty());
            return;
        }
        // Read: the length with eight of the extra positions, eight foreign
        // characters told one by one and the rest counted in one.
        QCOMPARE(r.problems.size(), std::size_t(1 + 8 + 1));
        QCOMPARE(r.problems.front().kind, pkLength);
        QCOMPARE(qlist(r.problems.front().positions), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15}));
        QCOMPARE(QString::fromStdString(svwords::problemSentence(r.problems.back())),
                 QStringLiteral("4088 more characters are never used in Skelvane passwords."));
        // The counted entry keeps all its positions, from index 8 on, although its sentence gives
        // only the number.
        QCOMPARE(r.problems.back().positions.size(), std::size_t(4088));
        QCOMPARE(r.problems.back().positions.front(), 8);
    }

    // The characters' own problems are the reading's, told once; the
    // modes hold only their own.
    void charactersToldOnce()
    {
        const Reading r = read("N7DJ29CAXX", Skelvane);
        // Ten characters give the length problem, and the A at index 7 is foreign to Skelvane. The
        // length is told first. The two X are ordinary Skelvane characters and add nothing but
        // length.
        QCOMPARE(r.problems.size(), std::size_t(2));
        QCOMPARE(r.problems[0].kind, pkLength);
        QCOMPARE(r.problems[1].kind, pkCharacter);
        for (const auto *problems : {&r.puzzle.problems, &r.vs.problems, &r.stageClear.problems})
            QVERIFY(problems->empty());
        const Reading check = read("N7DJ29C!", Morrowick);
        QCOMPARE(check.problems.size(), std::size_t(1));
        QVERIFY(std::none_of(check.stageClear.problems.begin(), check.stageClear.problems.end(),
                             [](const Problem &p) { return p.concernsEveryMode(); }));
    }

    // Any bytes, any length: a reading, never a crash.
    void anyBytes()
    {
        // A string of all 256 byte values, the zero byte included. At 256 bytes it is below the
        // length limit, so it goes through the full reading and not the short answer for long
        // input.
        std::string everything;
        for (int b = 0; b < 256; ++b)
            everything += char(b);
        for (const Edition edition : {Skelvane, Morrowick}) {
            QCOMPARE(read(everything, edition).puzzle.status, rsInvalid);
            const Reading longOne = read(std::string(10000, 'O'), edition);
            QVERIFY(!longOne.text);
            QCOMPARE(longOne.tooLong->characters, 10000L);
            QCOMPARE(longOne.problems.front().kind, pkTooLong);
        }
        // Every single byte in every position of a valid password.
        for (int p = 0; p < 8; ++p)
            for (int b = 0; b < 256; ++b) {
                std::string typed = "FP5D29C!";
                typed[std::size_t(p)] = char(b);
                // Text is present even when the byte is a space that gets dropped, since seven
                // characters remain. The loops make 8 × 256 = 2048 readings.
                QVERIFY(read(typed, Skelvane).text);
            }
        QCOMPARE(statusKey(rsBeyondWindow), std::string_view("beyond_window"));
        QCOMPARE(problemKey(pkZeroBits), std::string_view("zero_bits"));
        QCOMPARE(editionKey(Morrowick), std::string_view("morrowick"));
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file, and it has to come after the
// class.
QTEST_GUILESS_MAIN(tst_svreader)
#include "tst_svreader.moc"
