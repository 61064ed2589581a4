// SPDX-License-Identifier: MIT
// The rules that keep the window's inputs consistent: which events empty the
// shown password, the extra Vs. stages, Stage Sync and the character options,
// the Stage Clear stage types, the edition switch and the About box. Every
// test drives the real window with real mouse and key events.

#include "tests/ui/mainwindowtest.h"

#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "engine/svpuzzle.h"
#include "ui/widgets/checklistbox.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// The order is the use list's index order, so tests cut the expected list with mid(0, n). The
// freed list has eight rows without Tobbin: its row i stands for entry i + 1 here.
const QStringList kAllNames = {"Tobbin", "Quellan", "Brannock", "Fenwick", "Dornel",
                               "Pibbet", "Grusk", "Vash Tor", "Ombrel"};

// Stage Sync's routine, and the five handlers that run it under Stage Sync.
struct StageSyncCaller {
    // Goes into the data row's name, so a failing row tells which routine ran.
    const char *name;
    // A plain function pointer is enough because the lambdas below capture nothing; the window is
    // handed in at the call.
    void (*run)(TfmMain &window);
};
// The positions matter. stageSyncIsOneRoutine_data uses 0 for the routine itself, starts its
// unsynced rows at 2 and treats 5 as the toggle handler, so an entry added or moved here means
// changing those numbers too.
const StageSyncCaller kStageSyncCallers[] = {
    {"ApplyStageSync", [](TfmMain &window) { window.ApplyStageSync(); }},
    {"rgVsCharOptionsClick", [](TfmMain &window) { window.rgVsCharOptionsClick(); }},
    {"cbVsStageClick", [](TfmMain &window) { window.cbVsStageClick(); }},
    {"cbVsUseCharClick", [](TfmMain &window) { window.cbVsUseCharClick(); }},
    {"clbVsCharsClick", [](TfmMain &window) { window.clbVsCharsClick(); }},
    {"clbVsCharsClickCheck", [](TfmMain &window) { window.clbVsCharsClickCheck(); }},
};

} // namespace

// Qt Test runs the private slots and pairs each test with the slot of the same name plus _data,
// whose rows it repeats the test for. A renamed test needs its data slot renamed with it. The
// helpers under the plain private section are not run as tests. The tests read the window back by
// object name, and those that skip a click for index 0 count on the window starting with Stage
// Sync and the first difficulty chosen.
class tst_couplingrules : public MainWindowTest
{
    Q_OBJECT

private slots:
    void stageSyncFreesCharactersBeforeTheStage_data();
    void stageSyncFreesCharactersBeforeTheStage();
    void stageSyncIsOneRoutine_data();
    void stageSyncIsOneRoutine();
    void stageSyncKeepsTheCharacterInUseWhileListed_data();
    void stageSyncKeepsTheCharacterInUseWhileListed();
    void characterOptionsFillTheUseList_data();
    void characterOptionsFillTheUseList();
    void freedToggleIsUndoneOutsideCustom_data();
    void freedToggleIsUndoneOutsideCustom();
    void difficultyAddsExtraStages_data();
    void difficultyAddsExtraStages();
    void stageTypeCouplesFieldsAndSpecialBox_data();
    void stageTypeCouplesFieldsAndSpecialBox();
    void leavingHighFieldDecidesSpecialBox_data();
    void leavingHighFieldDecidesSpecialBox();
    void resultClearing_data();
    void resultClearing();
    void editionSwitchHidesAndRestoresVsPage();
    void editionItemsFormOneGroup();
    void aboutBox();

private:
    // What the window shows.
    QString password() const;
    int radioIndex(const char *group) const;
    QList<bool> freedChecks() const;
    QStringList comboItems(const char *name) const;
    int comboIndex(const char *name) const { return child<TdsComboBox>(name)->ItemIndex(); }

    void setFreedPattern(const QList<bool> &pattern);
};

QString tst_couplingrules::password() const
{
    // An unknown property would read as an empty string, just like a cleared result. Tests that
    // expect clearing therefore first check that a password is shown.
    return child<QWidget>("pPassword")->property("Caption").toString();
}

int tst_couplingrules::radioIndex(const char *group) const
{
    // The chosen item is read from the group's property, not from its buttons. A missing property
    // would read as 0, the first item.
    return child<QGroupBox>(group)->property("ItemIndex").toInt();
}

QList<bool> tst_couplingrules::freedChecks() const
{
    auto *list = child<QListWidget>("clbVsChars");
    QList<bool> checks;
    // A partly checked row counts as not freed, since the comparison is with Qt::Checked alone.
    for (int i = 0; i < list->count(); ++i)
        checks << (list->item(i)->checkState() == Qt::Checked);
    return checks;
}

QStringList tst_couplingrules::comboItems(const char *name) const
{
    auto *combo = child<TdsComboBox>(name);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Under "Custom" the user may set any pattern; used to start from known checks.
void tst_couplingrules::setFreedPattern(const QList<bool> &pattern)
{
    // The checks are read again for each row and only a differing row is toggled, so a row already
    // right is left untouched. From {true, false} to {true, true}, for instance, row 1 gets the
    // one toggle.
    for (int i = 0; i < pattern.size(); ++i)
        if (freedChecks().at(i) != pattern.at(i))
            toggleChecked("clbVsChars", i);
    // This confirms that the toggles stood, which needs Custom to be chosen. On failure QCOMPARE
    // returns from this helper only; the calling test runs on, already marked as failed.
    QCOMPARE(freedChecks(), pattern);
}

// The checks Stage Sync leaves: the first n of eight rows set, so firstFreed(3) is three true
// values and then five false. n must not exceed 8, or the index runs past the list; callers cap
// the stage number for that reason.
static QList<bool> firstFreed(int n)
{
    QList<bool> checks(8, false);
    for (int i = 0; i < n; ++i)
        checks[i] = true;
    return checks;
}

void tst_couplingrules::stageSyncFreesCharactersBeforeTheStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("freed");

    const char *stages[] = {"Tamsel", "Orvik", "Pellum", "Drisk", "Nolvay", "Querith",
                            "Hestal", "Cobrin", "Varnath", "Tellimor", "Zintar", "Gorvath"};
    // Each stage frees as many characters as there are stages before it, up to the eight rows of
    // the list. Drisk, index 3, frees three; Varnath, index 8, frees eight, and so do Tellimor,
    // Zintar and Gorvath at 9 to 11.
    for (int stage = 0; stage < 12; ++stage)
        QTest::newRow(stages[stage]) << stage << std::min(stage, 8);
}

void tst_couplingrules::stageSyncFreesCharactersBeforeTheStage()
{
    QFETCH(int, stage);
    QFETCH(int, freed);

    showPage(1);
    clickRadioItem("chVsDifficulty", 3); // "Very Hard" lists all twelve stages
    selectInCombo("cbVsStage", stage);

    QCOMPARE(freedChecks(), firstFreed(freed));
    // One name more than the number freed, because Tobbin is usable without being freed. Tamsel
    // frees none and lists one name; Varnath frees eight and lists nine.
    QCOMPARE(comboItems("cbVsUseChar"), kAllNames.mid(0, freed + 1));
    QCOMPARE(comboIndex("cbVsUseChar"), 0);
    // The two lists spell this character differently: "Vashtor" in the freed list at row 6, "Vash
    // Tor" in the use list at index 7. The check keeps the spellings from being merged.
    QCOMPARE(child<QListWidget>("clbVsChars")->item(6)->text(), QString("Vashtor"));
}

// ApplyStageSync sets the freed list and the use list from the stage alone,
// whatever they held; the five character handlers run it under Stage Sync,
// and leave the lists alone under the other options where only Stage Sync
// follows their event. The lists are put out of line in code first, where no user
// could, so that nothing of the routine's work is already done.
void tst_couplingrules::stageSyncIsOneRoutine_data()
{
    QTest::addColumn<int>("caller");   // index in kStageSyncCallers
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("inUse");    // before, in the use list of all nine
    QTest::addColumn<bool>("synced");

    // Four rows for each of the six callers, with the same expected result whichever one runs.
    for (int caller = 0; caller < int(std::size(kStageSyncCallers)); ++caller) {
        const char *name = kStageSyncCallers[caller].name;
        // Stage 2 frees two and lists three names, so index 8 is gone and the use list falls back
        // to its last entry, 2.
        QTest::addRow("%s, Stage Sync at Pellum, Ombrel in use", name) << caller << 0 << 2 << 8 << true;
        // Stage 7 frees seven and lists eight names; index 6 is among them and stays.
        QTest::addRow("%s, Stage Sync at Cobrin, Grusk in use", name) << caller << 0 << 7 << 6 << true;
        // Stage 11 is capped at eight freed, so nine names are listed and index 7 stays.
        QTest::addRow("%s, Stage Sync at Gorvath, Vash Tor in use", name) << caller << 0 << 11 << 7 << true;
        // The lower end: nobody freed, Tobbin alone listed, so index 1 falls back to 0.
        QTest::addRow("%s, Stage Sync at Tamsel, Quellan in use", name) << caller << 0 << 0 << 1 << true;
    }
    // The routine itself follows the stage under any option.
    QTest::newRow("ApplyStageSync under Custom") << 0 << 1 << 3 << 5 << true;
    // Starts at 2, leaving out the routine, which syncs under any option, and
    // rgVsCharOptionsClick, which has work of its own under the other options. Callers 2 to 4 get
    // three rows each and caller 5 gets one, for under All Freed and None Freed its handler undoes
    // the toggle.
    for (int caller = 2; caller < int(std::size(kStageSyncCallers)); ++caller)
        for (const int option : {1, 2, 3})
            if (caller != 5 || option == 1)   // a toggle stands only under Custom
                QTest::addRow("%s under option %d", kStageSyncCallers[caller].name, option)
                    << caller << option << 3 << 5 << false;
}

void tst_couplingrules::stageSyncIsOneRoutine()
{
    QFETCH(int, caller);
    QFETCH(int, option);
    QFETCH(int, stage);
    QFETCH(int, inUse);
    QFETCH(bool, synced);

    showPage(1);
    clickRadioItem("chVsDifficulty", 3); // "Very Hard" lists all twelve stages
    selectInCombo("cbVsStage", 11);      // everyone freed, all nine listed
    // Custom and All Freed both keep nine names listed, so the next step can still pick any of
    // them. Option 3 passes through Custom, and its own index is set further down.
    if (option != 0)
        clickRadioItem("rgVsCharOptions", option == 3 ? 1 : option);
    selectInCombo("cbVsUseChar", inUse);
    // A precondition: with fewer names listed, the fallback of the character in use could not be
    // told from a list that was short already.
    QCOMPARE(comboItems("cbVsUseChar"), kAllNames);

    // Out of line: another stage, and checks no option sets.
    const QList<bool> pattern{true, false, true, false, false, true, false, true};
    // Set in code, so no click handler runs and the lists still belong to stage 11 when the caller
    // starts.
    w->cbVsStage->SetItemIndex(stage);
    // The pattern has gaps between its checked rows, so it equals no firstFreed(n). A caller that
    // did nothing cannot pass a synced row, and one that synced cannot pass an unsynced row.
    for (int i = 0; i < pattern.size(); ++i)
        w->clbVsChars->SetChecked(i, pattern.at(i));
    // None Freed would empty the use list at once; its index is set in code.
    if (option == 3)
        w->rgVsCharOptions->SetItemIndex(3);
    // Shows that the setup in code did not itself run the routine; otherwise the character in use
    // could already have moved.
    QCOMPARE(comboIndex("cbVsUseChar"), inUse);

    // The handler is called directly, without an event, so whatever changes from here on is its
    // own work.
    kStageSyncCallers[caller].run(*w);

    if (synced) {
        const int freed = std::min(stage, 8);
        QCOMPARE(freedChecks(), firstFreed(freed));
        QCOMPARE(comboItems("cbVsUseChar"), kAllNames.mid(0, freed + 1));
        // The use list ends at index freed, so a character beyond it becomes the last one listed.
        // At stage 2 with index 8 in use this is min(8, 2) = 2; at stage 7 with index 6 it stays
        // 6.
        QCOMPARE(comboIndex("cbVsUseChar"), std::min(inUse, freed));
    } else {
        // Not synced means that the odd pattern, the nine names and the character in use are all
        // as the setup left them.
        QCOMPARE(freedChecks(), pattern);
        QCOMPARE(comboItems("cbVsUseChar"), kAllNames);
        QCOMPARE(comboIndex("cbVsUseChar"), inUse);
    }
}

void tst_couplingrules::stageSyncKeepsTheCharacterInUseWhileListed_data()
{
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("newStage");
    QTest::addColumn<int>("expectedInUse");

    // Going from nine names to three drops index 8, and Brannock at 2 is now the last.
    QTest::newRow("Ombrel, then Pellum: last listed") << 8 << 2 << 2;
    QTest::newRow("Quellan, then Pellum: still listed") << 1 << 2 << 1;
    // The boundary case: stage 7 lists eight names, so index 7 is just still there.
    QTest::newRow("Vash Tor, then Cobrin: still last") << 7 << 7 << 7;
    QTest::newRow("Dornel, then Tamsel: only Tobbin") << 4 << 0 << 0;
}

void tst_couplingrules::stageSyncKeepsTheCharacterInUseWhileListed()
{
    QFETCH(int, inUse);
    QFETCH(int, newStage);
    QFETCH(int, expectedInUse);

    showPage(1);
    // This stage is among the ten listed without an extra difficulty, so no difficulty has to be
    // chosen first. It puts nine names in the use list, enough for each index used in the rows.
    selectInCombo("cbVsStage", 8); // "Varnath": everyone freed
    selectInCombo("cbVsUseChar", inUse);
    QCOMPARE(comboIndex("cbVsUseChar"), inUse);

    selectInCombo("cbVsStage", newStage);

    QCOMPARE(comboIndex("cbVsUseChar"), expectedInUse);
    // Compares the name as well as the index, so a list filled in another order would not pass.
    QCOMPARE(comboItems("cbVsUseChar").at(expectedInUse), kAllNames.at(expectedInUse));
}

void tst_couplingrules::characterOptionsFillTheUseList_data()
{
    QTest::addColumn<int>("stage");     // under "Stage Sync" first
    QTest::addColumn<int>("inUse");     // then the character in use
    QTest::addColumn<int>("option");    // then the option chosen
    QTest::addColumn<int>("freed");     // first n freed afterwards, -1: as before
    QTest::addColumn<int>("listed");    // names in the use list afterwards
    QTest::addColumn<int>("expectedInUse");

    // Under Custom the use list no longer follows the checks: two characters are freed, yet nine
    // names are listed.
    QTest::newRow("Custom keeps checks, lists all") << 2 << 2 << 1 << 2 << 9 << 2;
    QTest::newRow("All Freed frees all, lists all") << 2 << 1 << 2 << 8 << 9 << 1;
    // Stage 9 frees eight, so index 5 can be picked. None Freed then cuts the list to one name and
    // the index drops to 0.
    QTest::newRow("None Freed keeps only Tobbin") << 9 << 5 << 3 << 0 << 1 << 0;
    // Starts from the shortest use list, a single name, and shows that Custom fills it up while
    // freeing nobody.
    QTest::newRow("Custom at Tamsel lists all") << 0 << 0 << 1 << 0 << 9 << 0;
}

void tst_couplingrules::characterOptionsFillTheUseList()
{
    QFETCH(int, stage);
    QFETCH(int, inUse);
    QFETCH(int, option);
    QFETCH(int, freed);
    QFETCH(int, listed);
    QFETCH(int, expectedInUse);

    showPage(1);
    // The stage comes first because it decides which names can be picked next; inUse must not
    // exceed the number that stage frees, as index 2 at stage 2 just does not.
    selectInCombo("cbVsStage", stage);
    selectInCombo("cbVsUseChar", inUse);

    clickRadioItem("rgVsCharOptions", option);

    // Makes sure that the click reached the option, so that unchanged lists are not mistaken for
    // the option's effect.
    QCOMPARE(radioIndex("rgVsCharOptions"), option);
    QCOMPARE(freedChecks(), firstFreed(freed));
    QCOMPARE(comboItems("cbVsUseChar"), kAllNames.mid(0, listed));
    QCOMPARE(comboIndex("cbVsUseChar"), expectedInUse);
}

void tst_couplingrules::freedToggleIsUndoneOutsideCustom_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("freedAfter"); // -1: the toggle stays

    // Row 5 lies outside the first three, so a toggle that stood would show as a fourth check.
    QTest::newRow("Stage Sync at Drisk") << 0 << 3;
    QTest::newRow("Custom") << 1 << -1;
    // Here row 5 starts checked, so the toggle would uncheck it; the expected eight show that it
    // was put back.
    QTest::newRow("All Freed") << 2 << 8;
    QTest::newRow("None Freed") << 3 << 0;
}

void tst_couplingrules::freedToggleIsUndoneOutsideCustom()
{
    QFETCH(int, option);
    QFETCH(int, freedAfter);

    showPage(1);
    selectInCombo("cbVsStage", 3); // "Drisk": the first three freed
    if (option != 0)
        clickRadioItem("rgVsCharOptions", option);
    // Taken after the option click, which may itself change the checks. Under Custom it holds
    // Drisk's first three.
    const QList<bool> before = freedChecks();

    toggleChecked("clbVsChars", 5);

    if (freedAfter < 0) {
        QList<bool> expected = before;
        // Row 5 was unchecked, so rows 0 to 2 and row 5 are expected to be checked. The single
        // toggle stands and moves no other row.
        expected[5] = !expected[5];
        QCOMPARE(freedChecks(), expected);
        QCOMPARE(comboItems("cbVsUseChar"), kAllNames);
    } else {
        QCOMPARE(freedChecks(), firstFreed(freedAfter));
    }

    // From "Custom", going back to "Stage Sync" resets the checks to the stage's.
    if (option == 1) {
        // A pattern with gaps, which no stage gives, so the three checks and four names expected
        // next can come only from Stage Sync having run again.
        setFreedPattern({false, true, false, true, false, true, false, true});
        clickRadioItem("rgVsCharOptions", 0);
        QCOMPARE(freedChecks(), firstFreed(3));
        QCOMPARE(comboItems("cbVsUseChar"), kAllNames.mid(0, 4));
    }
}

void tst_couplingrules::difficultyAddsExtraStages_data()
{
    QTest::addColumn<int>("firstDifficulty");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("newDifficulty");
    QTest::addColumn<int>("stageCount");
    QTest::addColumn<int>("selected");

    // The first difficulty lists ten stages, the second eleven, the third and fourth twelve. A
    // selected stage that is still listed keeps its index, here 4.
    QTest::newRow("Normal adds Zintar") << 0 << 4 << 1 << 11 << 4;
    // Skips a step: going from ten to twelve stages adds both extras at once, and index 9 stays.
    QTest::newRow("Hard adds Gorvath") << 0 << 9 << 2 << 12 << 9;
    QTest::newRow("Very Hard keeps twelve") << 2 << 11 << 3 << 12 << 11;
    // Index 11 is gone from a list of eleven, so the last entry, 10, is selected.
    QTest::newRow("Gorvath, then Normal: Zintar") << 3 << 11 << 1 << 11 << 10;
    // Both extras go at once, so the selection drops by two, from 11 to 9.
    QTest::newRow("Gorvath, then Easy: Tellimor") << 3 << 11 << 0 << 10 << 9;
    QTest::newRow("Zintar, then Easy: Tellimor") << 1 << 10 << 0 << 10 << 9;
}

void tst_couplingrules::difficultyAddsExtraStages()
{
    QFETCH(int, firstDifficulty);
    QFETCH(int, stage);
    QFETCH(int, newDifficulty);
    QFETCH(int, stageCount);
    QFETCH(int, selected);

    showPage(1);
    // The stage must be listed under the first difficulty before it can be selected: index 10
    // needs at least difficulty 1, and index 11 needs 2 or 3. The rows keep to this.
    if (firstDifficulty != 0)
        clickRadioItem("chVsDifficulty", firstDifficulty);
    selectInCombo("cbVsStage", stage);

    // The reselection is made in code: it raises no click, so Stage Sync does
    // not run again; the freed characters stay as the earlier stage left them.
    const QList<bool> freedBefore = freedChecks();
    // Created after the stage was picked, so that earlier click is not counted. Any click caught
    // here comes from the change of difficulty.
    QSignalSpy clicks(child<TdsComboBox>("cbVsStage"), &TdsComboBox::OnClick);

    clickRadioItem("chVsDifficulty", newDifficulty);

    QCOMPARE(radioIndex("chVsDifficulty"), newDifficulty);
    QStringList expected = {"Tamsel", "Orvik", "Pellum", "Drisk", "Nolvay",
                            "Querith", "Hestal", "Cobrin", "Varnath", "Tellimor"};
    if (newDifficulty > 0)
        expected << "Zintar";
    if (newDifficulty > 1)
        expected << "Gorvath";
    QCOMPARE(comboItems("cbVsStage"), expected);
    // Checks the list just built against the count written in the row, so an error in the two
    // conditions above would not go unseen.
    QCOMPARE(comboItems("cbVsStage").size(), stageCount);
    QCOMPARE(comboIndex("cbVsStage"), selected);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(freedChecks(), freedBefore);
}

void tst_couplingrules::stageTypeCouplesFieldsAndSpecialBox_data()
{
    QTest::addColumn<QString>("high");       // typed into the high field first
    QTest::addColumn<bool>("cleared");       // "Special stage cleared" ticked first
    QTest::addColumn<QStringList>("clicks"); // stage-type buttons then clicked
    QTest::addColumn<int>("expectedHigh");
    QTest::addColumn<int>("expectedLow");
    QTest::addColumn<bool>("fieldsEnabled");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<bool>("resultKept");

    // Stage 5 enables the box and it is ticked. The special type then sets 4-1, disables the box
    // and unticks it, and it is the unticking that empties the result.
    QTest::newRow("special: 4-1, box off and unchecked, result cleared")
        << "5" << true << QStringList{"rbClearSpecial"} << 4 << 1 << false << false << false << false;
    // The same click with nothing to untick: the fields change in the same way, but the result
    // stays.
    QTest::newRow("special without a tick keeps the result")
        << "5" << false << QStringList{"rbClearSpecial"} << 4 << 1 << false << false << false << true;
    QTest::newRow("final: 6-1, box on, tick kept")
        << "5" << true << QStringList{"rbClearFinal"} << 6 << 1 << false << true << true << true;
    // Stage 2 leaves the box disabled, and the final type enables it along with setting 6-1.
    QTest::newRow("final from 2: box enabled")
        << "2" << false << QStringList{"rbClearFinal"} << 6 << 1 << false << true << false << true;
    QTest::newRow("final, then custom keeps 6-1 and editable")
        << "2" << false << QStringList{"rbClearFinal", "rbClearCustom"} << 6 << 1 << true << true << false << true;
    // The box is disabled under the special type but enabled under custom, because the high field
    // still holds 4, the lowest stage that allows it.
    QTest::newRow("special, then custom keeps 4-1")
        << "2" << false << QStringList{"rbClearSpecial", "rbClearCustom"} << 4 << 1 << true << true << false << true;
    // The tick is made after the password was shown, so the result is emptied by then; the special
    // type afterwards also takes the tick away.
    QTest::newRow("final ticked, then special unticks")
        << "2" << false << QStringList{"rbClearFinal", "ckClearSpecialDone", "rbClearSpecial"}
        << 4 << 1 << false << false << false << false;
}

void tst_couplingrules::stageTypeCouplesFieldsAndSpecialBox()
{
    QFETCH(QString, high);
    QFETCH(bool, cleared);
    QFETCH(QStringList, clicks);
    QFETCH(int, expectedHigh);
    QFETCH(int, expectedLow);
    QFETCH(bool, fieldsEnabled);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, boxChecked);
    QFETCH(bool, resultKept);

    auto *box = child<QCheckBox>("ckClearSpecialDone");
    auto *highField = child<TdsEdit>("eClearStageHigh");
    auto *lowField = child<TdsEdit>("eClearStageLow");

    showPage(2);
    typeAndLeave("eClearStageHigh", high); // leaving the field decides the box
    if (cleared) {
        // A click on a disabled box would do nothing, so the rows with a tick type 5 first.
        QVERIFY(box->isEnabled());
        clickButton("ckClearSpecialDone");
        QVERIFY(box->isChecked());
    }
    // Pressed after the tick, because toggling the box empties the result. From here on only the
    // stage-type clicks can do so.
    makePasswordClick();
    const QString shown = password();
    // Trimmed because the shown password begins with spaces. Without this check an empty result
    // would count as kept as well as cleared.
    QVERIFY(!shown.trimmed().isEmpty());

    for (const QString &name : clicks)
        clickButton(name);

    QCOMPARE(highField->AsInteger(), expectedHigh);
    QCOMPARE(lowField->AsInteger(), expectedLow);
    // Qt widgets inside a disabled parent report themselves as disabled, so the panel and its two
    // fields are expected to agree.
    QCOMPARE(child<QWidget>("panClearCustom")->isEnabled(), fieldsEnabled);
    QCOMPARE(highField->isEnabled(), fieldsEnabled);
    QCOMPARE(lowField->isEnabled(), fieldsEnabled);
    QCOMPARE(box->isEnabled(), boxEnabled);
    QCOMPARE(box->isChecked(), boxChecked);
    // QString equality treats a null and an empty string alike, so either one counts as cleared.
    QCOMPARE(password(), resultKept ? shown : QString());
}

void tst_couplingrules::leavingHighFieldDecidesSpecialBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("resultKept");

    // The limit lies between 3 and 4. At 3 the box is unticked and disabled, and as with a click
    // on the box, losing the tick empties the result.
    QTest::newRow("ticked, 3: unticks, disables, clears the result") << true << 3 << false << false;
    QTest::newRow("ticked, 1: the same") << true << 1 << false << false;
    // At 3 the box is disabled here too, but no tick is lost, so the result stays.
    QTest::newRow("unticked, 3: disables, result kept") << false << 3 << false << true;
    // The lowest value that still allows the box, so nothing changes.
    QTest::newRow("ticked, 4: box and tick kept") << true << 4 << true << true;
    QTest::newRow("ticked, 6: box and tick kept") << true << 6 << true << true;
}

void tst_couplingrules::leavingHighFieldDecidesSpecialBox()
{
    QFETCH(bool, ticked);
    QFETCH(int, high);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, resultKept);

    auto *box = child<QCheckBox>("ckClearSpecialDone");
    auto *highField = child<TdsEdit>("eClearStageHigh");
    showPage(2);
    // The box starts disabled; typing 5 and leaving the field enables it. Only after that can the
    // ticked rows click it.
    QVERIFY(!box->isEnabled());
    typeAndLeave("eClearStageHigh", "5");
    QVERIFY(box->isEnabled());
    // Ticked before the password is made, since the tick itself would empty the result.
    if (ticked)
        clickButton("ckClearSpecialDone");
    makePasswordClick();
    const QString shown = password();

    // The value is set without typing, so only leaving the field acts on the result.
    highField->SetAsInteger(high);
    // typeAndLeave has already left the field, so it must get the focus back before Tab can leave
    // it again. The wait covers the time the window system needs to grant the focus.
    highField->setFocus();
    QTRY_VERIFY(highField->hasFocus());
    QTest::keyClick(highField, Qt::Key_Tab);

    QCOMPARE(box->isEnabled(), boxEnabled);
    // A tick survives only in an enabled box: ticked with 4 gives true, ticked with 3 gives false.
    QCOMPARE(box->isChecked(), ticked && boxEnabled);
    QCOMPARE(password(), resultKept ? shown : QString());
}

// One entry for each way of acting on the window in resultClearing. The order carries no meaning,
// but a new entry needs a case in the switch there as well as a data row.
enum class Event {
    TypeDigit, TypeRefusedByOption, TypeRefusedByFormat, Enter, Escape, Tab,
    SpaceOnExtra, ClickOnExtra, PageChange, GameSameItem, SpecialBoxToggle,
    VsStage, VsDifficulty, VsOption, VsFreed, VsUseChar, VsBestEnding, StageType,
};
// Needed to use the enum as a column type in QTest::addColumn and QFETCH. The macro has to stand
// at global scope, so the enum is declared outside the anonymous namespace.
Q_DECLARE_METATYPE(Event)

void tst_couplingrules::resultClearing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("clears");

    QTest::newRow("digit typed into a field") << 0 << Event::TypeDigit << true;
    // Clears although the field takes no letter: there the key press counts, not a change of text.
    // The next row, where the number format drops the letter, leaves the result alone.
    QTest::newRow("letter dropped by the numeric-only option") << 0 << Event::TypeRefusedByOption << true;
    QTest::newRow("letter dropped by the number format") << 1 << Event::TypeRefusedByFormat << false;
    QTest::newRow("Enter in a field") << 0 << Event::Enter << false;
    QTest::newRow("Escape in a field") << 0 << Event::Escape << false;
    QTest::newRow("Tab out of a field") << 0 << Event::Tab << false;
    // The same box ticked in two ways: Space empties the result, a mouse click does not. The pair
    // must not be reduced to one row.
    QTest::newRow("Space on the extra-set box") << 0 << Event::SpaceOnExtra << true;
    QTest::newRow("mouse click on the extra-set box") << 0 << Event::ClickOnExtra << false;
    QTest::newRow("another page") << 0 << Event::PageChange << true;
    // Choosing the edition already in use changes nothing else but still empties the result.
    QTest::newRow("edition already checked") << 0 << Event::GameSameItem << true;
    QTest::newRow("special-stage box toggled") << 2 << Event::SpecialBoxToggle << true;
    QTest::newRow("Vs. stage") << 1 << Event::VsStage << false;
    QTest::newRow("difficulty") << 1 << Event::VsDifficulty << false;
    QTest::newRow("character option") << 1 << Event::VsOption << false;
    QTest::newRow("freed character under Custom") << 1 << Event::VsFreed << false;
    QTest::newRow("character in use") << 1 << Event::VsUseChar << false;
    QTest::newRow("best ending") << 1 << Event::VsBestEnding << false;
    QTest::newRow("stage type without a tick") << 2 << Event::StageType << false;
}

void tst_couplingrules::resultClearing()
{
    QFETCH(int, page);
    QFETCH(Event, event);
    QFETCH(bool, clears);

    openPage(page);
    // Under the other options the toggle would be undone, so Custom is chosen first, before the
    // password exists.
    if (event == Event::VsFreed)
        clickRadioItem("rgVsCharOptions", 1);
    // The box can be clicked only once the high stage allows it, which takes 4 or more and leaving
    // the field.
    if (event == Event::SpecialBoxToggle) {
        typeAndLeave("eClearStageHigh", "5");
    }
    makePasswordClick();
    const QString shown = password();
    QVERIFY(shown.startsWith("  "));
    // An ampersand in the password is doubled in the caption, so each pair counts as one
    // character. With one ampersand the caption has 11 characters, 2 of them ampersands, and 11 -
    // 1 = 10: two leading spaces and eight more characters.
    QCOMPARE(shown.size() - shown.count('&') / 2, 10);

    // No default case, so a compiler that warns about unhandled enum values can point out a
    // missing event.
    switch (event) {
    case Event::TypeDigit: typeInto("ePuzSec", "7"); break;
    case Event::TypeRefusedByOption: typeInto("ePuzSec", "a"); break;
    case Event::TypeRefusedByFormat: typeInto("eVsContinues", "a"); break;
    case Event::Enter:
        typeInto("ePuzMin", "");
        QTest::keyClick(child<TdsEdit>("ePuzMin"), Qt::Key_Return);
        break;
    case Event::Escape:
        typeInto("ePuzMin", "");
        QTest::keyClick(child<TdsEdit>("ePuzMin"), Qt::Key_Escape);
        break;
    case Event::Tab:
        typeInto("ePuzMin", "");
        QTest::keyClick(child<TdsEdit>("ePuzMin"), Qt::Key_Tab);
        break;
    case Event::SpaceOnExtra: {
        auto *extra = child<QCheckBox>("chPuzExtra");
        extra->setFocus();
        QTest::keyClick(extra, Qt::Key_Space);
        // Confirms that the key really ticked the box; the mouse case below checks the same, so
        // the two differ in the way of ticking and not in whether it worked.
        QVERIFY(extra->isChecked());
        break;
    }
    case Event::ClickOnExtra:
        clickButton("chPuzExtra");
        QVERIFY(child<QCheckBox>("chPuzExtra")->isChecked());
        break;
    case Event::PageChange: showPage(2); break;
    case Event::GameSameItem: child<QAction>("mGameSV")->trigger(); break;
    case Event::SpecialBoxToggle: clickButton("ckClearSpecialDone"); break;
    case Event::VsStage: selectInCombo("cbVsStage", 4); break;
    case Event::VsDifficulty: clickRadioItem("chVsDifficulty", 2); break;
    case Event::VsOption: clickRadioItem("rgVsCharOptions", 2); break;
    case Event::VsFreed: toggleChecked("clbVsChars", 3); break;
    case Event::VsUseChar: selectInCombo("cbVsUseChar", 0); break;
    case Event::VsBestEnding: clickButton("chVsGoodEnding"); break;
    case Event::StageType: clickButton("rbClearFinal"); break;
    }

    QCOMPARE(password(), clears ? QString() : shown);
}

void tst_couplingrules::editionSwitchHidesAndRestoresVsPage()
{
    auto *pages = child<QTabWidget>("PageControl1");
    auto *vsPage = child<QWidget>("tsVS");
    auto *clearPage = child<QWidget>("tsStageClear");

    // GIVEN the Vs. page with some values of its own and a password shown
    showPage(1);
    // Difficulty 2 must come first, because stage 11 is listed only from there on. The values
    // differ from the starting ones, so keeping them can be told from a reset.
    clickRadioItem("chVsDifficulty", 2);
    selectInCombo("cbVsStage", 11);
    clickButton("chVsGoodEnding");
    makePasswordClick();
    QVERIFY(!password().isEmpty());

    // WHEN Morrowick is chosen
    child<QAction>("mGameMW")->trigger();

    // THEN the Vs. tab is gone, Stage Clear is active and the result is empty
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
    QVERIFY(child<QAction>("mGameMW")->isChecked());
    QVERIFY(!child<QAction>("mGameSV")->isChecked());
    // indexOf gives -1 for a page no longer in the widget, and isTabVisible is false for that as
    // well, so the check holds whether the tab is hidden or taken out.
    QVERIFY(!pages->isTabVisible(pages->indexOf(vsPage)));
    QCOMPARE(pages->currentWidget(), clearPage);
    QCOMPARE(password(), QString());

    // WHEN Skelvane is chosen again
    showPage(0);
    // A new password is made under Morrowick, so the empty result at the end is due to switching
    // back and not left over from the first switch.
    makePasswordClick();
    child<QAction>("mGameSV")->trigger();

    // THEN the tab is back in its place with its values, and the page stays
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Skelvane);
    // The tab returns to index 1, between the other two, not to the end of the row.
    QCOMPARE(pages->indexOf(vsPage), 1);
    QVERIFY(pages->isTabVisible(1));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(password(), QString());
    // The difficulty, stage and ending set at the start are still there, so switching the edition
    // twice does not reset the page's inputs.
    QCOMPARE(radioIndex("chVsDifficulty"), 2);
    QCOMPARE(comboIndex("cbVsStage"), 11);
    QVERIFY(child<QCheckBox>("chVsGoodEnding")->isChecked());
}

void tst_couplingrules::editionItemsFormOneGroup()
{
    auto *sv = child<QAction>("mGameSV");
    auto *mw = child<QAction>("mGameMW");
    // Both parts are needed: two items without any group would compare equal as null pointers.
    QVERIFY(sv->actionGroup() && sv->actionGroup() == mw->actionGroup());

    mw->trigger();
    mw->trigger(); // the item already checked stays checked
    QVERIFY(mw->isChecked() && !sv->isChecked());
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
}

void tst_couplingrules::aboutBox()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Starts as the window, not as null, so the null expected at the end can come only from the
    // box having been read. The icon and button count likewise start with values the checks
    // refuse.
    QWidget *parent = w.get();

    // The box keeps the trigger from returning until it is closed, so its contents are read by the
    // second callback while it is open, and copied out for the checks after it has gone.
    const bool opened = answerModal([&] { child<QAction>("mAbout")->trigger(); }, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Some other modal window is closed without being read, so the trigger can return; the
        // title check below then fails instead of the test hanging.
        if (!box) {
            modal->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        parent = box->parentWidget();
        box->accept();
    });

    QVERIFY(opened);
    QCOMPARE(title, QString("About this program."));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
    QCOMPARE(parent, nullptr);
    // The text uses carriage return and line feed between lines. Splitting at a bare line feed
    // would leave a carriage return at the end of the lines, and the empty ones would no longer be
    // empty.
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.at(0), QString("Skelvane and Morrowick Password Generator"));
    QCOMPARE(lines.at(2), QString("Version 1.5 (03/15/2003)"));
    QCOMPARE(lines.at(7), QString("For more information, visit my web site at:"));
    // Together with the checks around it this covers the ten lines: 0, 2 and 7 by their text, 5 as
    // not empty, 9 by its beginning, and these five as blank. The line number is the failure
    // message.
    for (int empty : {1, 3, 4, 6, 8})
        QVERIFY2(lines.at(empty).isEmpty(), qPrintable(QString::number(empty)));
    QVERIFY(!lines.at(5).isEmpty());
    QVERIFY(lines.at(9).startsWith("https://"));
}

// The test class is declared in a .cpp file, so the .moc include has to follow in this same file;
// without it the Q_OBJECT parts have no definitions.
QTEST_MAIN(tst_couplingrules)
#include "tst_couplingrules.moc"
