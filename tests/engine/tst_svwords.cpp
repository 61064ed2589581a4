// SPDX-License-Identifier: MIT
// The words of a reading that every front end shows: names, what a mode's
// password holds, the command line's clauses, and the sentence that leads.

#include "engine/svphrase.h"
#include "engine/svwords.h"

#include <QtTest>

using namespace svmodel;
using namespace svreader;
using namespace svwords;
using svmodel::Edition::Morrowick;
using svmodel::Edition::Skelvane;

namespace {

// Neither overload takes a bare string literal: a const char* converts equally well to std::string
// and std::string_view, so such a call would be ambiguous. Both decode UTF-8.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

QString q(std::string_view text)
{
    // The length goes along because a string_view need not end in a null byte; the cast turns its
    // unsigned size into Qt's signed one.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Rows wrap the result's c_str() in a QByteArray, which copies the characters before the temporary
// string is destroyed.
std::string madePuzzle(int high, int low, int hours, int minutes, int seconds, bool extra)
{
    // The braces fill the fields by position, so two swapped ints would still compile.
    // madePuzzle(3, 7, 0, 12, 30, false) has to read back as stage 3-7, time 0:12:30.
    return passwordOf(PuzzleProgress{high, low, hours, minutes, seconds, extra}, Skelvane);
}

// The progress type picks the overload, and the result is a QByteArray because the "typed" columns
// hold that type.
QByteArray made(const PuzzleProgress &progress, Edition edition)
{
    return QByteArray::fromStdString(passwordOf(progress, edition));
}

QByteArray made(const StageClearProgress &progress, Edition edition)
{
    return QByteArray::fromStdString(passwordOf(progress, edition));
}

// Derives the other fields from the stage, so that two rows differ in more than the stage name.
// Stage 0 gives 0 continues and no best ending; stage 11 gives 77 continues and the best ending.
QByteArray madeVs(int stage)
{
    VsProgress vs;
    vs.stage = stage;
    vs.difficulty = 3;
    vs.continues = stage * 7;
    vs.bestEnding = stage % 2 == 1;
    vs.option = coCustom;
    // The remainder keeps the index inside the freeable characters. With eight of them, stage 11
    // frees index 3, which the last-stage row expects as Dornel; stage 0 frees index 0, Quellan.
    vs.freed[std::size_t(stage) % kFreeableCount] = true;
    vs.character = 0;
    return QByteArray::fromStdString(passwordOf(vs, Skelvane));
}

// Every filling's name, in order.
QString fillingNames(const Reading &r)
{
    // The order is Puzzle, Vs., Stage Clear, and within a mode the order of its fillings. The
    // expected strings depend on it.
    QStringList names;
    for (const auto &f : r.puzzle.fillings)
        names << q(fillingName(f));
    for (const auto &f : r.vs.fillings)
        names << q(fillingName(f));
    for (const auto &f : r.stageClear.fillings)
        names << q(fillingName(f));
    // The names contain commas themselves, hence the bar as separator. A reading without fillings
    // joins to an empty string, which is what the rows beyond the window expect.
    return names.join(" | ");
}

} // namespace

// Checks wording by exact comparison, so a changed comma in a sentence fails here. Most tests come
// in pairs: Qt Test runs the slot ending in _data first, then the slot it belongs to once for each
// row. The usual path is a typed or freshly made password, through read() to a Reading, whose
// parts go to the word functions; the template and name tests call the formatting functions
// directly.
class tst_svwords : public QObject {
    Q_OBJECT

private slots:
    // A template is filled in one pass, in the template's order, whatever
    // the values hold; a plural's form follows the count.
    void templates_data()
    {
        // QTest matches columns to QFETCH by name and type at run time, not at compile time, so a
        // renamed or retyped column must change in templates() too.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<long>("count");   // -1: no plural
        QTest::addColumn<QString>("expected");
        // The counts carry an L because the column is long: a plain -1 would be streamed as an int
        // and fail QTest's type check.
        QTest::newRow("names in any order") << "{b} before {a}" << -1L << "2 before one";
        // The value of "brace" is itself "{a}". It has to come out untouched, which a second pass
        // over the result would turn into "one".
        QTest::newRow("a value is not read again") << "[{brace}]" << -1L << "[{a}]";
        // QString::arg would take this "%1" for a place marker; here it is ordinary text.
        QTest::newRow("a typed %1 stays") << "{percent} and {a}" << -1L << "%1 and one";
        QTest::newRow("a name without a value stays") << "{missing}, {a}" << -1L << "{missing}, one";
        // Doubled braces are no escape: "{{a}}" is copied as it stands, and only the later "{a}"
        // is filled.
        QTest::newRow("a brace of its own") << "{{a}} {a}" << -1L << "{{a}} one";
        QTest::newRow("unclosed") << "{a} {a" << -1L << "one {a";
        // In the counted rows the pattern is empty and unused, as templates() takes its plural
        // branch for them.
        QTest::newRow("one") << "" << 1L << "1 thing, one";
        QTest::newRow("none") << "" << 0L << "0 things, one";
        QTest::newRow("many") << "" << 12L << "12 things, one";
    }

    void templates()
    {
        QFETCH(QString, pattern);
        QFETCH(long, count);
        QFETCH(QString, expected);
        const std::string text = pattern.toStdString();
        // "b" is given as a number and the others as text, so the arguments have to take both. The
        // list is a named variable, which keeps its elements alive through the comparison below.
        const std::initializer_list<svphrase::Arg> args{{"a", "one"}, {"b", 2}, {"brace", "{a}"}, {"percent", "%1"}};
        // A negative count formats the pattern itself. Otherwise the count picks the form and
        // fills {n}: 1 gives "1 thing, one", while 0 and 12 both take the second form.
        QCOMPARE(q(count < 0 ? svphrase::format(text, args)
                             : svphrase::format(svphrase::Plural{"{n} thing, {a}", "{n} things, {a}"}, count, args)),
                 expected);
    }

    void templateAround()
    {
        // The template is split at its own {text}, not at the one that arrives as the value of
        // {x}. Both {x} are filled, one on each side of the split, so each part holds a literal
        // "{text}".
        const svphrase::Around parts = svphrase::formatAround("Read {x} as {text} ({x}).", "text", {{"x", "{text}"}});
        QCOMPARE(q(parts.before), QStringLiteral("Read {text} as "));
        QCOMPARE(q(parts.after), QStringLiteral(" ({text})."));
        // The last separator stands only between the last two items; the other gaps get the first
        // one.
        QCOMPARE(q(svphrase::joined({"A", "B", "C"}, ", ", " and ")), QStringLiteral("A, B and C"));
        QCOMPARE(q(svphrase::quoted("%1")), QStringLiteral("\"%1\""));
    }

    void names()
    {
        QCOMPARE(q(modeName(ReadMode::Puzzle)), QStringLiteral("Puzzle Mode"));
        QCOMPARE(q(modeName(ReadMode::Vs)), QStringLiteral("Vs. Mode"));
        QCOMPARE(q(modeName(ReadMode::StageClear)), QStringLiteral("Stage Clear Mode"));
        QCOMPARE(q(modeShortName(ReadMode::Vs)), QStringLiteral("Vs."));
        QCOMPARE(q(statusWords(rsBeyondWindow)), QStringLiteral("beyond the window"));
        // With the option alone set, the name shows the option and nothing of the stage.
        VsProgress vs;
        vs.option = coStageSync;
        QCOMPARE(q(fillingName(vs)), QStringLiteral("Vs. Mode, Stage Sync"));
        // The kind decides the words: ctSpecial gives "the special stage" and drops the 4-1, while
        // ctCustom below spells out its stage and the cleared flag.
        QCOMPARE(q(fillingName(StageClearProgress{ctSpecial, 4, 1, false, 0})),
                 QStringLiteral("Stage Clear Mode, the special stage"));
        QCOMPARE(q(fillingName(StageClearProgress{ctCustom, 5, 2, true, 0})),
                 QStringLiteral("Stage Clear Mode, stage 5-2, special stage cleared"));
        QCOMPARE(q(fillingName(PuzzleProgress{})), QStringLiteral("Puzzle Mode"));
    }

    // Each sentence for a password typed in an edition: what leads, the
    // quiet line of the other modes, and what each mode holds.
    void sentences_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("others");
        QTest::addColumn<QString>("puzzle");   // progressWords of the Puzzle reading

        QTest::newRow("valid Puzzle")
            << Skelvane << QByteArray(madePuzzle(3, 7, 0, 12, 30, false).c_str())
            << "A valid Puzzle Mode password: stage 3-7, clear time 0:12:30, without the extra puzzle set."
            << "Not valid in Vs. Mode or Stage Clear Mode."
            << "Stage 3-7, clear time 0:12:30, without the extra puzzle set.";
        // Lower case and the hyphen are forgiven: nine typed characters are read as the eight of
        // FP5D29C!.
        QTest::newRow("valid Puzzle, typed with %1 near it")
            << Skelvane << QByteArray("fp5d-29c!") << "A valid Puzzle Mode password: stage 1-1, clear time 0:00:00, "
                                                      "without the extra puzzle set."
            << "Not valid in Vs. Mode or Stage Clear Mode."
            << "Stage 1-1, clear time 0:00:00, without the extra puzzle set.";
        // The quiet line is empty although Vs. Mode is not among the valid ones: Morrowick has no
        // Vs. Mode, so no other mode is left to name.
        QTest::newRow("valid in two modes")
            << Morrowick << QByteArray("N9DZ999K") << "A valid password of 2 modes: Puzzle Mode and Stage Clear Mode."
            << "" << "Stage 1-2, clear time 2:32:01, without the extra puzzle set.";
        // The typed "0" can stand for "D" or "Q", and both give a valid Vs. password, so the lead
        // counts readings instead of describing one.
        QTest::newRow("valid Vs.")
            << Skelvane << QByteArray("%!?0%YY7")
            << "An ambiguous password: 2 readings are valid in Vs. Mode (%!?D%YY7 and %!?Q%YY7)."
            << "Not valid in Puzzle Mode or Stage Clear Mode." << "";
        // The fields still decode, so the Puzzle words show 15 hours, though the window stops at
        // 9.
        QTest::newRow("beyond the window")
            << Skelvane << QByteArray("FP5529CK")
            << "A Puzzle Mode password beyond what the window offers: Hours is 15; the window offers 0 to 9."
            << "Not valid in Vs. Mode or Stage Clear Mode."
            << "Stage 1-2, clear time 15:00:00, without the extra puzzle set.";
        QTest::newRow("two beyond the window")
            << Skelvane << QByteArray("%2?0NX3%")
            << "An ambiguous password: 2 readings are beyond what the window offers in Vs. Mode (%2?DNX3% and "
               "%2?QNX3%)."
            << "Not valid in Puzzle Mode or Stage Clear Mode." << "";
        // The text is read as Skelvane, where it holds nothing, so the Puzzle words are empty even
        // though the lead finds it valid in the other edition.
        QTest::newRow("the other edition")
            << Skelvane << QByteArray("AD4JTBIS") << "This is a Morrowick password: valid in Puzzle Mode."
            << "In Skelvane, not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode." << "";
        // Differs from the valid FP5D29C! only in its last character. The expected 17 counts every
        // correction found, so a change to what counts as one shows up here.
        QTest::newRow("invalid, corrections")
            << Skelvane << QByteArray("FP5D29CK")
            << "Not a password of either edition; 17 passwords one character away are." << "" << "";
        QTest::newRow("too short")
            << Skelvane << QByteArray("FP5D29C")
            << "Not a password: it has 7 characters, and a password has 8." << "" << "";
        // A space and a hyphen do not count as characters, so nothing is left to read and the
        // length sentence is not used.
        QTest::newRow("nothing") << Skelvane << QByteArray(" - ") << "There is no password to read." << "" << "";
        // This length gets its own sentence, while the ten characters in the row below are still
        // measured against the eight a password has.
        QTest::newRow("too long") << Skelvane << QByteArray(5000, 'A') << "Too long to be a password: 5000 characters."
                                  << "" << "";
        QTest::newRow("format-like text stays as typed")
            << Skelvane << QByteArray("%1%2%L1%99") << "Not a password: it has 10 characters, and a password has 8."
            << "" << "";
    }

    void sentences()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, lead);
        QFETCH(QString, others);
        QFETCH(QString, puzzle);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(q(leadSentence(r)), lead);
        QCOMPARE(q(otherModesLine(r)), others);
        // Only the Puzzle part is compared here, which is why rows valid in Vs. Mode expect an
        // empty string.
        QCOMPARE(q(progressWords(r.puzzle)), puzzle);
    }

    // What a mode holds, in the dialog's sentences and the command line's
    // clauses.
    void progress_data()
    {
        // The mode column is a plain string that picks the branch in progress(). Any value other
        // than "puzzle" or "vs" is taken as Stage Clear.
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("clause");   // the first filling's, or the fields'

        VsProgress vs;
        vs.stage = 9;
        vs.difficulty = 1;
        vs.continues = 3;
        vs.option = coStageSync;
        vs.character = 2;
        // The freed set of Stage Sync is computed from the stage, so this 9 has to match vs.stage
        // above. At that stage all eight characters are freed, as the sentence lists.
        vs.freed = stageSyncFreed(9);
        QTest::newRow("Vs.") << Skelvane << QByteArray(passwordOf(vs, Skelvane).c_str()) << "vs"
                             << "Stage Tellimor at Normal, 3 continues, not the best ending. Freed: Quellan, Brannock, "
                                "Fenwick, Dornel, Pibbet, Grusk, Vashtor, Ombrel. In use: Brannock."
                             << "";
        // Thirteen has no stage name, so the number is shown. The sentence gives the raw character
        // code and bank, while the clause only says that the window does not offer it.
        QTest::newRow("Vs. beyond the window") << Skelvane << QByteArray("%2?DNX3%") << "vs"
                                               << "Stage number 13 at Hard, 89 continues, not the best ending. Freed: "
                                                  "Grusk, Vashtor, Ombrel. In use: character code 4 of bank 1."
                                               << "stage number 13, Hard, 89 continues, not the best ending, freed "
                                                  "Grusk, Vashtor and Ombrel, using a character the window does not offer";
        // In Skelvane the special stage shares its password with stage 4-1 not cleared. The
        // sentence names both; the clause describes the first filling, which is 4-1.
        const std::string special = passwordOf(StageClearProgress{ctSpecial, 4, 1, false, 1200}, Skelvane);
        QTest::newRow("Stage Clear special")
            << Skelvane << QByteArray(special.c_str()) << "stage_clear"
            << "Stage 4-1, the same password as the special stage, score 1200."
            << "stage 4-1, special stage not cleared, score 1200";
        // The password of the final stage does not tell whether the special stage was cleared, so
        // the sentence leaves it open. The clause takes the first filling, the one not cleared.
        const std::string final = passwordOf(StageClearProgress{ctFinal, 6, 1, false, 777}, Skelvane);
        QTest::newRow("Stage Clear final") << Skelvane << QByteArray(final.c_str()) << "stage_clear"
                                           << "The final stage (with or without the special stage cleared), score 777."
                                           << "the final stage, special stage not cleared, score 777";
        QTest::newRow("Stage Clear beyond the window")
            << Morrowick << QByteArray("N7DJ29CI") << "stage_clear"
            << "Stage fields 0-0, round 0, special flag clear, score 0."
            << "stage fields 0-0, round 0, special flag clear, score 0";
        // Minutes and seconds are padded to two digits but hours are not: 9, 5 and 7 become
        // 9:05:07.
        QTest::newRow("Puzzle") << Skelvane << QByteArray(madePuzzle(6, 10, 9, 5, 7, true).c_str()) << "puzzle"
                                << "Stage 6-10, clear time 9:05:07, with the extra puzzle set."
                                << "stage 6-10, time 9:05:07, extra puzzle set";
    }

    void progress()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, mode);
        QFETCH(QString, sentence);
        QFETCH(QString, clause);
        const Reading r = read(typed.toStdString(), edition);
        if (mode == "puzzle") {
            QCOMPARE(q(progressWords(r.puzzle)), sentence);
            // Needs a row that is valid in Puzzle Mode. With no filling, at() throws instead of
            // reading past the end.
            QCOMPARE(q(fillingWords(r.puzzle.fillings.at(0))), clause);
        } else if (mode == "vs") {
            QCOMPARE(q(progressWords(r.vs)), sentence);
            // The fields are read only for a password beyond the window, so the clause of a valid
            // Vs. row is not compared; that row leaves it empty.
            if (r.vs.status == rsBeyondWindow)
                QCOMPARE(q(fieldWords(*r.vs.fields)), clause);
        } else {
            QCOMPARE(q(progressWords(r.stageClear)), sentence);
            // A valid reading is described by its first filling, passing that filling's own
            // cleared flag; otherwise the words come from the raw fields.
            if (r.stageClear.status == rsValid)
                QCOMPARE(q(fillingWords(r.stageClear.fillings.at(0), r.stageClear.fillings.at(0).specialCleared)),
                         clause);
            else
                QCOMPARE(q(fieldWords(*r.stageClear.fields)), clause);
        }
    }

    // What the Read Password dialog shows of each mode and offers to load,
    // word for word: every kind of stage of both editions, Vs. stages, and
    // passwords beyond the window.
    void dialogWords_data()
    {
        // An empty string in a mode's column means that the mode holds nothing to show; in the
        // last column it means that nothing can be loaded.
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("vs");
        QTest::addColumn<QString>("stageClear");
        QTest::addColumn<QString>("fillings");

        for (const Edition e : {Skelvane, Morrowick}) {
            const QByteArray edition = e == Skelvane ? "Skelvane" : "Morrowick";
            // In Morrowick this password also decodes as Stage Clear fields beyond the window.
            // They are shown but give no filling, so only Puzzle Mode is offered in both editions.
            QTest::addRow("%s, Puzzle 1-1", edition.constData())
                << e << made(PuzzleProgress{1, 1, 0, 0, 0, false}, e)
                << "Stage 1-1, clear time 0:00:00, without the extra puzzle set." << ""
                << (e == Skelvane ? "" : "Stage fields 0-0, round 0, special flag clear, score 0.") << "Puzzle Mode";
            QTest::addRow("%s, Puzzle 6-10", edition.constData())
                << e << made(PuzzleProgress{6, 10, 9, 59, 5, true}, e)
                << "Stage 6-10, clear time 9:59:05, with the extra puzzle set." << "" << "" << "Puzzle Mode";
            // A special stage not cleared goes unmentioned in the dialog's words; the next row
            // shows that only a cleared one is named.
            QTest::addRow("%s, Stage Clear 3-5", edition.constData())
                << e << made(StageClearProgress{ctCustom, 3, 5, false, 3000}, e) << "" << ""
                << "Stage 3-5, score 3000." << "Stage Clear Mode, stage 3-5";
            QTest::addRow("%s, Stage Clear 5-2 cleared", edition.constData())
                << e << made(StageClearProgress{ctCustom, 5, 2, true, 5000}, e) << "" << ""
                << "Stage 5-2, special stage cleared, score 5000."
                << "Stage Clear Mode, stage 5-2, special stage cleared";
            // Made with the cleared flag set, yet both fillings come back, the one not cleared
            // first, because the two share one password.
            QTest::addRow("%s, the final stage", edition.constData())
                << e << made(StageClearProgress{ctFinal, 6, 1, true, 99999}, e) << "" << ""
                << "The final stage (with or without the special stage cleared), score 99999."
                << "Stage Clear Mode, the final stage | Stage Clear Mode, the final stage, special stage cleared";
        }
        QTest::newRow("Skelvane, the special stage")
            << Skelvane << made(StageClearProgress{ctSpecial, 4, 1, false, 5}, Skelvane) << "" << ""
            << "Stage 4-1, the same password as the special stage, score 5."
            << "Stage Clear Mode, stage 4-1 | Stage Clear Mode, the special stage";
        // The same progress as in the row above, but here the special stage shares its password
        // with stage 4-1 cleared, not with 4-1 uncleared.
        QTest::newRow("Morrowick, the special stage")
            << Morrowick << made(StageClearProgress{ctSpecial, 4, 1, false, 5}, Morrowick) << "" << ""
            << "Stage 4-1, special stage cleared, the same password as the special stage, score 5."
            << "Stage Clear Mode, stage 4-1, special stage cleared | Stage Clear Mode, the special stage";
        QTest::newRow("Vs., the first stage")
            << Skelvane << madeVs(0) << ""
            << "Stage Tamsel at Very Hard, 0 continues, not the best ending. Freed: Quellan. In use: Tobbin." << ""
            << "Vs. Mode, Custom";
        QTest::newRow("Vs., the last stage")
            << Skelvane << madeVs(11) << ""
            << "Stage Gorvath at Very Hard, 77 continues, best ending. Freed: Dornel. In use: Tobbin." << ""
            << "Vs. Mode, Custom";
        // The minutes are shown as decoded, 63, and not carried over into the hours. Beyond the
        // window there is no filling to load.
        QTest::newRow("Puzzle beyond the window")
            << Skelvane << QByteArray("FPSJ82C!") << "Stage 1-1, clear time 0:63:00, without the extra puzzle set."
            << "" << "" << "";
        // A character code without a name falls back to its number and bank, and an empty freed
        // set is written as "none".
        QTest::newRow("Vs. beyond the window, a character of no name")
            << Skelvane << QByteArray("S!DJ&9C!") << ""
            << "Stage Tamsel at Easy, 0 continues, not the best ending. Freed: none. In use: character code 7 of "
               "bank 0."
            << "" << "";
        QTest::newRow("Stage Clear beyond the window")
            << Skelvane << QByteArray("NJNZD924") << "" << ""
            << "Stage fields 2-3, round 1, special flag set, score 777." << "";
    }

    void dialogWords()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, puzzle);
        QFETCH(QString, vs);
        QFETCH(QString, stageClear);
        QFETCH(QString, fillings);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(q(progressWords(r.puzzle)), puzzle);
        QCOMPARE(q(progressWords(r.vs)), vs);
        QCOMPARE(q(progressWords(r.stageClear)), stageClear);
        QCOMPARE(fillingNames(r), fillings);
    }

    // An ambiguous look-alike: where the readings differ, and what each is.
    void readings_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("ambiguity");
        // The order matters: the reading itself comes first, then its otherReadings as stored.
        QTest::addColumn<QStringList>("each");   // readingSentence of each reading, the first first

        // The "D" reading comes before the "Q" one. They differ in a single freed character, Grusk
        // against Fenwick.
        QTest::newRow("two valid, Skelvane")
            << Skelvane << QByteArray("%!?0%YY7") << "Character 4, \"0\", may be \"D\" or \"Q\"."
            << QStringList{"A valid Vs. Mode password: stage Drisk at Very Hard, 92 continues, not the best ending. "
                           "Freed: Quellan, Grusk, Vashtor, Ombrel. In use: Brannock.",
                           "A valid Vs. Mode password: stage Drisk at Very Hard, 92 continues, not the best ending. "
                           "Freed: Quellan, Fenwick, Vashtor, Ombrel. In use: Brannock."};
        QTest::newRow("two valid, Morrowick")
            << Morrowick << QByteArray("2EA1NO87") << "Character 6, \"O\", may be \"D\" or \"Q\"."
            << QStringList{"A valid Stage Clear Mode password: the final stage (with or without the special stage "
                           "cleared), score 28924.",
                           "A valid Stage Clear Mode password: the final stage (with or without the special stage "
                           "cleared), score 14588."};
        // Both readings give the same sentence, so the list alone cannot tell them apart; the
        // ambiguity line does.
        QTest::newRow("two beyond the window")
            << Skelvane << QByteArray("%2?0NX3%") << "Character 4, \"0\", may be \"D\" or \"Q\"."
            << QStringList{"A Vs. Mode password beyond what the window offers: Stage is number 13; the window offers "
                           "12 stages at Hard.",
                           "A Vs. Mode password beyond what the window offers: Stage is number 13; the window offers "
                           "12 stages at Hard."};
        QTest::newRow("one reading") << Skelvane << QByteArray("FP5529CK") << ""
                                     << QStringList{"A Puzzle Mode password beyond what the window offers: Hours is "
                                                    "15; the window offers 0 to 9."};
    }

    void readings()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, ambiguity);
        QFETCH(QStringList, each);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(q(ambiguitySentence(r)), ambiguity);
        // The first reading is the Reading itself and is not repeated in otherReadings. Comparing
        // whole lists also catches a missing or extra reading.
        QStringList sentences{q(readingSentence(r))};
        for (const Reading &other : r.otherReadings)
            sentences << q(readingSentence(other));
        QCOMPARE(sentences, each);
        // front() on an empty vector is undefined, and the row with one reading gets here with
        // none. The words passed in are a fixed sample, used whatever the row's mode, since only
        // the joining to the password is checked.
        if (!r.otherReadings.empty()) {
            QCOMPARE(q(readingChoice(r.otherReadings.front(), "Vs. Mode, Custom")),
                     q(*r.otherReadings.front().text) + ": Vs. Mode, Custom");
        }
    }

    // The note on what forgiving entry read: the text apart, a long one cut.
    void readAs_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");

        // Two things happen to "i": it is raised to "I" and then read as "1", and the note names
        // the capital. The "l" only becomes "L" and is not listed.
        QTest::newRow("a look-alike") << QByteArray("i%1%2%l1") << "1%1%2%L1" << " (\"I\" as \"1\").";
        // One letter and nine pairs make 19 characters. The cut keeps 16, the letter, seven pairs
        // and a "%", and the ellipsis comes on top of them.
        QTest::newRow("long, %1 repeated") << QByteArray("b%1%1%1%1%1%1%1%1%1") << "B%1%1%1%1%1%1%1%\u2026"
                                            << " (19 characters).";
        // Characters of two bytes, kept as they are: cut after sixteen
        // characters, not bytes.
        QTest::newRow("non-ASCII, cut by characters")
            << (QString(u'\u00E9') + "%1" + QString(14, u'\u0663')).toUtf8()
            << QString(u'\u00E9') + "%1" + QString(13, u'\u0663') + u'\u2026' << " (17 characters).";
        // With no look-alike replaced and nothing cut, the part after the text is only the full
        // stop.
        QTest::newRow("nothing changed") << QByteArray("FP5D29C!") << "FP5D29C!" << ".";
    }

    void readAs()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, text);
        QFETCH(QString, after);
        // The Reading is a temporary that is gone after this statement, so the words must own
        // their text and not point into it. The 16 is the length at which the text is cut.
        const ReadAsWords words = readAsWords(read(typed.toStdString(), Skelvane), 16, 3);
        QCOMPARE(q(words.before), QStringLiteral("Read as "));
        QCOMPARE(q(words.text), text);
        QCOMPARE(q(words.after), after);
    }

    void reportWords()
    {
        QCOMPARE(q(statusSentence(rsValid, Skelvane)), QStringLiteral("Valid."));
        QCOMPARE(q(statusSentence(rsBeyondWindow, Skelvane)), QStringLiteral("Beyond what the window offers."));
        QCOMPARE(q(statusSentence(rsInvalid, Morrowick)), QStringLiteral("Not a password of this mode."));
        QCOMPARE(q(statusSentence(rsUnavailable, Morrowick)), QStringLiteral("The Morrowick edition has no Vs. mode."));
        // This form has quotes and no position; changeWords, tested further down, has the position
        // and no quotes.
        QCOMPARE(q(quotedChangeWords(Change{0, "I", "1"})), QStringLiteral("\"I\" as \"1\""));
        QCOMPARE(q(moreForeignSentence(1, Skelvane)),
                 QStringLiteral("1 more character is never used in Skelvane passwords."));
        QCOMPARE(q(moreForeignSentence(3999, Morrowick)),
                 QStringLiteral("3999 more characters are never used in Morrowick passwords."));
        const Reading typed = read("XLZ35%DB", Skelvane);
        // The index counts from 0 and the words from 1, so 6 becomes "character 7". The new
        // character is in the corrected text, but the old "D" is only in the typed reading, which
        // is why that is passed along.
        const Correction seventh{"XLZ35%1B", 6, rsValid};
        QCOMPARE(q(correctionHoldsRow(seventh, ReadMode::StageClear, typed)),
                 QStringLiteral("XLZ35%1B  Stage Clear 6-4, score 99423; \"D\" to \"1\" (character 7)"));
        QCOMPARE(q(correctionHoldsRow(Correction{"FPT%99K4", 1, rsBeyondWindow}, ReadMode::Puzzle,
                                      read("F7T%99K4", Skelvane))),
                 QStringLiteral("FPT%99K4  Puzzle 5-2, 13:32:02 (beyond the window); \"7\" to \"P\" (character 2)"));
        QCOMPARE(q(correctionTip(seventh, typed)), QStringLiteral("Character 7 changed from \"D\" to \"1\""));
        // A beyond-the-window password lists the valid ones one character away.
        const Reading beyond = read("FP5529CK", Skelvane);
        // The list is searched, not compared whole, so other corrections and their order may
        // change without failing this check.
        QVERIFY(std::find(beyond.puzzle.corrections.begin(), beyond.puzzle.corrections.end(),
                          Correction{"FP5J29CK", 3, rsValid})
                != beyond.puzzle.corrections.end());
        QCOMPARE(q(correctionHoldsRow(Correction{"FP5J29CK", 3, rsValid}, ReadMode::Puzzle, beyond)),
                 QStringLiteral("FP5J29CK  Puzzle 1-2, 0:00:00; \"5\" to \"J\" (character 4)"));
    }

    void changesAndOtherEdition()
    {
        QCOMPARE(q(changeWords(Change{3, "0", "D"})), QStringLiteral("0 as D (character 4)"));
        QCOMPARE(q(otherEditionSentence(OtherEdition{Morrowick, {ReadMode::Puzzle, ReadMode::StageClear}})),
                 QStringLiteral("This is a Morrowick password: valid in Puzzle Mode and Stage Clear Mode."));
    }

    // The page's notes: a correction by what it holds and the character it
    // changes, and the characters read as others in one sentence.
    void pageNotes()
    {
        QCOMPARE(q(correctionHolds(Correction{"FP5J29CK", 3, rsValid}, ReadMode::Puzzle, read("FP5529CK", Skelvane))),
                 QStringLiteral("Puzzle 1-2, 0:00:00; \"5\" to \"J\" (character 4)"));
        // Beyond the window the raw stage fields and round are given in place of a stage, and the
        // status follows in brackets. correctionHolds leaves out the password that
        // correctionHoldsRow puts in front.
        QCOMPARE(q(correctionHolds(Correction{"XLZ35%HB", 6, rsBeyondWindow}, ReadMode::StageClear,
                                   read("XLZ35%DB", Skelvane))),
                 QStringLiteral("Stage Clear, stage fields 6-4, round 5, score 100191 (beyond the window); "
                                "\"D\" to \"H\" (character 7)"));
        QCOMPARE(q(changesSentence({})), QString());
        // Only the "D" of the first reading is named, although "Q" is possible too.
        QCOMPARE(q(changesSentence(read("%!?0%YY7", Skelvane).changes)), QStringLiteral("Read 0 as D (character 4)."));
        // The indexes 0, 3 and 6 come out as characters 1, 4 and 7, with "and" only before the
        // last change.
        QCOMPARE(q(changesSentence({Change{0, "I", "1"}, Change{3, "0", "D"}, Change{6, "|", "1"}})),
                 QStringLiteral("Read I as 1 (character 1), 0 as D (character 4) and | as 1 (character 7)."));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The include
// below has to stay after the class, since the generated code needs its full definition.
QTEST_GUILESS_MAIN(tst_svwords)
#include "tst_svwords.moc"
