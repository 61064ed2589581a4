// The words of a reading that every front end shows: names, what a mode's
// password holds, the command line's clauses, and the sentence that leads.

#include "svwords.h"

#include <QtTest>

using namespace svmodel;
using svpuzzle::Morrowick;
using svpuzzle::Skelvane;

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string madePuzzle(int high, int low, int hours, int minutes, int seconds, bool extra)
{
    return makePassword(PuzzleProgress{high, low, hours, minutes, seconds, extra}, Skelvane);
}

} // namespace

class tst_svwords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { svpuzzle::BuildCharTables(); }

    void names()
    {
        QCOMPARE(q(modeName(ReadMode::Puzzle)), QStringLiteral("Puzzle Mode"));
        QCOMPARE(q(modeName(ReadMode::Vs)), QStringLiteral("Vs. Mode"));
        QCOMPARE(q(modeName(ReadMode::StageClear)), QStringLiteral("Stage Clear Mode"));
        QCOMPARE(q(modeShortName(ReadMode::Vs)), QStringLiteral("Vs."));
        QCOMPARE(q(statusWords(rsBeyondWindow)), QStringLiteral("beyond the window"));
        VsProgress vs;
        vs.option = coStageSync;
        QCOMPARE(q(fillingName(vs)), QStringLiteral("Vs. Mode, Stage Sync"));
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
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("others");
        QTest::addColumn<QString>("puzzle");   // progressWords of the Puzzle reading

        QTest::newRow("valid Puzzle")
            << Skelvane << QByteArray(madePuzzle(3, 7, 0, 12, 30, false).c_str())
            << "A valid Puzzle Mode password: stage 3-7, clear time 0:12:30, without the extra puzzle set."
            << "Not valid in Vs. Mode or Stage Clear Mode."
            << "Stage 3-7, clear time 0:12:30, without the extra puzzle set.";
        QTest::newRow("valid Puzzle, typed with %1 near it")
            << Skelvane << QByteArray("fp5d-29c!") << "A valid Puzzle Mode password: stage 1-1, clear time 0:00:00, "
                                                      "without the extra puzzle set."
            << "Not valid in Vs. Mode or Stage Clear Mode."
            << "Stage 1-1, clear time 0:00:00, without the extra puzzle set.";
        QTest::newRow("valid in two modes")
            << Morrowick << QByteArray("N9DZ999K") << "A valid password of 2 modes: Puzzle Mode and Stage Clear Mode."
            << "" << "Stage 1-2, clear time 2:32:01, without the extra puzzle set.";
        QTest::newRow("valid Vs.")
            << Skelvane << QByteArray("%!?0%YY7")
            << "An ambiguous password: 2 readings are valid in Vs. Mode (%!?D%YY7 and %!?Q%YY7)."
            << "Not valid in Puzzle Mode or Stage Clear Mode." << "";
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
        QTest::newRow("the other edition")
            << Skelvane << QByteArray("AD4JTBIS") << "This is a Morrowick password: valid in Puzzle Mode."
            << "Not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode." << "";
        QTest::newRow("invalid, corrections")
            << Skelvane << QByteArray("FP5D29CK")
            << "Not a password of either edition; 17 passwords one character away are." << "" << "";
        QTest::newRow("too short")
            << Skelvane << QByteArray("FP5D29C")
            << "Not a password: it has 7 characters, and a password has 8." << "" << "";
        QTest::newRow("nothing") << Skelvane << QByteArray(" - ") << "There is no password to read." << "" << "";
        QTest::newRow("too long") << Skelvane << QByteArray(5000, 'A') << "Too long to be a password: 5000 characters."
                                  << "" << "";
        QTest::newRow("format-like text stays as typed")
            << Skelvane << QByteArray("%1%2%L1%99") << "Not a password: it has 10 characters, and a password has 8."
            << "" << "";
    }

    void sentences()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, lead);
        QFETCH(QString, others);
        QFETCH(QString, puzzle);
        const Reading r = read(typed.toStdString(), edition);
        QCOMPARE(q(leadSentence(r)), lead);
        QCOMPARE(q(otherModesLine(r)), others);
        QCOMPARE(q(progressWords(r.puzzle)), puzzle);
    }

    // What a mode holds, in the dialog's sentences and the command line's
    // clauses.
    void progress_data()
    {
        QTest::addColumn<int>("edition");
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
        vs.freed = stageSyncFreed(9);
        QTest::newRow("Vs.") << Skelvane << QByteArray(makePassword(vs, Skelvane)->c_str()) << "vs"
                             << "Stage Tellimor at Normal, 3 continues, not the best ending. Freed: Quellan, Brannock, "
                                "Fenwick, Dornel, Pibbet, Grusk, Vashtor, Ombrel. In use: Brannock."
                             << "";
        QTest::newRow("Vs. beyond the window") << Skelvane << QByteArray("%2?DNX3%") << "vs"
                                               << "Stage number 13 at Hard, 89 continues, not the best ending. Freed: "
                                                  "Grusk, Vashtor, Ombrel. In use: character code 4 of bank 1."
                                               << "stage number 13, Hard, 89 continues, not the best ending, freed "
                                                  "Grusk, Vashtor and Ombrel, using a character the window does not offer";
        const std::string special = makePassword(StageClearProgress{ctSpecial, 4, 1, false, 1200}, Skelvane);
        QTest::newRow("Stage Clear special")
            << Skelvane << QByteArray(special.c_str()) << "stage_clear"
            << "Stage 4-1, the same password as the special stage, score 1200."
            << "stage 4-1, special stage not cleared, score 1200";
        const std::string final = makePassword(StageClearProgress{ctFinal, 6, 1, false, 777}, Skelvane);
        QTest::newRow("Stage Clear final") << Skelvane << QByteArray(final.c_str()) << "stage_clear"
                                           << "The final stage (with or without the special stage cleared), score 777."
                                           << "the final stage, special stage not cleared, score 777";
        QTest::newRow("Stage Clear beyond the window")
            << Morrowick << QByteArray("N7DJ29CI") << "stage_clear"
            << "Stage fields 0-0, round 0, special flag clear, score 0."
            << "stage fields 0-0, round 0, special flag clear, score 0";
        QTest::newRow("Puzzle") << Skelvane << QByteArray(madePuzzle(6, 10, 9, 5, 7, true).c_str()) << "puzzle"
                                << "Stage 6-10, clear time 9:05:07, with the extra puzzle set."
                                << "stage 6-10, time 9:05:07, extra puzzle set";
    }

    void progress()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QString, mode);
        QFETCH(QString, sentence);
        QFETCH(QString, clause);
        const Reading r = read(typed.toStdString(), edition);
        if (mode == "puzzle") {
            QCOMPARE(q(progressWords(r.puzzle)), sentence);
            QCOMPARE(q(fillingWords(r.puzzle.fillings.at(0))), clause);
        } else if (mode == "vs") {
            QCOMPARE(q(progressWords(r.vs)), sentence);
            if (r.vs.status == rsBeyondWindow)
                QCOMPARE(q(fieldWords(*r.vs.fields)), clause);
        } else {
            QCOMPARE(q(progressWords(r.stageClear)), sentence);
            if (r.stageClear.status == rsValid)
                QCOMPARE(q(fillingWords(r.stageClear.fillings.at(0), r.stageClear.fillings.at(0).specialCleared)),
                         clause);
            else
                QCOMPARE(q(fieldWords(*r.stageClear.fields)), clause);
        }
    }

    void changesAndOtherEdition()
    {
        QCOMPARE(q(changeWords(Change{3, "0", "D"})), QStringLiteral("0 as D (character 4)"));
        QCOMPARE(q(otherEditionSentence(OtherEdition{Morrowick, {ReadMode::Puzzle, ReadMode::StageClear}})),
                 QStringLiteral("This is a Morrowick password: valid in Puzzle Mode and Stage Clear Mode."));
    }

    // The page's notes: a correction by its mode and place, and the
    // characters read as others in one sentence.
    void pageNotes()
    {
        QCOMPARE(q(correctionWords(ReadMode::Puzzle, Correction{"FP5J29CK", 3, rsValid})),
                 QStringLiteral("Puzzle Mode, character 4"));
        QCOMPARE(q(correctionWords(ReadMode::StageClear, Correction{"N7DJ29CI", 7, rsBeyondWindow})),
                 QStringLiteral("Stage Clear Mode, character 8 (beyond the window)"));
        QCOMPARE(q(changesSentence({})), QString());
        QCOMPARE(q(changesSentence(read("%!?0%YY7", Skelvane).changes)), QStringLiteral("Read 0 as D (character 4)."));
        QCOMPARE(q(changesSentence({Change{0, "I", "1"}, Change{3, "0", "D"}, Change{6, "|", "1"}})),
                 QStringLiteral("Read I as 1 (character 1), 0 as D (character 4) and | as 1 (character 7)."));
    }
};

QTEST_GUILESS_MAIN(tst_svwords)
#include "tst_svwords.moc"
