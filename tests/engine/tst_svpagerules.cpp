// SPDX-License-Identifier: MIT
// The page rules in the form a page front end applies them (the whole state
// of a page after a change), against the window's rules for the same events.

#include "engine/svmodel.h"
#include "tests/engine/windowvalue.h"

#include <QtTest>

using namespace svmodel;

namespace {

using Freed = std::array<bool, kFreeableCount>;

// Sets the first count flags and leaves the rest false, so firstFreed(2) is true, true, then
// false. The index is unchecked, so count must lie between 0 and kFreeableCount.
Freed firstFreed(int count)
{
    // The braces set every flag to false; a plain declaration would leave the array's bools
    // indeterminate.
    Freed freed{};
    for (int i = 0; i < count; ++i)
        freed[std::size_t(i)] = true;
    return freed;
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data: the data slot fills a table, then
// the test slot runs once per row. Renaming one without the other breaks the pair. The last two
// slots have no table and run once.
class tst_svpagerules : public QObject
{
    Q_OBJECT

private slots:
    void stageForDifficulty_data();
    void stageForDifficulty();
    void difficultyOfEachStage_data();
    void difficultyOfEachStage();
    void clearTimeText_data();
    void clearTimeText();
    void characters_data();
    void characters();
    void stageClear_data();
    void stageClear();
    void fieldRanges();
    void keysAndEditions();
};

// A stage the difficulty does not offer falls back to the highest one it does: 11 becomes 10 at
// Normal and 9 at Easy. The enum values are cast because a cell's type must match its column's
// type, here int.
void tst_svpagerules::stageForDifficulty_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("kept");
    QTest::newRow("Gorvath at Normal selects Zintar") << 11 << int(dfNormal) << 10;
    QTest::newRow("Gorvath at Easy selects Tellimor") << 11 << int(dfEasy) << 9;
    QTest::newRow("Zintar at Very Hard stays") << 10 << int(dfVeryHard) << 10;
    QTest::newRow("Drisk at Easy stays") << 3 << int(dfEasy) << 3;
}

void tst_svpagerules::stageForDifficulty()
{
    QFETCH(int, stage);
    QFETCH(int, difficulty);
    QFETCH(int, kept);
    QCOMPARE(vsStageList(difficulty, stage).selected, kept);
}

void tst_svpagerules::difficultyOfEachStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("difficulty");
    QTest::newRow("Tamsel at Easy") << 0 << int(dfEasy);
    QTest::newRow("Tellimor at Easy") << 9 << int(dfEasy);
    QTest::newRow("Zintar from Normal on") << 10 << int(dfNormal);
    QTest::newRow("Gorvath from Hard on") << 11 << int(dfHard);
}

// The difficulty that first offers a stage, which the stage list offers
// from there on and not below.
void tst_svpagerules::difficultyOfEachStage()
{
    QFETCH(int, stage);
    QFETCH(int, difficulty);
    QCOMPARE(int(vsStageDifficulty(stage)), difficulty);
    // Checks both sides of the threshold. Stage 10 starts at Normal, so Easy must offer no more
    // than ten stages (0 to 9) and the later difficulties at least eleven. The loop relies on the
    // difficulties being consecutive integers.
    for (int d = dfEasy; d <= dfVeryHard; ++d)
        QCOMPARE(stage < vsStagesOffered(d), d >= difficulty);
}

void tst_svpagerules::clearTimeText_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("the start") << 0 << 0 << 0 << "0:00:00";
    QTest::newRow("two digits each") << 0 << 12 << 30 << "0:12:30";
    QTest::newRow("the window's last") << 9 << 59 << 59 << "9:59:59";
    // The text neither clamps nor carries: 63 minutes stay 63 rather than adding an hour. Only
    // minutes and seconds are padded to two digits.
    QTest::newRow("beyond the window") << 15 << 63 << 7 << "15:63:07";
}

void tst_svpagerules::clearTimeText()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    // The namespace has to be spelled out, because the slot of the same name hides the function
    // inside this class.
    QCOMPARE(QString::fromStdString(svmodel::clearTimeText(hours, minutes, seconds)), text);
}

void tst_svpagerules::characters_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("stage");
    QTest::addColumn<Freed>("checks");
    QTest::addColumn<int>("character");
    QTest::addColumn<Freed>("freed");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("kept");
    QTest::newRow("Stage Sync at Cobrin frees seven, offers eight")
        << int(coStageSync) << 7 << Freed{} << 7 << firstFreed(7) << 8 << 7;
    // Stage 2 frees two and offers three, so character 8 is no longer available and the choice
    // drops to 2. The eight checks passed in have no influence.
    QTest::newRow("Stage Sync with Ombrel in use, then Pellum: Brannock")
        << int(coStageSync) << 2 << firstFreed(8) << 8 << firstFreed(2) << 3 << 2;
    QTest::newRow("Stage Sync undoes a toggle")
        << int(coStageSync) << 3 << firstFreed(4) << 0 << firstFreed(3) << 4 << 0;
    // Custom alone takes the checks as given, and they do not narrow the offer: two are set, yet
    // nine characters remain selectable.
    QTest::newRow("Custom keeps the checks and offers all nine")
        << int(coCustom) << 0 << Freed{false, true, false, false, true} << 6
        << Freed{false, true, false, false, true} << 9 << 6;
    QTest::newRow("All Freed checks all again") << int(coAllFreed) << 0 << Freed{} << 3 << firstFreed(8) << 9 << 3;
    // The stage plays no part here: even at 9 all checks are cleared, one character is offered and
    // the choice 5 falls to 0.
    QTest::newRow("None Freed: Tobbin alone") << int(coNoneFreed) << 9 << firstFreed(8) << 5 << Freed{} << 1 << 0;
}

void tst_svpagerules::characters()
{
    QFETCH(int, option);
    QFETCH(int, stage);
    QFETCH(Freed, checks);
    QFETCH(int, character);
    const VsCharacters after = vsCharacters(CharOption(option), stage, checks, character);
    QTEST(after.freed, "freed");
    // QTEST reads the named column of the current row as the type of its first argument, so the
    // size must be cast to int.
    QTEST(int(after.offered.size()), "offered");
    QTEST(after.character, "kept");
    QCOMPARE(freedEditable(CharOption(option)), option == coCustom);
    // The rule's own output goes back into a full progress value, so a combination the window
    // could not hold fails even if it matches the row.
    QVERIFY(isWindowValue(VsProgress{.stage = stage, .difficulty = dfVeryHard, .continues = 0, .bestEnding = false,
                                     .option = CharOption(option), .freed = after.freed,
                                     .character = after.character}));
}

void tst_svpagerules::stageClear_data()
{
    QTest::addColumn<StageClearProgress>("before");
    QTest::addColumn<StageClearProgress>("after");
    QTest::addColumn<bool>("editable");
    // Special forces 4-1 and clears the tick whatever came in, while the last value, 10, passes
    // through unchanged.
    QTest::newRow("special: 4-1, unticked")
        << StageClearProgress{ctSpecial, 5, 3, true, 10} << StageClearProgress{ctSpecial, 4, 1, false, 10} << false;
    QTest::newRow("final: 6-1, keeps the tick")
        << StageClearProgress{ctFinal, 2, 2, true, 0} << StageClearProgress{ctFinal, 6, 1, true, 0} << false;
    // For custom the stage stays as entered and only the tick depends on it: 3-5 loses it, 4-2
    // keeps it.
    QTest::newRow("custom below 4 unticks")
        << StageClearProgress{ctCustom, 3, 5, true, 0} << StageClearProgress{ctCustom, 3, 5, false, 0} << true;
    QTest::newRow("custom from 4 on keeps it")
        << StageClearProgress{ctCustom, 4, 2, true, 0} << StageClearProgress{ctCustom, 4, 2, true, 0} << true;
}

void tst_svpagerules::stageClear()
{
    QFETCH(StageClearProgress, before);
    QFETCH(StageClearProgress, after);
    QCOMPARE(stageClearAfterChange(before), after);
    QTEST(clearStageFieldsEditable(before.stageType), "editable");
    QVERIFY(isWindowValue(after));
}

// Out-of-range input moves to the nearer end of the field's range instead of being rejected or
// wrapped: 11 becomes 10, and -1 becomes 0.
void tst_svpagerules::fieldRanges()
{
    QCOMPARE(clampToField(pfPuzStageLow, 0), 1);
    QCOMPARE(clampToField(pfPuzStageLow, 11), 10);
    QCOMPARE(clampToField(pfPuzHours, 10), 9);
    QCOMPARE(clampToField(pfVsContinues, 128), 127);
    QCOMPARE(clampToField(pfClearStageLow, 6), 5);
    QCOMPARE(clampToField(pfClearScore, 123456), 99999);
    QCOMPARE(clampToField(pfClearScore, -1), 0);
    // Every field's ends are window values, one past them not.
    const FieldRange puz = PageFieldRanges[pfPuzMinutes];
    // The other members keep their defaults, so the two checks differ only in the minutes.
    QVERIFY(isWindowValue(PuzzleProgress{.minutes = puz.high}));
    QVERIFY(!isWindowValue(PuzzleProgress{.minutes = puz.high + 1}));
}

void tst_svpagerules::keysAndEditions()
{
    QCOMPARE(nameKey(DifficultyNames[dfVeryHard]), std::string("very-hard"));
    QCOMPARE(nameKey(CharOptionNames[coStageSync]), std::string("stage-sync"));
    QVERIFY(hasVsMode(svmodel::Edition::Skelvane));
    QVERIFY(!hasVsMode(svmodel::Edition::Morrowick));
    // Each edition's facts, and the integer the window's engine holds it as:
    // 0 and 1 are the editions, nothing else is one.
    for (const svmodel::Edition edition : svmodel::Editions) {
        QCOMPARE(svmodel::editionOf(svmodel::editionNumber(edition)), edition);
        QCOMPARE(svmodel::otherEdition(svmodel::otherEdition(edition)), edition);
        // Needed beside the check above, since a function returning its argument would also pass
        // when applied twice.
        QVERIFY(svmodel::otherEdition(edition) != edition);
        QCOMPARE(svmodel::editionKey(edition), nameKey(svmodel::editionName(edition)));
    }
    QCOMPARE(svmodel::editionName(svmodel::Edition::Morrowick), std::string_view("Morrowick"));
    // -1 and 2 sit just outside the valid numbers; 256 would pass as 0 if the value were cut to
    // eight bits before the test.
    for (const int noEdition : {-1, 2, 3, 256})
        QVERIFY(!svmodel::editionOf(noEdition));
}

// Supplies a main without an application object, so a test added here cannot rely on an event loop
// or widgets. The moc include has to follow because the Q_OBJECT class is defined in a source
// file.
QTEST_APPLESS_MAIN(tst_svpagerules)
#include "tst_svpagerules.moc"
