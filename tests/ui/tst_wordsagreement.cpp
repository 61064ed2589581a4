// The dialog's words of a reading and the shared words unit's say the same,
// so that the dialog can take the shared ones without changing what it
// shows: every Puzzle stage, Stage Clear stage and Vs. stage, passwords
// beyond the window, and every filling's name.

#include "progresswords.h"
#include "svwords.h"

#include <QtTest>

namespace {

using namespace svmodel;

// Passwords of every kind the reader tells: made by the page, and odd ones.
std::vector<std::pair<std::string, Edition>> passwords()
{
    std::vector<std::pair<std::string, Edition>> all;
    // Both editions get the same settings: 60 puzzle passwords, 30 with ctCustom, then one each
    // with ctSpecial and ctFinal, so 92 per edition.
    for (const Edition edition : {svpuzzle::Skelvane, svpuzzle::Morrowick}) {
        for (int high = 1; high <= 6; ++high) {
            // The numbers follow from the loop counters so that neighbours differ: high 2 with low
            // 3 gives {2, 3, 2, 15, 56, false}.
            for (int low = 1; low <= 10; ++low)
                all.emplace_back(makePassword(PuzzleProgress{high, low, high % 10, low * 5, 59 - low, low % 2 == 0},
                                              edition),
                                 edition);
            for (int low = 1; low <= 5; ++low)
                all.emplace_back(makePassword(StageClearProgress{ctCustom, high, low, high >= 4, high * 1000}, edition),
                                 edition);
        }
        all.emplace_back(makePassword(StageClearProgress{ctSpecial, 4, 1, false, 5}, edition), edition);
        all.emplace_back(makePassword(StageClearProgress{ctFinal, 6, 1, true, 99999}, edition), edition);
    }
    for (int stage = 0; stage < int(kVsStageCount); ++stage) {
        VsProgress vs;
        vs.stage = stage;
        vs.difficulty = 3;
        vs.continues = stage * 7;
        vs.bestEnding = stage % 2 == 1;
        vs.option = coCustom;
        // The modulo keeps the index inside freed when there are more stages than entries; stage
        // kFreeableCount wraps round to entry 0.
        vs.freed[std::size_t(stage) % kFreeableCount] = true;
        vs.character = 0;
        // This overload may return no password. Such a stage is left out without failing the test,
        // so the list can hold fewer than kVsStageCount of these.
        if (const auto made = makePassword(vs, svpuzzle::Skelvane))
            all.emplace_back(*made, svpuzzle::Skelvane);
    }
    // Literal strings go in without passing through makePassword, so the list isn't limited to
    // what it produces.
    for (const char *odd : {"FP5529CK", "%2?DNX3%", "FPSJ82C!", "S!DJ&9C!", "XBDZ?B1!", "NJNZD924"})
        all.emplace_back(odd, svpuzzle::Skelvane);
    all.emplace_back("N7DJ29CI", svpuzzle::Morrowick);
    return all;
}

} // namespace

class tst_wordsagreement : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before sameWords, so the tables are built before a password is made or
    // read.
    void initTestCase() { svpuzzle::BuildCharTables(); }

    void sameWords()
    {
        // Every password is compared in all three readings, whatever kind it was made as, so words
        // for readings that don't match its kind are covered too. QCOMPARE leaves the function at
        // the first mismatch, and later passwords then go unchecked.
        for (const auto &[password, edition] : passwords()) {
            const Reading r = read(password, edition);
            QCOMPARE(QString::fromStdString(progressWords(r.puzzle)), ProgressWords(r.puzzle));
            QCOMPARE(QString::fromStdString(progressWords(r.vs)), ProgressWords(r.vs));
            QCOMPARE(QString::fromStdString(progressWords(r.stageClear)), ProgressWords(r.stageClear));
            // A reading without fillings passes here with nothing compared.
            for (const auto &f : r.puzzle.fillings)
                QCOMPARE(QString::fromStdString(fillingName(f)), FillingName(f));
            for (const auto &f : r.vs.fillings)
                QCOMPARE(QString::fromStdString(fillingName(f)), FillingName(f));
            for (const auto &f : r.stageClear.fillings)
                QCOMPARE(QString::fromStdString(fillingName(f)), FillingName(f));
        }
        // Mode names don't depend on a password, so one comparison after the loop is enough.
        QCOMPARE(std::string(modeName(ReadMode::Puzzle)), PuzzleModeName().toStdString());
        QCOMPARE(std::string(modeName(ReadMode::Vs)), VsModeName().toStdString());
        QCOMPARE(std::string(modeName(ReadMode::StageClear)), StageClearModeName().toStdString());
    }
};

// Only text is compared, so a QCoreApplication suffices and no display is needed.
QTEST_GUILESS_MAIN(tst_wordsagreement)
#include "tst_wordsagreement.moc"
