// SPDX-License-Identifier: MIT
// The progress model against the window's Make Password: the same engine
// inputs, written the same way, give the same password and leave the engine
// in the same state; and the page rules as the window applies them.

#include "engine/makepassword.h"
#include "engine/svpuzzle.h"
#include "engine/svmodel.h"
#include "tests/engine/windowvalue.h"

#include <QtTest>

#include <numeric>
#include <tuple>

using namespace svmodel;

// Runs the password pages twice through the same engine globals and compares the outcomes. The
// window helpers write the inputs as the window does, call the encoder and finish in tail();
// makePassword() then has to give the same text and leave the same engine state. scrambleEngine()
// comes before both runs, because the globals keep their values from one call to the next. The
// second half tests the page rules, plain functions that map a page's values to new ones. The
// declarations here let the model's types be test data columns.
Q_DECLARE_METATYPE(svmodel::PuzzleProgress)
Q_DECLARE_METATYPE(svmodel::VsProgress)
Q_DECLARE_METATYPE(svmodel::StageClearProgress)
Q_DECLARE_METATYPE(svmodel::VsCharacterEvent)
Q_DECLARE_METATYPE(svmodel::VsCharacterPage)
Q_DECLARE_METATYPE(svmodel::VsCharacterChange)
Q_DECLARE_METATYPE(svmodel::ClearStageType)
Q_DECLARE_METATYPE(std::optional<svmodel::StageParts>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using Word = std::uint16_t;

// Everything of the engine's state that a password touches.
auto engineState()
{
    using namespace svpuzzle;
    // make_tuple() copies the values, arrays included, so a state taken earlier is not touched by
    // a later scrambleEngine(). GameEdition is compared too, though scrambleEngine() leaves it
    // alone.
    return std::make_tuple(PuzStage, PuzExtra, PuzHours, PuzMinutes, PuzSeconds, VsStage, VsContinues,
                           VsDifficulty, VsGoodEnding, VsCharacter, VsCharBank, VsFreed, ClearScoreLow,
                           ClearScoreHigh, ClearStageHigh, ClearStageLow, ClearSpecial, ClearRound,
                           ClearFinalState, PwWords, PwSymbols, CharSetIndex, GameEdition);
}

// Overwrites the inputs, the words and the symbols with a marker. Starting both runs from it
// exposes a missing write: a variable that one path sets and the other forgets ends as the proper
// value on one side and 0x5A5A on the other.
void scrambleEngine()
{
    using namespace svpuzzle;
    PuzStage = PuzExtra = PuzHours = PuzMinutes = PuzSeconds = 0x5A5A;
    VsStage = VsContinues = VsDifficulty = VsGoodEnding = VsCharacter = VsCharBank = 0x5A5A;
    VsFreed.fill(0x5A);
    ClearScoreLow = ClearScoreHigh = ClearStageHigh = ClearStageLow = 0x5A5A;
    ClearSpecial = ClearRound = ClearFinalState = 0x5A5A;
    PwWords.fill(0x5A5A);
    PwSymbols.fill(0x5A5A);
    // A value other than the 0 that tail() sets, so makePassword() must set the index itself to
    // end in the same state.
    CharSetIndex = 3;
}

// Ends the path of the window helpers. One of the Encode functions has to run first, since the
// steps here turn what it left in the engine into symbols and then into text.
std::string tail()
{
    svpuzzle::CharSetIndex = 0;   // the hidden character-set selector
    svpuzzle::SplitIntoSymbols();
    std::string text;
    svpuzzle::SymbolsToPassword(text);
    return text;
}

// The window's Make Password, page by page, as it reads its controls.
std::string windowPuzzle(int hours, int minutes, int seconds, int stageHi, int stageLo, bool extra)
{
    svpuzzle::PuzHours = Word(hours);
    svpuzzle::PuzMinutes = Word(minutes);
    svpuzzle::PuzSeconds = Word(seconds);
    // Counts stages from 0, ten to a high number: 3-7 becomes 2 * 10 + 6 = 26, and 6-10, the last,
    // becomes 59.
    svpuzzle::PuzStage = Word((stageHi - 1) * 10 + (stageLo - 1));
    svpuzzle::PuzExtra = extra ? 1 : 0;
    svpuzzle::EncodePuzzleMode();
    return tail();
}

// Bit i of freed stands for character i + 1, as character 0 is not on the freed list. inUse is the
// character number itself, from 0 to 8.
std::string windowVs(int stage, int difficulty, int continues, bool goodEnding, unsigned freed, int inUse)
{
    svpuzzle::VsStage = Word(stage);
    svpuzzle::VsDifficulty = Word(difficulty);
    svpuzzle::VsContinues = Word(continues);
    svpuzzle::VsGoodEnding = goodEnding ? 1 : 0;
    for (std::size_t i = 0; i < 8; ++i)
        svpuzzle::VsFreed[i] = (freed >> i & 1u) ? 2 : 0;
    // Character 0 has a code of its own, 4 in bank 0. The other eight are split into two banks of
    // four: 4 gives code 3 in bank 0, 5 gives code 0 in bank 1, and 8 gives code 3 in bank 1.
    if (inUse == 0) {
        svpuzzle::VsCharacter = 4;
        svpuzzle::VsCharBank = 0;
    } else {
        svpuzzle::VsCharacter = Word((inUse - 1) % 4);
        svpuzzle::VsCharBank = Word((inUse - 1) / 4);
    }
    svpuzzle::EncodeVsMode();
    return tail();
}

std::string windowStageClear(ClearStageType type, int high, int low, bool cleared, int score)
{
    // The score is split into 16-bit halves: 99999 = 1 * 65536 + 34463, so the high word is 1 and
    // the low word 34463.
    svpuzzle::ClearScoreLow = Word(score & 0xFFFF);
    svpuzzle::ClearScoreHigh = Word(score >> 16);
    svpuzzle::ClearStageHigh = Word(high);
    svpuzzle::ClearStageLow = Word(low);
    // A first value taken from the field. The final stage replaces it below, while the special
    // stage keeps it, so its round is the high field less 1.
    svpuzzle::ClearRound = Word(high - 1);
    const bool morrowick = svpuzzle::GameEdition != svpuzzle::Skelvane;
    if (type == ctCustom && cleared)
        svpuzzle::ClearSpecial = 1;
    else if (type == ctSpecial)
        svpuzzle::ClearSpecial = morrowick ? 1 : 0;
    else
        svpuzzle::ClearSpecial = type == ctFinal ? 1 : 0;
    // The fixed stages overwrite the numbers written above, so this has to come after them. On
    // Morrowick the final state carries the tick, 2 with it and 1 without. On Skelvane the state
    // is 0 either way, and the tick leaves no trace in the inputs.
    if (type == ctFinal) {
        svpuzzle::ClearStageHigh = 6;
        svpuzzle::ClearStageLow = 1;
        svpuzzle::ClearRound = 6;
        svpuzzle::ClearFinalState = morrowick ? (cleared ? 2 : 1) : 0;
    } else if (type == ctSpecial) {
        svpuzzle::ClearStageHigh = 4;
        svpuzzle::ClearStageLow = 1;
        svpuzzle::ClearFinalState = morrowick ? 1 : 0;
    } else {
        svpuzzle::ClearFinalState = 0;
    }
    svpuzzle::EncodeStageClearMode();
    return tail();
}

// Unpacks a bit mask, bit i for character i + 1: 0x24 has bits 2 and 5 set, so characters 3 and 6
// are freed.
std::array<bool, 8> freedOf(unsigned mask)
{
    std::array<bool, 8> freed{};
    for (std::size_t i = 0; i < 8; ++i)
        freed[i] = (mask >> i & 1u) != 0;
    return freed;
}

// A change of the Vs. character controls: the freed checks (none for -1),
// the use list and its selection (none for an empty list).
VsCharacterChange changeOf(int freedMask, std::vector<int> useList = {}, int useIndex = 0)
{
    VsCharacterChange change;
    // A field left unset means that the page keeps what it has, which is not the same as clearing
    // it: a mask of 0 unchecks all eight, -1 leaves the checks alone.
    if (freedMask >= 0)
        change.freed = freedOf(unsigned(freedMask));
    if (!useList.empty()) {
        change.useList = std::move(useList);
        change.useIndex = useIndex;
    }
    return change;
}

std::vector<int> firstCharacters(int count)
{
    std::vector<int> characters(std::size_t(count), 0);
    std::iota(characters.begin(), characters.end(), 0);
    return characters;
}

// Has to be called before other columns are added, since the rows stream the edition first and
// values are matched to columns by order.
void addEditions()
{
    QTest::addColumn<svmodel::Edition>("edition");
}

} // namespace

class tst_svmodel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { svpuzzle::BuildCharTables(); }
    void cleanupTestCase() { svpuzzle::ReleaseCharTables(); }

    void puzzleAsTheWindow_data()
    {
        addEditions();
        QTest::addColumn<PuzzleProgress>("progress");
        for (const svmodel::Edition edition : svmodel::Editions) {
            const char *name = edition == svmodel::Edition::Skelvane ? "Skelvane" : "Morrowick";
            QTest::addRow("%s 1-1 0:00:00", name) << edition << PuzzleProgress{};
            // The upper end of the page's ranges, which gives the largest stage number, 59,
            // together with the longest time.
            QTest::addRow("%s 6-10 extra 9:59:59", name) << edition << PuzzleProgress{6, 10, 9, 59, 59, true};
            QTest::addRow("%s 3-7 1:02:03", name) << edition << PuzzleProgress{3, 7, 1, 2, 3, false};
            QTest::addRow("%s 2-1 extra 0:30:45", name) << edition << PuzzleProgress{2, 1, 0, 30, 45, true};
        }
    }

    void puzzleAsTheWindow()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(PuzzleProgress, progress);
        scrambleEngine();
        // The window helpers take the edition from this global and do not set it, while
        // makePassword() gets it as an argument.
        svpuzzle::GameEdition = editionNumber(edition);
        const std::string expected = windowPuzzle(progress.hours, progress.minutes, progress.seconds,
                                                  progress.stageHigh, progress.stageLow, progress.extra);
        const auto expectedState = engineState();
        // Without this second scramble the model would start from the window's values, and an
        // input it forgets to write would go unseen. The snapshot has to be taken before it.
        scrambleEngine();
        QCOMPARE(svpuzzle::makePassword(progress, edition), expected);
        QVERIFY(engineState() == expectedState);
        QCOMPARE(svpuzzle::makePassword(engineInputs(progress), edition), expected);
    }

    void vsAsTheWindow_data()
    {
        QTest::addColumn<VsProgress>("progress");
        // The same freed characters a second time, as the bit mask that windowVs() takes. The two
        // have to agree in each row.
        QTest::addColumn<unsigned>("freedMask");
        QTest::newRow("Tamsel, Easy, Tobbin, none freed")
            << VsProgress{0, dfEasy, 0, false, coStageSync, {}, 0} << 0u;
        QTest::newRow("Gorvath, Very Hard, 127, best ending, Ombrel, all freed")
            << VsProgress{11, dfVeryHard, 127, true, coAllFreed, freedOf(0xFF), 8} << 0xFFu;
        QTest::newRow("Pellum, Normal, Brannock, Stage Sync")
            << VsProgress{2, dfNormal, 3, false, coStageSync, freedOf(0x03), 2} << 0x03u;
        // Custom allows a character in use that is not freed: 0x11 frees 1 and 5, while 7 is in
        // use.
        QTest::newRow("Custom: Vash Tor in use, not freed")
            << VsProgress{5, dfHard, 12, true, coCustom, freedOf(0x11), 7} << 0x11u;
        QTest::newRow("Zintar, Normal, Pibbet, first bank's last")
            << VsProgress{10, dfNormal, 64, false, coCustom, freedOf(0xA5), 5} << 0xA5u;
        QTest::newRow("Custom: Dornel")
            << VsProgress{9, dfEasy, 1, true, coCustom, freedOf(0x80), 4} << 0x80u;
    }

    void vsAsTheWindow()
    {
        QFETCH(VsProgress, progress);
        QFETCH(unsigned, freedMask);
        scrambleEngine();
        svpuzzle::GameEdition = svpuzzle::Skelvane;
        // The character is read from the optional without a check, so a row of this test needs
        // one. vsWithoutCharacter() covers its absence.
        const std::string expected = windowVs(progress.stage, progress.difficulty, progress.continues,
                                              progress.bestEnding, freedMask, *progress.character);
        const auto expectedState = engineState();
        scrambleEngine();
        QCOMPARE(svpuzzle::makePassword(progress, svmodel::Edition::Skelvane), std::optional(expected));
        QVERIFY(engineState() == expectedState);
        QVERIFY(isWindowValue(progress));
    }

    // The window's warning box: No leaves the inputs before the character
    // written and encodes nothing; Yes (or no question at all) uses Tobbin.
    void vsWithoutCharacter_data()
    {
        QTest::addColumn<int>("answer");   // -1 no question asked, 0 No, 1 Yes
        QTest::newRow("No") << 0;
        QTest::newRow("Yes") << 1;
        QTest::newRow("nobody to ask") << -1;
    }

    void vsWithoutCharacter()
    {
        QFETCH(int, answer);
        // The last field is the character in use, left empty to raise the question. The mask 0x0F
        // frees characters 1 to 4.
        VsProgress progress{4, dfHard, 9, true, coCustom, freedOf(0x0F), std::nullopt};
        scrambleEngine();
        int asked = 0;
        std::function<bool()> confirm;
        if (answer >= 0)
            confirm = [&asked, answer] { ++asked; return answer == 1; };
        const std::optional<std::string> password = svpuzzle::makePassword(progress, svmodel::Edition::Skelvane, confirm);
        QCOMPARE(asked, answer >= 0 ? 1 : 0);
        QCOMPARE(svpuzzle::VsStage, Word(4));
        QCOMPARE(svpuzzle::VsContinues, Word(9));
        // Freed characters are stored as 2, not 1. They are written before the question is put, so
        // they are there after a No as well.
        QCOMPARE(svpuzzle::VsFreed, (std::array<std::uint8_t, 8>{2, 2, 2, 2, 0, 0, 0, 0}));
        if (answer == 0) {
            QVERIFY(!password);
            QCOMPARE(svpuzzle::VsCharacter, Word(0x5A5A));   // not written
            QCOMPARE(svpuzzle::PwWords[0], Word(0x5A5A));    // nothing encoded
            return;
        }
        // Using Tobbin by way of the question has to give the same password as choosing character
        // 0 outright, which ends as code 4 in bank 0.
        progress.character = 0;
        const auto withTobbin = svpuzzle::makePassword(progress, svmodel::Edition::Skelvane);
        QCOMPARE(password, withTobbin);
        QCOMPARE(svpuzzle::VsCharacter, Word(4));
        QCOMPARE(svpuzzle::VsCharBank, Word(0));
    }

    void stageClearAsTheWindow_data()
    {
        addEditions();
        QTest::addColumn<StageClearProgress>("progress");
        QTest::addColumn<int>("specialAfter");   // ClearSpecial after the encoder
        for (const svmodel::Edition edition : svmodel::Editions) {
            const bool mw = edition == svmodel::Edition::Morrowick;
            const char *name = mw ? "Morrowick" : "Skelvane";
            QTest::addRow("%s custom 1-1, score 0", name) << edition << StageClearProgress{} << 0;
            // 65535 is the largest score that fits in the low word. 65536 in the next row leaves 0
            // there and puts 1 in the high word.
            QTest::addRow("%s custom 4-3 cleared, 65535", name)
                << edition << StageClearProgress{ctCustom, 4, 3, true, 65535} << 1;
            QTest::addRow("%s custom 6-5, 65536", name)
                << edition << StageClearProgress{ctCustom, 6, 5, false, 65536} << 0;
            // The special stage has ClearSpecial set on Morrowick but not on Skelvane, and on
            // Morrowick a final state of 1 goes with it.
            QTest::addRow("%s special, 12345", name)
                << edition << StageClearProgress{ctSpecial, 4, 1, false, 12345} << (mw ? 1 : 0);
            // Morrowick's final stage unticked: the encoder itself sets ClearSpecial.
            QTest::addRow("%s final unticked, 99999", name)
                << edition << StageClearProgress{ctFinal, 6, 1, false, 99999} << 1;
            QTest::addRow("%s final ticked, 500", name)
                << edition << StageClearProgress{ctFinal, 6, 1, true, 500} << 1;
        }
    }

    void stageClearAsTheWindow()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(StageClearProgress, progress);
        QFETCH(int, specialAfter);
        scrambleEngine();
        svpuzzle::GameEdition = editionNumber(edition);
        const std::string expected = windowStageClear(progress.stageType, progress.stageHigh, progress.stageLow,
                                                      progress.specialCleared, progress.score);
        const auto expectedState = engineState();
        scrambleEngine();
        QCOMPARE(svpuzzle::makePassword(progress, edition), expected);
        QVERIFY(engineState() == expectedState);
        // Read after the encoder ran, so this sees what the encoder left, which need not be what
        // was put in.
        QCOMPARE(int(svpuzzle::ClearSpecial), specialAfter);
        QVERIFY(isWindowValue(progress));
    }

    void stageClearInputs()
    {
        // The inputs listed below are score low, score high, stage high, stage low, round, special
        // and final state. The low word is 99999 - 65536 = 34463, and the closing 2 is Morrowick's
        // ticked final stage.
        const StageClearInputs final = engineInputs({ctFinal, 6, 1, true, 99999}, svmodel::Edition::Morrowick);
        QCOMPARE(final, (StageClearInputs{99999 - 65536, 1, 6, 1, 6, 1, 2}));
        // The special stage reads the high field for its round.
        const StageClearInputs special = engineInputs({ctSpecial, 4, 1, false, 7}, svmodel::Edition::Skelvane);
        QCOMPARE(special, (StageClearInputs{7, 0, 4, 1, 3, 0, 0}));
    }

    // ---- Page rules ----

    void names()
    {
        QVERIFY(CharacterNames[7] == "Vash Tor");
        // The freed list spells this name differently from the character list, so the loop below
        // skips index 6. The other entries are shifted by one because the freed list leaves out
        // character 0.
        QVERIFY(FreeableNames[6] == "Vashtor");
        for (std::size_t i = 0; i < kFreeableCount; ++i)
            if (i != 6)
                QCOMPARE(FreeableNames[i], CharacterNames[i + 1]);
        QVERIFY(VsStageNames[10] == "Zintar");
        QVERIFY(VsStageNames[11] == "Gorvath");
        QCOMPARE(stageText(3, 7), std::string("3-7"));
    }

    void stagesOffered()
    {
        // The numbers are counts, and a lower difficulty cuts the list at its end: Easy's last
        // stage is index 9 and Normal's is index 10.
        QCOMPARE(vsStagesOffered(dfEasy), 10);
        QCOMPARE(vsStagesOffered(dfNormal), 11);
        QCOMPARE(vsStagesOffered(dfHard), 12);
        QCOMPARE(vsStagesOffered(dfVeryHard), 12);
    }

    void stageSync_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<unsigned>("freed");
        QTest::newRow("Tamsel: none") << 0 << 0x00u;
        QTest::newRow("Orvik: Quellan") << 1 << 0x01u;
        QTest::newRow("Pellum: the first 2") << 2 << 0x03u;
        // Stage n frees the first n characters: 7 gives 0x7F and 8 gives 0xFF. With eight to free,
        // the later stages add nothing.
        QTest::newRow("Cobrin: the first 7") << 7 << 0x7Fu;
        QTest::newRow("Varnath: all") << 8 << 0xFFu;
        QTest::newRow("Gorvath: all") << 11 << 0xFFu;
    }

    void stageSync()
    {
        QFETCH(int, stage);
        QFETCH(unsigned, freed);
        QCOMPARE(stageSyncFreed(stage), freedOf(freed));
        // The mask 0xAA matches no stage's set, so it shows that Stage Sync ignores the checks and
        // works out its own.
        QCOMPARE(optionFreed(coStageSync, stage, freedOf(0xAA)), freedOf(freed));
        // The use list: Tobbin and the freed characters, in order.
        std::vector<int> offered{0};
        for (int i = 0; i < 8; ++i)
            if (freed >> i & 1u)
                offered.push_back(i + 1);
        QCOMPARE(offeredCharacters(coStageSync, freedOf(freed)), offered);
    }

    void options()
    {
        // 0x24 differs from all, from none and from the 0x07 that Stage Sync would give at stage
        // 3, so a mix-up of options shows.
        const auto checks = freedOf(0x24);
        QCOMPARE(optionFreed(coCustom, 3, checks), checks);
        QCOMPARE(optionFreed(coAllFreed, 3, checks), freedOf(0xFF));
        QCOMPARE(optionFreed(coNoneFreed, 3, checks), freedOf(0));
        const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QCOMPARE(offeredCharacters(coCustom, freedOf(0)), all);   // whatever is checked
        QCOMPARE(offeredCharacters(coAllFreed, freedOf(0xFF)), all);
        QCOMPARE(offeredCharacters(coNoneFreed, freedOf(0)), std::vector<int>{0});
        // Custom offers 0 to 8, so these are the numbers just outside at either end.
        QVERIFY(!isOffered(coCustom, checks, 9));
        QVERIFY(!isOffered(coCustom, checks, -1));
    }

    void specialCleared()
    {
        QVERIFY(!specialClearedAvailable(ctCustom, 3));
        QVERIFY(specialClearedAvailable(ctCustom, 4));
        QVERIFY(!specialClearedAvailable(ctSpecial, 4));
        QVERIFY(specialClearedAvailable(ctFinal, 6));
    }

    // ---- The page rules applied to a page as it stands ----

    void keptSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("still listed") << 3 << 9 << 3;
        QTest::newRow("the last one") << 8 << 9 << 8;
        // An index beyond the shortened list moves to its last entry: 8 in a list of 3 becomes 2.
        // No selection, -1, is not turned into one.
        QTest::newRow("gone: the last") << 8 << 3 << 2;
        QTest::newRow("none stays none") << -1 << 9 << -1;
    }

    void keptSelection()
    {
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, kept);
        QCOMPARE(svmodel::keptSelection(selected, count), kept);
    }

    void vsStageList_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("Easy keeps Tamsel") << int(dfEasy) << 0 << 10 << 0;
        // Easy has 10 stages, so index 11 is cut to 9. An index that the shorter list still holds
        // is left as it is, as in the rows that keep their stage.
        QTest::newRow("Easy from Gorvath: Tellimor") << int(dfEasy) << 11 << 10 << 9;
        QTest::newRow("Easy from Zintar: Tellimor") << int(dfEasy) << 10 << 10 << 9;
        QTest::newRow("Normal from Gorvath: Zintar") << int(dfNormal) << 11 << 11 << 10;
        QTest::newRow("Normal keeps Zintar") << int(dfNormal) << 10 << 11 << 10;
        QTest::newRow("Hard keeps Cobrin") << int(dfHard) << 7 << 12 << 7;
        QTest::newRow("Very Hard keeps Gorvath") << int(dfVeryHard) << 11 << 12 << 11;
    }

    void vsStageList()
    {
        QFETCH(int, difficulty);
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, selectedAfter);
        QCOMPARE(svmodel::vsStageList(difficulty, selected), (VsStageList{count, selectedAfter}));
    }

    void vsCharacterChange_data()
    {
        QTest::addColumn<VsCharacterEvent>("event");
        // A page is the option, the stage, the freed checks and the index selected in the use
        // list, with -1 for no selection.
        QTest::addColumn<VsCharacterPage>("page");
        QTest::addColumn<VsCharacterChange>("change");
        const auto all = firstCharacters(9);
        // Stage Sync follows every event, from the stage and the character in use.
        QTest::newRow("Stage Sync chosen at Cobrin")
            << veOptionChosen << VsCharacterPage{coStageSync, 7, freedOf(0x24), 0}
            << changeOf(0x7F, firstCharacters(8), 0);
        // The selected index is 8, but stage 2 offers three characters, so the selection falls to
        // the last place, 2.
        QTest::newRow("Stage Sync: Ombrel in use, then Pellum: Brannock")
            << veStageChosen << VsCharacterPage{coStageSync, 2, freedOf(0xFF), 8}
            << changeOf(0x03, {0, 1, 2}, 2);
        QTest::newRow("Stage Sync at Varnath: all")
            << veCharacterChosen << VsCharacterPage{coStageSync, 8, freedOf(0xFF), 5} << changeOf(0xFF, all, 5);
        QTest::newRow("Stage Sync at Gorvath: all")
            << veFreedListClicked << VsCharacterPage{coStageSync, 11, freedOf(0xFF), 8} << changeOf(0xFF, all, 8);
        QTest::newRow("Stage Sync at Tamsel: Tobbin alone")
            << veStageChosen << VsCharacterPage{coStageSync, 0, freedOf(0x01), 1} << changeOf(0x00, {0}, 0);
        // Here -1 becomes 0, unlike in keptSelection(), where no selection stays none.
        QTest::newRow("Stage Sync without a character in use: Tobbin")
            << veCharacterChosen << VsCharacterPage{coStageSync, 3, freedOf(0x07), -1}
            << changeOf(0x07, {0, 1, 2, 3}, 0);
        // The mask 0x1F has bit 4 set, a fifth character. Stage 4 frees four, so the checks return
        // to 0x0F.
        QTest::newRow("Stage Sync undoes a toggle")
            << veFreedCheckToggled << VsCharacterPage{coStageSync, 4, freedOf(0x1F), 2}
            << changeOf(0x0F, {0, 1, 2, 3, 4}, 2);
        // Choosing another option.
        QTest::newRow("Custom chosen keeps the checks, offers all nine")
            << veOptionChosen << VsCharacterPage{coCustom, 3, freedOf(0x24), 3} << changeOf(-1, all, 3);
        QTest::newRow("Custom after None Freed keeps Tobbin")
            << veOptionChosen << VsCharacterPage{coCustom, 5, freedOf(0), 0} << changeOf(-1, all, 0);
        QTest::newRow("All Freed chosen")
            << veOptionChosen << VsCharacterPage{coAllFreed, 1, freedOf(0x01), 1} << changeOf(0xFF, all, 1);
        QTest::newRow("None Freed chosen: Tobbin alone, selected")
            << veOptionChosen << VsCharacterPage{coNoneFreed, 9, freedOf(0xFF), 6} << changeOf(0x00, {0}, 0);
        QTest::newRow("an option chosen without a character in use")
            << veOptionChosen << VsCharacterPage{coAllFreed, 0, freedOf(0), -1} << changeOf(0xFF, all, 0);
        // Toggles of the freed list.
        QTest::newRow("Custom lets a toggle stand")
            << veFreedCheckToggled << VsCharacterPage{coCustom, 2, freedOf(0x81), 7} << changeOf(-1);
        // 0xFB lacks bit 2, and the change sets it again. It holds the checks alone: what All
        // Freed offers does not depend on them, so the list and its selection are left unset.
        QTest::newRow("All Freed checks all again, the use list stays")
            << veFreedCheckToggled << VsCharacterPage{coAllFreed, 2, freedOf(0xFB), 4} << changeOf(0xFF);
        QTest::newRow("None Freed unchecks all again, the use list stays")
            << veFreedCheckToggled << VsCharacterPage{coNoneFreed, 2, freedOf(0x04), -1} << changeOf(0x00);
        // Events that only Stage Sync follows.
        for (const CharOption option : {coCustom, coAllFreed, coNoneFreed}) {
            const char *name = CharOptionNames[std::size_t(option)].data();
            // Three options by three events give nine rows, each expecting a change with nothing
            // set.
            for (const VsCharacterEvent event : {veStageChosen, veCharacterChosen, veFreedListClicked})
                QTest::addRow("%s leaves event %d", name, int(event))
                    << event << VsCharacterPage{option, 6, freedOf(0x3C), 2} << changeOf(-1);
        }
    }

    void vsCharacterChange()
    {
        QFETCH(VsCharacterEvent, event);
        QFETCH(VsCharacterPage, page);
        QFETCH(VsCharacterChange, change);
        QCOMPARE(svmodel::vsCharacterChange(event, page), change);
        // stageSyncChange() gets neither the event nor the checks, so agreeing with it shows that
        // Stage Sync goes by the stage and the selection.
        if (page.option == coStageSync)
            QCOMPARE(stageSyncChange(page.stage, page.useIndex), change);
    }

    void useListPlace_data()
    {
        QTest::addColumn<VsProgress>("progress");
        QTest::addColumn<std::optional<int>>("place");
        const auto vs = [](CharOption option, int stage, unsigned freed, std::optional<int> character) {
            return VsProgress{.stage = stage, .difficulty = dfEasy, .continues = 0, .bestEnding = false,
                              .option = option, .freed = freedOf(freed), .character = character};
        };
        // Named so that the rows stream a std::optional<int>, the column's exact type. A bare
        // std::nullopt has a type of its own.
        const std::optional<int> none;
        // Stage Sync lists the stage's characters, whatever the checks say.
        QTest::newRow("Stage Sync at Pellum: Brannock")
            << vs(coStageSync, 2, 0x00, 2) << std::optional(2);
        QTest::newRow("Stage Sync at Pellum: Fenwick not listed")
            << vs(coStageSync, 2, 0xFF, 3) << none;
        QTest::newRow("Stage Sync at Tamsel: Tobbin") << vs(coStageSync, 0, 0xFF, 0) << std::optional(0);
        QTest::newRow("Custom lists all, checked or not") << vs(coCustom, 0, 0x00, 8) << std::optional(8);
        QTest::newRow("All Freed") << vs(coAllFreed, 0, 0x00, 5) << std::optional(5);
        QTest::newRow("None Freed: Tobbin") << vs(coNoneFreed, 9, 0xFF, 0) << std::optional(0);
        QTest::newRow("None Freed: Quellan not listed") << vs(coNoneFreed, 9, 0xFF, 1) << none;
        QTest::newRow("no character in use") << vs(coCustom, 3, 0xFF, none) << none;
        QTest::newRow("no such character") << vs(coCustom, 3, 0xFF, 9) << none;
        QTest::newRow("a negative character") << vs(coAllFreed, 3, 0xFF, -1) << none;
    }

    void useListPlace()
    {
        QFETCH(VsProgress, progress);
        QFETCH(std::optional<int>, place);
        QCOMPARE(svmodel::useListPlace(progress), place);
    }

    void clearStageType_data()
    {
        QTest::addColumn<ClearStageType>("type");
        QTest::addColumn<std::optional<StageParts>>("fields");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("tickable");
        // Empty fields mean that the page keeps its own stage, while an actual pair replaces it.
        QTest::newRow("custom: as they stand") << ctCustom << std::optional<StageParts>() << true << true;
        QTest::newRow("special: 4-1, never ticked")
            << ctSpecial << std::optional(StageParts{4, 1}) << false << false;
        QTest::newRow("final: 6-1") << ctFinal << std::optional(StageParts{6, 1}) << false << true;
    }

    void clearStageType()
    {
        QFETCH(ClearStageType, type);
        QFETCH(std::optional<StageParts>, fields);
        QFETCH(bool, editable);
        QFETCH(bool, tickable);
        QCOMPARE(clearStageFields(type), fields);
        QCOMPARE(clearStageFieldsEditable(type), editable);
        QCOMPARE(specialClearedTickable(type), tickable);

        // Starts ticked, so that a choice which drops the tick can be told from one that keeps it.
        const StageClearProgress before{ctCustom, 3, 5, true, 4321};
        const StageClearProgress after = stageTypeChosen(before, type);
        const StageParts stage = fields.value_or(StageParts{before.stageHigh, before.stageLow});
        // tickable doubles as the expected tick: custom and final keep it, special loses it, and
        // the score passes through. Custom keeps the tick even at 3-5, because unticking for a low
        // stage number is the task of specialClearedBox().
        QCOMPARE(after, (StageClearProgress{type, stage.high, stage.low, tickable, 4321}));
    }

    void specialClearedBox_data()
    {
        QTest::addColumn<ClearStageType>("type");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("untick");
        QTest::newRow("custom 1") << ctCustom << 1 << false << true;
        QTest::newRow("custom 3") << ctCustom << 3 << false << true;
        QTest::newRow("custom 4") << ctCustom << 4 << true << false;
        QTest::newRow("custom 6") << ctCustom << 6 << true << false;
        // The special stage disables the box without asking for an untick, since stageTypeChosen()
        // has already dropped the tick for that type.
        QTest::newRow("special") << ctSpecial << 4 << false << false;
        QTest::newRow("final") << ctFinal << 6 << true << false;
    }

    void specialClearedBox()
    {
        QFETCH(ClearStageType, type);
        QFETCH(int, high);
        QFETCH(bool, enabled);
        QFETCH(bool, untick);
        QCOMPARE(svmodel::specialClearedBox(type, high), (SpecialClearedBox{enabled, untick}));
        QCOMPARE(specialClearedAvailable(type, high), enabled);
    }

    void pageStages_data()
    {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<bool>("puzzle");
        QTest::addColumn<bool>("clear");
        QTest::newRow("1-1") << 1 << 1 << true << true;
        QTest::newRow("6-5") << 6 << 5 << true << true;
        // Puzzle allows low numbers up to 10 and Stage Clear up to 5, so 6-5 is the last stage
        // both accept and 6-6 is where they part.
        QTest::newRow("6-6") << 6 << 6 << true << false;
        QTest::newRow("6-10") << 6 << 10 << true << false;
        QTest::newRow("6-11") << 6 << 11 << false << false;
        QTest::newRow("7-1") << 7 << 1 << false << false;
        QTest::newRow("0-1") << 0 << 1 << false << false;
        QTest::newRow("1-0") << 1 << 0 << false << false;
    }

    void pageStages()
    {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(bool, puzzle);
        QFETCH(bool, clear);
        QCOMPARE(isPuzzleStage(high, low), puzzle);
        QCOMPARE(isClearStage(high, low), clear);
    }

    void windowValues()
    {
        QVERIFY(isWindowValue(PuzzleProgress{6, 10, 9, 59, 59, true}));
        QVERIFY(!isWindowValue(PuzzleProgress{7, 1, 0, 0, 0, false}));
        QVERIFY(!isWindowValue(PuzzleProgress{1, 1, 0, 60, 0, false}));
        QVERIFY(!isWindowValue(VsProgress{10, dfEasy, 0, false, coCustom, {}, 0}));   // Zintar from Normal
        QVERIFY(!isWindowValue(VsProgress{3, dfEasy, 0, false, coStageSync, freedOf(0x07), 4}));   // Dornel not freed
        // Stage 3 frees 1 to 3, mask 0x07, and the value has to match that set exactly: 0x0F fails
        // although the character in use, 1, is freed.
        QVERIFY(!isWindowValue(VsProgress{3, dfEasy, 0, false, coStageSync, freedOf(0x0F), 1}));   // not Stage Sync's
        QVERIFY(isWindowValue(VsProgress{3, dfEasy, 0, false, coCustom, freedOf(0), 8}));
        // Having no character in use is a state the window can be in, the one that makes it ask.
        QVERIFY(isWindowValue(VsProgress{3, dfEasy, 0, false, coCustom, freedOf(0), std::nullopt}));
        QVERIFY(!isWindowValue(StageClearProgress{ctCustom, 3, 1, true, 0}));
        QVERIFY(!isWindowValue(StageClearProgress{ctCustom, 1, 6, false, 0}));
        // One past the largest score: 99999 still passes in stageClearAsTheWindow().
        QVERIFY(!isWindowValue(StageClearProgress{ctCustom, 1, 1, false, 100000}));
        QVERIFY(!isWindowValue(StageClearProgress{ctSpecial, 4, 1, true, 0}));
        QVERIFY(isWindowValue(StageClearProgress{ctFinal, 6, 1, true, 0}));
    }
};

QTEST_GUILESS_MAIN(tst_svmodel)
#include "tst_svmodel.moc"
