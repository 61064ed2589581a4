// SPDX-License-Identifier: MIT
// Reading a password back through the window: the Read Password dialog as
// a user meets it (the edition it starts with, the reports that follow each
// keystroke, the characters marked, the corrections, Escape), and Load for
// every mode of both editions, after which Make Password makes the very
// password that was read. The passwords come from the progress model.

#include "tests/ui/mainwindowtest.h"

#include "tests/common/contrast.h"

#include "ui/widgets/checkbox.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/passwordload.h"
#include "ui/widgets/radiobutton.h"
#include "ui/widgets/radiogroup.h"
#include "ui/readmarks.h"
#include "ui/readpassworddialog.h"
#include "engine/svpuzzle.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"
#include "engine/svwords.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTextCharFormat>
#include <QToolButton>
#include <QtTest>

#include <functional>

// Drives the Read Password dialog with simulated keys, clicks, pastes and drops, then checks its
// labels, lists and painted pixels and, after Load, the window behind it. Tests that need the
// window to receive something open the dialog through withReadDialog; the others build a
// TReadPasswordDialog on the stack with the window as parent and look at the dialog alone. Most
// expected passwords come from PasswordOf, which turns a filling into text, and the same filling
// is later compared with what the page's controls read. The edition is state shared by the
// engine's global, the window's menu and the dialog's combo box, so tests set or check it
// explicitly. Declaring the metatype lets a filling be a column of a test's data.
Q_DECLARE_METATYPE(TPasswordLoad::Filling)

namespace {

using svmodel::PuzzleProgress;
using svmodel::StageClearProgress;
using svmodel::VsProgress;

// The password of a filling, made by the model; the window's edition, which
// the engine mirrors, is left as it was.
QString PasswordOf(const TPasswordLoad::Filling &filling, svmodel::Edition edition)
{
    // The one-argument form records the value and changes nothing itself; the destructor puts it
    // back on every way out, after the returned string has been built. Without it, a password made
    // for Morrowick could leave the engine in one edition and the window in the other.
    const QScopedValueRollback windowsEdition(svpuzzle::GameEdition);
    return std::visit(
        [edition](const auto &progress) {
            // The generic lambda is compiled once for each kind of progress, so a plain `if` would
            // have to compile both branches for each of them. The Vs. result is dereferenced
            // without a test: a caller must pass a Vs. filling that has a password in the edition
            // given, and those here are all made for Skelvane.
            if constexpr (std::is_same_v<std::decay_t<decltype(progress)>, VsProgress>)
                return QString::fromStdString(*svpuzzle::makePassword(progress, edition));
            else
                return QString::fromStdString(svpuzzle::makePassword(progress, edition));
        },
        filling);
}

// Reads eight characters without looking for the end of the string, so the literal must hold at
// least eight; whatever is not '1' counts as not freed. "10100001" sets items 0, 2 and 7.
std::array<bool, 8> Freed(const char *checks)   // "10100001": item 0 first
{
    std::array<bool, 8> freed{};
    for (std::size_t i = 0; i < freed.size(); ++i)
        freed[i] = checks[i] == '1';
    return freed;
}

// Pixels of the field in the colour the faulty characters are marked with:
// redder than anything the style paints there.
int MarkedPixels(QLineEdit *field)
{
    // Grabbing renders the widget itself, so nothing lying over it on the screen gets into the
    // picture.
    const QImage image = field->grab().toImage();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The condition is added as 0 or 1. Red has to lead both other channels by more than
            // 60: (201, 140, 100) counts, (200, 140, 100) does not. Greys have equal channels, so
            // text and background in black, white or grey add nothing.
            marked += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    return marked;
}

// The runs of columns of `area` in which some pixel has exactly `colour`:
// each its first column and its width.
QList<QPair<int, int>> ColumnRuns(const QImage &image, const QRect &area, const QColor &colour)
{
    QList<QPair<int, int>> runs;
    // Clipping keeps every pixelColor call inside the image. When the area lies wholly outside,
    // the intersection is empty, its right edge is left of its left edge, and the loop gives no
    // runs. The area is in the image's pixels, which match widget coordinates at a device pixel
    // ratio of 1.
    const QRect rect = area.intersected(image.rect());
    for (int x = rect.left(); x <= rect.right(); ++x) {
        bool found = false;
        // One matching pixel is enough for the column, so a character drawn over a mark does not
        // split its run as long as some of the mark shows above, below or through it.
        for (int y = rect.top(); y <= rect.bottom() && !found; ++y)
            found = image.pixelColor(x, y).rgb() == colour.rgb();
        if (!found)
            continue;
        // A run holds its first column and its width, so their sum is the next column that would
        // extend it. With {5, 3} covering columns 5 to 7, column 8 makes it {5, 4}, while column
        // 10 starts {10, 1}.
        if (!runs.isEmpty() && runs.last().first + runs.last().second == x)
            ++runs.last().second;
        else
            runs.append({x, 1});
    }
    return runs;
}

// Sums the coloured columns and leaves out the gaps between runs: {5, 3} and {10, 2} give 5, not
// 7. That lets a test compare the total with a number of marked characters wherever they stand.
int Width(const QList<QPair<int, int>> &runs)
{
    int width = 0;
    for (const auto &run : runs)
        width += run.second;
    return width;
}

// Asks ReadMarkFormat with the widget's own palette, so that the expected colour follows a light
// or a dark palette. ColumnRuns compares colours exactly, which a constant written here would not
// survive once the palette changes.
QColor MarkColour(ReadMark mark, const QWidget *widget)
{
    return ReadMarkFormat(mark, widget->palette()).background().color();
}

// Gives the text a filling goes by in the dialog's list of fillings. Tests look it up there by
// exact match, which holds while a single reading is offered; with several readings the entries
// start with the password and a colon.
QString FillingName(const TPasswordLoad::Filling &filling)
{
    return std::visit([](const auto &f) { return QString::fromStdString(svwords::fillingName(f)); }, filling);
}

// The report's texts that are shown.
QList<QLabel *> ReportLabels(const TReadPasswordDialog *dialog)
{
    // isVisible() is also false for a label whose parent is hidden, so labels in a closed section
    // drop out by themselves, and the number returned depends on whether the details are open.
    QList<QLabel *> shown;
    for (QLabel *label : {dialog->lLead, dialog->lReadings, dialog->lEntry, dialog->lOtherModes, dialog->lPuzzle,
                          dialog->lVs, dialog->lStageClear})
        if (label->isVisible())
            shown << label;
    return shown;
}

// Keeps the order of the combo box, so an entry's place in the list is its index. The tests rely
// on that order as well as on the texts.
QStringList Entries(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// is called first to fill the table, and its namesake then runs once for each row. The helpers
// further down are ordinary members, so they are not run as tests.
class tst_readpassword : public MainWindowTest
{
    Q_OBJECT

private slots:
    void loadEveryMode_data();
    void loadEveryMode();
    void leastSettingByHandComesFirst_data();
    void leastSettingByHandComesFirst();
    void startsWithTheWindowsEdition();
    void reportsFollowEachKeystroke();
    void forgivingEntryIsShown();
    void faultsMarkedInLightAndDarkPalettes();
    void longPasteKeepsToTheScreen_data();
    void longPasteKeepsToTheScreen();
    void correctionClickedAndLoaded();
    void keyboardOnly();
    void escapeClosesAndNothingIsKept();
    void userTextIsNeverAFormat_data();
    void userTextIsNeverAFormat();
    void passwordWithPercentLoadsAsItReads();
    void quotesOfOneStyle();
    void marksTellOneThingEach_data();
    void marksTellOneThingEach();
    void longPasteMarkedWhereTheCursorIs();
    void hugePasteToldByItsLength_data();
    void hugePasteToldByItsLength();
    void correctionShowsTheCharacterItChanges();
    void holdsStillAndResizes();
    void accessibleNamesAndFocus();
    void leadsWithTheAnswer_data();
    void leadsWithTheAnswer();
    void detailsOnRequest();
    void everyReadingListedAndLoadable_data();
    void everyReadingListedAndLoadable();
    void twoReadingsBeyondTheWindow();
    void otherEditionReadThere();
    void beyondTheWindowHasCorrections();
    void passwordInASentence_data();
    void passwordInASentence();

private:
    // Opens Read Password with Ctrl+R, runs `steps` on the dialog, and gives
    // the window its activation back. True when the dialog opened and the
    // steps closed it.
    bool withReadDialog(const std::function<void(TReadPasswordDialog *)> &steps);
    // Types into the dialog's password field, replacing what it holds.
    static void typePassword(TReadPasswordDialog *dialog, const QString &text);
    // Picks an entry of a closed combo box with the arrow keys.
    static void chooseByKeys(QComboBox *combo, const QString &entry);
    // Every page holding values other than their start-up ones, and the
    // edition other than `edition`.
    void fillPagesOtherwise(svmodel::Edition edition);
};

// The result covers three things: the dialog appeared, the steps themselves closed it, and the
// window became active again. Steps must therefore end by loading, by Escape or by reject(); steps
// that leave the dialog open make the result false.
bool tst_readpassword::withReadDialog(const std::function<void(TReadPasswordDialog *)> &steps)
{
    bool closed = false;
    const bool opened = answerModal(
        [this] { QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier); },
        [&](QWidget *modal) {
            // If some other modal window came up, it is closed and the steps are not run. `closed`
            // stays false, so the caller sees a failure and the test does not hang in a modal
            // window.
            auto *dialog = qobject_cast<TReadPasswordDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            // Shortcuts and focus checks in the steps need an active dialog. If it does not become
            // active the steps are skipped, the dialog is still visible below, and the result is
            // false.
            QApplication::setActiveWindow(dialog);
            if (QTest::qWaitForWindowActive(dialog))
                steps(dialog);
            // Taken before the reject() that follows, so a dialog that had to be closed here is
            // still reported as not closed by the steps. A failing QVERIFY in the steps returns
            // early with the dialog open; the reject() then ends it.
            closed = !dialog->isVisible();
            if (!closed)
                dialog->reject();
        });
    // Done whether or not the steps succeeded, so that key presses later in the test meet an
    // active window. The wait in the return statement is reached only when the dialog opened and
    // was closed.
    QApplication::setActiveWindow(w.get());
    return opened && closed && QTest::qWaitForWindowActive(w.get());
}

// Edits through key events, as a user would, so the change passes through the field's undo history
// and its signals. Each character is a key press of its own, and the dialog may report after every
// one. Characters outside Latin-1 are pasted by the tests that need them.
void tst_readpassword::typePassword(TReadPasswordDialog *dialog, const QString &text)
{
    QLineEdit *field = dialog->ePassword;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void tst_readpassword::chooseByKeys(QComboBox *combo, const QString &entry)
{
    const int index = combo->findText(entry);
    // Has to come before the loop: an entry that is not there gives -1, which the arrow keys
    // cannot reach, and the loop would not end. A failure here returns from this helper only, so
    // callers check afterwards whether the test has failed.
    QVERIFY2(index >= 0, qPrintable(entry + " is not offered: " + Entries(combo).join(" | ")));
    combo->setFocus(Qt::TabFocusReason);
    // Moves one entry at a time towards the wanted one and presses nothing when it is current
    // already. A combo box without a choice has index -1, which is below any valid index, so the
    // first key is Down.
    while (combo->currentIndex() != index)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

// Leaves the pages and the edition different from what the test will load, so that a value Load
// forgets to set shows up. The edition is switched last because the Vs. tab is hidden in
// Morrowick, and the Vs. page has to be filled before that.
void tst_readpassword::fillPagesOtherwise(svmodel::Edition edition)
{
    runSteps({"ePuzStageHi=6", "ePuzStageLo=10", "ePuzHours=9", "ePuzMin=59", "ePuzSec=59",
              "+chPuzExtra"});
    showPage(1);
    // Difficulty and character option go before the stage and the character used. The number of
    // stages offered follows from the difficulty, and the list of characters from the option, so
    // choosing 11 or 6 first could pick from a list that is then replaced.
    clickRadioItem("chVsDifficulty", 3);
    clickRadioItem("rgVsCharOptions", 2);
    runSteps({"cbVsStage=11", "eVsContinues=99", "+chVsGoodEnding", "cbVsUseChar=6"});
    showPage(2);
    runSteps({"+rbClearFinal", "+ckClearSpecialDone", "eClearScore=777"});
    (edition == svmodel::Edition::Morrowick ? w->mGameSV : w->mGameMW)->trigger();
}

// Covers each mode in the editions that have it. Several rows share their password with another
// filling, as Stage Sync and Custom do just below, which is why the test picks the filling by name
// and does not take the first offered.
void tst_readpassword::loadEveryMode_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<TPasswordLoad::Filling>("filling");   // chosen by its name

    const auto sv = svmodel::Edition::Skelvane;
    const auto mw = svmodel::Edition::Morrowick;
    QTest::newRow("Puzzle, Skelvane")
        << sv << TPasswordLoad::Filling(PuzzleProgress{3, 7, 1, 2, 3, true});
    // These are the very numbers fillPagesOtherwise enters on the Puzzle page; the extra puzzle
    // set is what differs. The row therefore depends on Load turning that option off, not just on
    // its setting numbers.
    QTest::newRow("Puzzle, Morrowick")
        << mw << TPasswordLoad::Filling(PuzzleProgress{6, 10, 9, 59, 59, false});
    // Under Stage Sync the freed characters go with the stage: stage 4 frees items 0 to 3,
    // "11110000". The next row has the same values under Custom and so the same password.
    QTest::newRow("Vs., Stage Sync")
        << sv << TPasswordLoad::Filling(VsProgress{4, svmodel::dfNormal, 12, true,
                                                   svmodel::coStageSync, Freed("11110000"), 3});
    QTest::newRow("Vs., the same password under Custom")
        << sv << TPasswordLoad::Filling(VsProgress{4, svmodel::dfNormal, 12, true,
                                                   svmodel::coCustom, Freed("11110000"), 3});
    // Items 0, 2 and 7 are freed, which is not an unbroken run from item 0. Stage Sync cannot give
    // such a set, so here the checks themselves have to be loaded.
    QTest::newRow("Vs., Custom checks")
        << sv << TPasswordLoad::Filling(VsProgress{2, svmodel::dfHard, 127, false,
                                                   svmodel::coCustom, Freed("10100001"), 8});
    // At stage 11 there are more stages than characters to free: all eight are freed and the set
    // cannot grow further.
    QTest::newRow("Vs., Gorvath at Very Hard, all freed")
        << sv << TPasswordLoad::Filling(VsProgress{11, svmodel::dfVeryHard, 0, false,
                                                   svmodel::coStageSync, Freed("11111111"), 7});
    // Stage 5 would free five characters under Stage Sync. With none freed, the row tells an
    // option that was loaded from one worked out from the stage.
    QTest::newRow("Vs., None Freed")
        << sv << TPasswordLoad::Filling(VsProgress{5, svmodel::dfEasy, 1, false,
                                                   svmodel::coNoneFreed, Freed("00000000"), 0});
    QTest::newRow("Stage Clear, custom stage cleared, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctCustom, 5, 3, true, 99999});
    // The special stage is held as stage 4-1. In Skelvane the same password also reads as plain
    // stage 4-1, which is offered first, so this filling has to be chosen by name.
    QTest::newRow("Stage Clear, special stage, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 12345});
    QTest::newRow("Stage Clear, final stage, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, false, 0});
    // 65536 is the first score that does not fit in sixteen bits; cut to sixteen it would come
    // back as 0.
    QTest::newRow("Stage Clear, custom stage, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctCustom, 2, 4, false, 65536});
    QTest::newRow("Stage Clear, special stage, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 4242});
    QTest::newRow("Stage Clear, final stage cleared, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, true, 31});
}

void tst_readpassword::loadEveryMode()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(TPasswordLoad::Filling, filling);
    // Made before the pages and the edition are changed, from the filling alone, so nothing the
    // window holds can find its way into the expected password.
    const QString password = PasswordOf(filling, edition);

    // GIVEN every page holding other values, in the other edition, on a
    // page of its own
    fillPagesOtherwise(edition);
    // A Puzzle filling starts from the Stage Clear page and the other kinds from page 0. The page
    // shown beforehand is thus not the one the filling belongs to, and ending on the right page
    // proves that Load switched to it.
    showPage(std::holds_alternative<PuzzleProgress>(filling)
                 ? w->PageControl1->indexOf(w->tsStageClear)
                 : 0);

    // WHEN the password is read in its edition and loaded as the filling
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        // The dialog opens in the window's edition, which fillPagesOtherwise has just made the
        // other one. The choice therefore has to move in every row, and the window's edition has
        // to follow it on Load.
        chooseByKeys(dialog->cbEdition,
                     QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data()));
        typePassword(dialog, password);
        // The entries offered depend on the password, so this comes after typing. Choosing by name
        // tells fillings of one password apart: stage 4 with "11110000" is offered both as Stage
        // Sync and as Custom.
        chooseByKeys(dialog->cbLoadAs, FillingName(filling));
        QVERIFY(dialog->btnLoad->isEnabled());
        // Return is pressed in the combo box, not on the button: it has to reach Load from there
        // and close the dialog, or withReadDialog gives false.
        QTest::keyClick(dialog->cbLoadAs, Qt::Key_Return);
    }));
    // QVERIFY and QCOMPARE inside a lambda return from the lambda only. This line ends the test
    // when one of them failed there, even though the dialog may have closed properly.
    QVERIFY(!QTest::currentTestFailed());

    // THEN the window shows the edition, the page and the password
    QCOMPARE(svpuzzle::GameEdition, svmodel::editionNumber(edition));
    QCOMPARE(w->mGameMW->isChecked(), edition == svmodel::Edition::Morrowick);
    QCOMPARE(w->PageControl1->TabVisible(w->tsVS), edition == svmodel::Edition::Skelvane);
    // The window shows a password with two spaces in front of it, so they are part of the expected
    // text wherever VisibleText() is compared.
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
    QVERIFY(w->mCopyPassword->isEnabled());
    // and the page holds the filling, as its controls read
    if (const auto *puzzle = std::get_if<PuzzleProgress>(&filling)) {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsPuzzle);
        // Compares the whole progress as read back from the page's controls, so a field left at
        // the value of fillPagesOtherwise fails even where the password is right.
        QVERIFY(w->PuzzlePageProgress() == *puzzle);
    } else if (const auto *vs = std::get_if<VsProgress>(&filling)) {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsVS);
        QVERIFY(w->VsPageProgress() == *vs);
        // The option's rules hold: the use list offers what the option offers.
        QCOMPARE(std::size_t(w->cbVsUseChar->count()),
                 svmodel::offeredCharacters(vs->option, vs->freed).size());
        // The list of stages must have been refilled for the loaded difficulty. A selected stage
        // that is right in a list left over from the earlier difficulty would pass the comparison
        // above but not this one.
        QCOMPARE(w->cbVsStage->count(), svmodel::vsStagesOffered(vs->difficulty));
    } else {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsStageClear);
        QVERIFY(w->StageClearPageProgress() == std::get<StageClearProgress>(filling));
        const auto &clear = std::get<StageClearProgress>(filling);
        // Controls that depend on the stage type have to be enabled or disabled to match, as they
        // would be had the user clicked the type by hand.
        QCOMPARE(w->panClearCustom->isEnabled(), clear.stageType == svmodel::ctCustom);
        QCOMPARE(w->ckClearSpecialDone->isEnabled(),
                 svmodel::specialClearedAvailable(clear.stageType, clear.stageHigh));
    }

    // and Make Password makes exactly the password read.
    w->pPassword->SetCaption(QString());
    // The caption was emptied just before, so the text compared next comes from this click and not
    // from what Load had put there.
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

// For passwords that several fillings of one mode share, lists what is offered and in which order.
// The order matters because the first entry is what Load takes when the user does not choose.
void tst_readpassword::leastSettingByHandComesFirst_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<TPasswordLoad::Filling>("filling");
    QTest::addColumn<QStringList>("offered");   // the first is chosen unless the user picks another

    const auto sv = svmodel::Edition::Skelvane;
    // Stage 3 under Stage Sync frees items 0 to 2, which is exactly "11100000". The filling is
    // made as Custom, yet Stage Sync is expected first, as it needs no checks set by hand.
    QTest::newRow("Vs.: Stage Sync frees exactly these")
        << sv
        << TPasswordLoad::Filling(VsProgress{3, svmodel::dfEasy, 0, false, svmodel::coCustom,
                                             Freed("11100000"), 2})
        << QStringList{"Vs. Mode, Stage Sync", "Vs. Mode, Custom"};
    // Item 0 is missing from "01100000", so no stage gives this set under Stage Sync and Custom is
    // the single entry.
    QTest::newRow("Vs.: other checks, Custom")
        << sv
        << TPasswordLoad::Filling(VsProgress{3, svmodel::dfEasy, 0, false, svmodel::coCustom,
                                             Freed("01100000"), 2})
        << QStringList{"Vs. Mode, Custom"};
    QTest::newRow("Stage Clear, Skelvane: stage 4-1 or the special stage")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 5})
        << QStringList{"Stage Clear Mode, stage 4-1", "Stage Clear Mode, the special stage"};
    // In Skelvane the final stage has one password whether or not the special stage was cleared.
    // Although the filling has it cleared, both entries are offered, the plain one first.
    QTest::newRow("Stage Clear, Skelvane: the final stage either way")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, true, 5})
        << QStringList{"Stage Clear Mode, the final stage",
                       "Stage Clear Mode, the final stage, special stage cleared"};
    // Morrowick pairs the special stage with stage 4-1 cleared, where Skelvane pairs it with stage
    // 4-1 not cleared. The row keeps the two editions' rules from being swapped.
    QTest::newRow("Stage Clear, Morrowick: stage 4-1 cleared or the special stage")
        << svmodel::Edition::Morrowick
        << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 5})
        << QStringList{"Stage Clear Mode, stage 4-1, special stage cleared",
                       "Stage Clear Mode, the special stage"};
}

void tst_readpassword::leastSettingByHandComesFirst()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(TPasswordLoad::Filling, filling);
    QFETCH(QStringList, offered);

    TReadPasswordDialog dialog(edition, w.get());
    dialog.show();
    typePassword(&dialog, PasswordOf(filling, edition));
    // Other modes may read the password too; this mode's fillings are in order.
    const QStringList entries = Entries(dialog.cbLoadAs);
    // Takes the text before the first comma, so "Vs. Mode, Stage Sync" gives "Vs. Mode". Entries
    // of other modes that read the same password are left out by this prefix.
    const QString mode = offered.first().section(u',', 0, 0);
    QStringList ofMode;
    for (const QString &entry : entries)
        if (entry.startsWith(mode))
            ofMode << entry;
    // Joined into one string so that a failure prints both lists whole, and so that number, texts
    // and order are compared at once.
    QCOMPARE(ofMode.join(" | "), offered.join(" | "));
    // The combo box starts at its first entry. If another mode comes first, this mode's order says
    // nothing about the current choice, and there is nothing to check.
    if (entries.first().startsWith(mode))
        QCOMPARE(dialog.cbLoadAs->currentText(), offered.first());
}

void tst_readpassword::startsWithTheWindowsEdition()
{
    // The window starts in Skelvane, so with Morrowick first both triggers really change the
    // edition; the other order would begin with one that changes nothing.
    for (const svmodel::Edition edition : {svmodel::Edition::Morrowick, svmodel::Edition::Skelvane}) {
        (edition == svmodel::Edition::Morrowick ? w->mGameMW : w->mGameSV)->trigger();
        // Copied out during the steps and compared afterwards, so that the comparisons do not
        // depend on the dialog still existing once withReadDialog has returned.
        QString shown, vs;
        QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
            shown = dialog->cbEdition->currentText();
            vs = dialog->lVs->text();
            // The password field has the focus at the start, so a user can type or paste without
            // clicking first.
            QCOMPARE(dialog->focusWidget(), dialog->ePassword);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QCOMPARE(shown, QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data()));
        QCOMPARE(vs.contains("no Vs. mode"), edition == svmodel::Edition::Morrowick);
    }
}

void tst_readpassword::reportsFollowEachKeystroke()
{
    const PuzzleProgress progress{2, 5, 0, 41, 7, false};
    const QString password = PasswordOf(progress, svmodel::Edition::Skelvane);
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    dialog.ePassword->setFocus();

    // Counts the characters typed so far, so the key sent is at `typed - 1` and the reading must
    // equal the first `typed` characters. With eight characters, the rounds 1 to 7 must be
    // incomplete and round 8 valid.
    for (qsizetype typed = 1; typed <= password.size(); ++typed) {
        QTest::keyClick(dialog.ePassword, password.at(typed - 1).toLatin1());
        // value() throws when there is no text, so every part of a password, even its first
        // character, must give a reading that has one.
        QCOMPARE(QString::fromStdString(dialog.Reading().text.value()), password.left(typed));
        const bool complete = typed == password.size();
        QCOMPARE(dialog.lPuzzle->text().contains("Valid."), complete);
        QCOMPARE(dialog.btnLoad->isEnabled(), complete);
        QCOMPARE(dialog.lEntry->text().contains("it needs 8"), !complete);
    }
    QCOMPARE(dialog.lPuzzle->text(), "<b>Valid.</b> Stage 2-5, clear time 0:41:07, without the "
                                     "extra puzzle set.");
    QCOMPARE(dialog.cbLoadAs->currentText(), QString("Puzzle Mode"));

    // A ninth character: too long, nothing to load.
    QTest::keyClick(dialog.ePassword, Qt::Key_N);
    // Too long is as unloadable as too short: the validity reached at eight characters must not
    // linger once a ninth is typed.
    QVERIFY(!dialog.btnLoad->isEnabled());
    QVERIFY(dialog.lEntry->text().contains("The password has 9 characters; it needs 8."));
    // Back to eight, and the edition changed: read again in Morrowick.
    QTest::keyClick(dialog.ePassword, Qt::Key_Backspace);
    QVERIFY(dialog.btnLoad->isEnabled());
    // Changing the edition has to read the same text again at once. No key is pressed between this
    // and the check that the reading is now of Morrowick.
    dialog.cbEdition->setCurrentIndex(dialog.cbEdition->findText("Morrowick"));
    QCOMPARE(dialog.Reading().edition, svmodel::Edition::Morrowick);
    QVERIFY(dialog.lVs->text().contains("no Vs. mode"));

    // Long reports are shown whole in the report area, which scrolls: laid
    // out at the keystroke that makes them longer, before any layout request
    // is served.
    // (Each mode's details shown, so that they are laid out too.)
    dialog.cbEdition->setCurrentIndex(dialog.cbEdition->findText("Skelvane"));
    QTest::mouseClick(dialog.btnDetails, Qt::LeftButton);
    QVERIFY(dialog.wDetails->isVisible());
    for (const QString &text : {QStringLiteral("fpqd-2kcs"), QStringLiteral("W1x2-ABWVEqq")}) {
        dialog.ePassword->setFocus();
        dialog.ePassword->selectAll();
        QTest::keyClick(dialog.ePassword, Qt::Key_Delete);
        for (const QChar typed : text) {
            QTest::keyClick(dialog.ePassword, typed.toLatin1());
            // Run after each key with no events processed by the test in between, so a report that
            // waited for a later layout would still have its old, smaller height. A label lower
            // than its height for its width cuts off wrapped lines.
            for (QLabel *report : ReportLabels(&dialog))
                QVERIFY2(report->height() >= report->heightForWidth(report->width()),
                         qPrintable(dialog.ePassword->text() + ": " + report->objectName()));
        }
    }
    // Three line breaks mean at least four lines, which shows that the last text did give a long
    // report and that the heights above were checked on one.
    QVERIFY(dialog.lEntry->text().count("<br>") >= 3);
}

void tst_readpassword::forgivingEntryIsShown()
{
    // Pasted as written down: lower case, a typographic dash between two
    // groups, a full-width letter, and "I" for "1" in Skelvane.
    QString password;
    // Walks the stages from 1-1 to 6-10 until a password holds a "1": number 0 is stage 1-1, 37 is
    // 4-8, 59 is 6-10. The character is needed for the look-alike put in below, and the check
    // after the loop fails if none had one.
    for (int stage = 0; stage < 60 && !password.contains(u'1'); ++stage)
        password = PasswordOf(PuzzleProgress{stage / 10 + 1, stage % 10 + 1, 0, 0, 0, false},
                              svmodel::Edition::Skelvane);
    QVERIFY(password.contains(u'1'));
    const qsizetype letter = std::find_if(password.begin(), password.end(),
                                          [](QChar c) { return c.isLetter(); })
        - password.begin();
    QVERIFY(letter < password.size());
    // Lower-casing and swapping "1" for "i" keep the length, so the index of the letter found in
    // the password is still right in the written form.
    QString written = password.toLower().replace(u'1', u'i');
    // Full-width capitals run in the order of A to Z from U+FF21, so "C" becomes U+FF23. This has
    // to come before the insertion below, which moves everything from the fifth character on.
    written[letter] = QChar(password.at(letter).unicode() - u'A' + 0xFF21);   // full-width
    written.insert(4, QStringLiteral(" \u2013 "));

    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QGuiApplication::clipboard()->setText(written);
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    // The field keeps the text just as pasted, dash, spaces and all. The cleaned-up form is in the
    // reading and in the note, not in the field.
    QCOMPARE(dialog.ePassword->text(), written);

    QCOMPARE(QString::fromStdString(*dialog.Reading().text), password);
    QVERIFY(dialog.lPuzzle->text().startsWith("<b>Valid.</b>"));
    const QString entry = dialog.lEntry->text();
    QVERIFY2(entry.contains("Read as <b>" + password.toHtmlEscaped() + "</b>"), qPrintable(entry));
    // The label holds rich text, so quotes appear escaped. The look-alike is named as "I" although
    // "i" was pasted: the note speaks of the character after it was turned to upper case.
    QVERIFY2(entry.contains("&quot;I&quot; as &quot;1&quot;"), qPrintable(entry));
    // What the reader forgives is not a fault, so the swapped, full-width and separating
    // characters must leave the field without a mark.
    QCOMPARE(MarkedPixels(dialog.ePassword), 0);
}

void tst_readpassword::faultsMarkedInLightAndDarkPalettes()
{
    const QString password = PasswordOf(PuzzleProgress{5, 5, 5, 5, 5, true}, svmodel::Edition::Skelvane);
    for (const bool dark : {false, true}) {
        TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
        // Set before the dialog is shown and before anything is typed, so that the marks are made
        // with the dark colours from the start.
        if (dark) {
            QPalette palette = dialog.palette();
            palette.setColor(QPalette::Base, QColor(30, 30, 34));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::Window, QColor(45, 45, 48));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            dialog.setPalette(palette);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // "W" is never used: marked as soon as it is typed.
        typePassword(&dialog, password.left(3) + u'W');
        const int oneMarked = MarkedPixels(dialog.ePassword);
        QVERIFY(oneMarked > 0);
        QVERIFY(dialog.lEntry->text().contains("Character 4, &quot;W&quot;, is never used"));

        // The mark follows the character as the text around it changes.
        QTest::keyClick(dialog.ePassword, Qt::Key_Home);
        // Removes the first character, so the "W" moves from the fourth place to the third. A mark
        // kept at its old position would then lie past the end of the text.
        QTest::keyClick(dialog.ePassword, Qt::Key_Delete);
        QCOMPARE(dialog.ePassword->text(), password.mid(1, 2) + u'W');
        QVERIFY(MarkedPixels(dialog.ePassword) > 0);

        // The password as it should be: nothing marked.
        typePassword(&dialog, password);
        QCOMPARE(MarkedPixels(dialog.ePassword), 0);

        // The text stays readable on the mark in either palette: the mark's
        // colour is far from the text's in lightness.
        typePassword(&dialog, QStringLiteral("WWWWWWWW"));
        const QImage field = dialog.ePassword->grab().toImage();
        // Counts how often each reddish colour occurs. Smoothed character edges mix text and mark
        // into many rare shades, while the plain background of the mark is one colour repeated, so
        // the most frequent entry is the mark itself.
        QHash<QRgb, int> reds;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                if (const QColor c = field.pixelColor(x, y);
                    c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    ++reds[c.rgb()];
        QVERIFY(!reds.isEmpty());
        const QRgb mark = std::max_element(reds.keyValueBegin(), reds.keyValueEnd(),
                                           [](auto a, auto b) { return a.second < b.second; })
                              ->first;
        // Lightness runs from 0 to 255. The mark must be more than 60 away from the text: with
        // text at 230, as in the dark palette here, a mark at 170 would just fail.
        const int text = dialog.palette().color(QPalette::Text).lightness();
        QVERIFY2(qAbs(QColor(mark).lightness() - text) > 60, dark ? "dark" : "light");
    }
}

void tst_readpassword::longPasteKeepsToTheScreen_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("told");
    // As long as the reader reads: a longer paste is told as too long.
    QTest::newRow("characters never used") << QString(4000, u'W') << "3999 more characters";
    QTest::newRow("look-alikes") << QString(4000, u'I') << "(4001 characters)";
    QString mixed;
    const QString pieces = QStringLiteral("fp5o-29c! \u2013\uFF21\u00E9\u0661\u5E74\U0001F600");
    // The pieces make 17 UTF-16 units and 7 shares no factor with 17, so the steps 0, 7, 14, 4, 11
    // and on visit every unit. The last character takes two units, which land apart, so the text
    // also holds halves of a surrogate pair standing alone.
    for (int i = 0; mixed.size() < 1600; ++i)
        mixed += pieces.at(i * 7 % pieces.size());
    QTest::newRow("any text") << mixed << "characters are never used";
}

// Thousands of characters pasted: the reports tell the start of what was
// read and how much there is, and the dialog stays within the screen, with
// every report shown whole and the faults marked.
void tst_readpassword::longPasteKeepsToTheScreen()
{
    QFETCH(QString, pasted);
    QFETCH(QString, told);
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The height before anything is entered is the measure for the check that thousands of
    // characters do not stretch the dialog.
    const int shortHeight = dialog.height();
    QGuiApplication::clipboard()->setText(pasted);
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.ePassword->text(), pasted);
    QTest::keyClick(dialog.ePassword, Qt::Key_W);   // and typed on

    const QString entry = dialog.lEntry->text();
    // The paste is ten times as long as the 400 characters allowed here, so a note that repeats
    // the whole text, or tells each fault on a line of its own, fails.
    QVERIFY2(entry.contains(told) && entry.size() < 400 && entry.count("<br>") <= 4,
             qPrintable(entry.left(400)));
    QVERIFY2(dialog.height() < 2 * shortHeight, qPrintable(QString::number(dialog.height())));
    QVERIFY(dialog.frameGeometry().height() <= dialog.screen()->availableGeometry().height());
    QTest::mouseClick(dialog.btnDetails, Qt::LeftButton);
    QCOMPARE(ReportLabels(&dialog).size(), 5);   // the lead, the note and each mode
    for (QLabel *report : ReportLabels(&dialog))
        QVERIFY2(report->height() >= report->heightForWidth(report->width()),
                 qPrintable(report->objectName()));
    QVERIFY(MarkedPixels(dialog.ePassword) > 0);
}

void tst_readpassword::correctionClickedAndLoaded()
{
    const TPasswordLoad::Filling filling =
        VsProgress{6, svmodel::dfHard, 3, false, svmodel::coStageSync, Freed("11111100"), 5};
    const QString password = PasswordOf(filling, svmodel::Edition::Skelvane);
    // One character misread as another of the edition's.
    QString mistyped = password;
    // Picks a replacement that differs from the character it replaces: "N", or "X" where the
    // password has an "N" there already. Otherwise the text would still be valid and there would
    // be nothing to correct.
    mistyped[2] = password.at(2) == u'N' ? u'X' : u'N';

    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        typePassword(dialog, mistyped);
        QVERIFY(!dialog->btnLoad->isEnabled());
        // The row is looked up by the bare password kept in its user data, since the text shown
        // goes on with what the password holds.
        QListWidgetItem *right = nullptr;
        for (int i = 0; i < dialog->lbCorrections->count(); ++i)
            if (dialog->lbCorrections->item(i)->data(Qt::UserRole).toString() == password)
                right = dialog->lbCorrections->item(i);
        QVERIFY2(right, "the password as it was made is among the corrections");
        QVERIFY2(right->text().startsWith(password + "  Vs. ") && right->text().endsWith("(character 3)"),
                 qPrintable(right->text()));

        QListWidget *list = dialog->lbCorrections;
        // An item view takes mouse events on its viewport, and visualItemRect() is in the
        // viewport's coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(right).center());
        // Retried, since the correction may reach the field only after the click has been handled
        // and events have run.
        QTRY_COMPARE(dialog->ePassword->text(), password);
        // What was typed comes back with Ctrl+Z, and the correction with Ctrl+Shift+Z.
        QTest::keyClick(dialog->ePassword, Qt::Key_Z, Qt::ControlModifier);
        // Taking a correction must be one step of the field's own undo history. Setting the
        // field's text outright would clear that history, and Ctrl+Z would bring nothing back.
        QCOMPARE(dialog->ePassword->text(), mistyped);
        QVERIFY(!dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog->ePassword, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialog->ePassword->text(), password);
        QVERIFY(dialog->btnLoad->isEnabled());
        // Stage 6 with items 0 to 5 freed is what Stage Sync gives, so that filling comes first
        // and Load can be clicked without choosing.
        QCOMPARE(dialog->cbLoadAs->currentText(), QString("Vs. Mode, Stage Sync"));
        QTest::mouseClick(dialog->btnLoad, Qt::LeftButton);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(w->VsPageProgress() == std::get<VsProgress>(filling));
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

void tst_readpassword::keyboardOnly()
{
    const TPasswordLoad::Filling filling = StageClearProgress{svmodel::ctCustom, 4, 2, true, 812};
    const QString password = PasswordOf(filling, svmodel::Edition::Morrowick);
    QString mistyped = password;
    // Puts one wrong character in the seventh place: "T", or "H" if the password has a "T" there.
    // The right password is then one character away and has to be among the corrections.
    mistyped[6] = password.at(6) == u'T' ? u'H' : u'T';

    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        // Alt+E, the edition; Down, Morrowick; Alt+P, back to the password.
        QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->cbEdition);
        QTest::keyClick(dialog->cbEdition, Qt::Key_Down);
        QCOMPARE(dialog->cbEdition->currentText(), QString("Morrowick"));
        QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->ePassword);
        QTest::keyClicks(dialog->ePassword, mistyped);

        // Enter on a password without a valid reading loads nothing.
        QTest::keyClick(dialog->ePassword, Qt::Key_Return);
        // Return in the field means Load, and with nothing to load it must neither close the
        // dialog nor change the window.
        QVERIFY(dialog->isVisible());

        // Tab to the corrections, arrows to the right one, Enter takes it.
        QTest::keyClick(dialog->ePassword, Qt::Key_Tab);
        QListWidget *list = dialog->lbCorrections;
        QCOMPARE(dialog->focusWidget(), list);
        // Starts from the row that is current when the focus arrives and stops at the right one or
        // at the last row, so it ends even if the password is not listed; the comparison after it
        // then fails.
        while (list->currentItem()->data(Qt::UserRole).toString() != password
               && list->currentRow() + 1 < list->count())
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), password);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(dialog->isVisible());   // the correction is taken, nothing loaded yet
        QTRY_COMPARE(dialog->ePassword->text(), password);
        // Taking a correction returns the focus to the field, which is what lets the next Return
        // or shortcut go on from the password.
        QCOMPARE(dialog->focusWidget(), dialog->ePassword);

        // Alt+A to the choice of filling, Enter loads it.
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->cbLoadAs);
        QCOMPARE(dialog->cbLoadAs->currentText(), QString("Stage Clear Mode, stage 4-2, special "
                                                          "stage cleared"));
        QTest::keyClick(dialog->cbLoadAs, Qt::Key_Return);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
    QVERIFY(w->StageClearPageProgress() == std::get<StageClearProgress>(filling));

    // Back in the window, Make Password by keyboard: the same password.
    w->btnMakePWD->setFocus();
    QTest::keyClick(w->btnMakePWD, Qt::Key_Space);
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

void tst_readpassword::escapeClosesAndNothingIsKept()
{
    // Puts a value of the test's own and a made password into the window, so that "nothing
    // changed" is checked against more than a window as it starts.
    runSteps({"ePuzStageHi=2", "+btnMakePWD"});
    const QString shown = w->pPassword->Caption();
    const PuzzleProgress before = w->PuzzlePageProgress();

    // Valid in the other edition on purpose: were it loaded, the edition, the page's values and
    // the password shown would all change, so each check after Escape could notice it.
    const QString valid = PasswordOf(PuzzleProgress{4, 4, 4, 4, 4, false}, svmodel::Edition::Morrowick);
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        chooseByKeys(dialog->cbEdition, "Morrowick");
        typePassword(dialog, valid);
        QVERIFY(dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog->ePassword, Qt::Key_Escape);
    }));
    // Nothing loaded.
    QCOMPARE(w->pPassword->Caption(), shown);
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Skelvane);
    QCOMPARE(w->PageControl1->ActivePage(), w->tsPuzzle);
    QVERIFY(w->PuzzlePageProgress() == before);

    // Opened again: empty, in the window's edition.
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        QCOMPARE(dialog->ePassword->text(), QString());
        QCOMPARE(dialog->cbEdition->currentText(), QString("Skelvane"));
        QCOMPARE(dialog->lbCorrections->count(), 0);
        QVERIFY(!dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
}

void tst_readpassword::userTextIsNeverAFormat_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("pasted");          // else typed key by key
    QTest::addColumn<QStringList>("rows");     // among the corrections listed
    QTest::addColumn<QString>("entry");        // in the note on what was read

    // Holds "%1", which QString::arg takes for a place to fill in. If the text were put into a
    // pattern and further arguments followed, the "%1" in the user's password would be replaced as
    // well.
    QTest::newRow("%1 in a correction")
        << "F3LG?P%1" << false << QStringList{"F3LG?F%1  Puzzle 6-1, 1:30:45; \"P\" to \"F\" (character 6)"} << QString();
    // Both corrections change the seventh character, one to "1" and one to "3", and so make a
    // place marker that the typed text did not have.
    QTest::newRow("%D: two corrections, each as it is")
        << "XLZ35%DB" << false
        << QStringList{"XLZ35%1B  Stage Clear 6-4, score 99423; \"D\" to \"1\" (character 7)",
                       "XLZ35%3B  Stage Clear 6-4, score 99935; \"D\" to \"3\" (character 7)"}
        << QString();
    QTest::newRow("%4 first")
        << "%4D?7CB!" << false
        << QStringList{"%LD?7CB!  Vs. Drisk, Easy, 96 continues; \"4\" to \"L\" (character 2)",
                       "%4D?7CB3  Vs. Drisk, Easy, 98 continues; \"!\" to \"3\" (character 8)"}
        << QString();
    QTest::newRow("%2 in a correction")
        << "%2Z8?K&C" << false << QStringList{"%2Z8?KYC  Vs. Gorvath, Easy, 80 continues (beyond the window); \"&\" to \"Y\" (character 7)"} << QString();
    // "%99" is the highest place marker that QString::arg knows, and the one with two digits.
    QTest::newRow("%99 in a correction")
        << "F7T%99K4" << false << QStringList{"FPT%99K4  Puzzle 5-2, 13:32:02 (beyond the window); \"7\" to \"P\" (character 2)"} << QString();
    QTest::newRow("%1 and a look-alike")
        << "I%1%2%L1" << false << QStringList() << "Read as <b>1%1%2%L1</b>";
    // The paste has 19 characters and the note shows the first 16: "B", seven times "%1", and a
    // "%" alone. The cut thus falls inside a "%1", and the "%" left over stands right before the
    // ellipsis.
    QTest::newRow("%1 repeated, pasted")
        << "b%1%1%1%1%1%1%1%1%1" << true << QStringList()
        << "Read as <b>B%1%1%1%1%1%1%1%\u2026</b> (19 characters)";
    // "%L1" is the localised form of a place marker. The 16 characters shown of 18 end in "%2",
    // just before the final "%3".
    QTest::newRow("%L1 and %99, pasted")
        << "i%L1%2%99xx%L1%2%3" << true << QStringList()
        << "Read as <b>1%L1%2%99XX%L1%2\u2026</b> (18 characters)";
    // The full-width 3 is read as a plain "3", while the Arabic-Indic one stays as it is. Reading
    // can therefore turn "%" and a full-width digit into a place marker that was not in the pasted
    // text.
    QTest::newRow("non-ASCII digits, pasted")
        << "%\u0663%\uFF13%1%\u0663%\uFF13%\u0663%\uFF13%2%1" << true << QStringList()
        << "Read as <b>%\u0663%3%1%\u0663%3%\u0663%3%2\u2026</b> (18 characters)";
}

// Text holding a "%" and a digit, typed or pasted, is shown as it is in every
// place the dialog shows what was entered: the corrections, the note on what
// was read, the characters the edition never uses.
void tst_readpassword::userTextIsNeverAFormat()
{
    QFETCH(QString, entered);
    QFETCH(bool, pasted);
    QFETCH(QStringList, rows);
    QFETCH(QString, entry);
    // Qt warns when arg() finds no place left to fill, as happens when the user's text has upset a
    // pattern. The warning then fails the test even where the text shown looks right. It is set
    // before the dialog exists, so its first texts are covered too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));

    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (pasted) {
        QGuiApplication::clipboard()->setText(entered);
        dialog.ePassword->setFocus();
        QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    } else {
        typePassword(&dialog, entered);
    }
    QCOMPARE(dialog.ePassword->text(), entered);

    // Every row names its own password, what it holds in its mode and the
    // character changed.
    const svreader::Reading &reading = dialog.Reading();
    // Builds the rows from the reading itself, in the order Puzzle, Vs., Stage Clear. Comparing
    // the whole list below checks that no row is missing, added or out of place.
    QStringList expected;
    const auto add = [&](const std::vector<svreader::Correction> &corrections, svreader::ReadMode mode) {
        for (const svreader::Correction &correction : corrections)
            expected << QString::fromStdString(correction.text) + "  "
                    + QString::fromStdString(svwords::correctionHolds(correction, mode, reading));
    };
    add(reading.puzzle.corrections, svreader::ReadMode::Puzzle);
    add(reading.vs.corrections, svreader::ReadMode::Vs);
    add(reading.stageClear.corrections, svreader::ReadMode::StageClear);
    for (const QString &row : expected)
        QVERIFY2(row.contains(" (character "), qPrintable(row));
    QStringList listed;
    for (int row = 0; row < dialog.lbCorrections->count(); ++row)
        listed << dialog.lbCorrections->item(row)->text();
    QCOMPARE(listed, expected);
    // The rows above are worded by the same functions the program uses, so a wrong wording there
    // could match itself. These are written out by hand and do not depend on them.
    for (const QString &row : rows)
        QVERIFY2(listed.contains(row), qPrintable(row + " is not among: " + listed.join(" | ")));

    const QString note = dialog.lEntry->text();
    QVERIFY2(note.contains(entry), qPrintable(note));
    // The first character the edition never uses is told in words.
    const auto foreign = std::find_if(reading.puzzle.problems.begin(), reading.puzzle.problems.end(),
                                      [](const auto &p) { return p.kind == svreader::pkCharacter; });
    if (foreign != reading.puzzle.problems.end())
        QVERIFY2(note.contains(QString::fromStdString(svwords::problemSentence(*foreign)).toHtmlEscaped()),
                 qPrintable(note));
}

// A password holding "%1" read, corrected and loaded: the window shows it as
// it was read.
void tst_readpassword::passwordWithPercentLoadsAsItReads()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
    const QString corrected = QStringLiteral("F3LG?F%1");
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        typePassword(dialog, QStringLiteral("F3LG?P%1"));
        // The two spaces after the password mark its end in the row, so a row is found by its own
        // password and not by a mention further along. The size check must pass before first() is
        // used.
        QList<QListWidgetItem *> rows =
            dialog->lbCorrections->findItems(corrected + "  ", Qt::MatchStartsWith);
        QCOMPARE(rows.size(), 1);
        QListWidget *list = dialog->lbCorrections;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows.first()).center());
        QTRY_COMPARE(dialog->ePassword->text(), corrected);
        QVERIFY(dialog->lPuzzle->text().startsWith("<b>Valid.</b>"));
        QTest::mouseClick(dialog->btnLoad, Qt::LeftButton);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(w->pPassword->VisibleText(), "  " + corrected);
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + corrected);
}

// The dialog quotes as the reader's messages do: straight double quotes.
void tst_readpassword::quotesOfOneStyle()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    // One text with look-alikes, one with a character never used and one too many, and one made of
    // a single look-alike: between them they bring up different messages that quote.
    for (const QString &typed : {QStringLiteral("I%1%2%L1"), QStringLiteral("FPWD29CKO"),
                                 QStringLiteral("oooooooo")}) {
        typePassword(&dialog, typed);
        QStringList texts{dialog.ePassword->toolTip()};
        // findChildren() also returns labels that are hidden, so wording in closed details or in a
        // legend not shown is checked along with the rest.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text() << label->toolTip();
        for (int row = 0; row < dialog.lbCorrections->count(); ++row)
            texts << dialog.lbCorrections->item(row)->text()
                  << dialog.lbCorrections->item(row)->toolTip();
        const QString all = texts.join(u'\n');
        // Makes sure that something was quoted at all; without it, the search for other quotes
        // would pass on texts that have none.
        QVERIFY2(all.contains("&quot;"), qPrintable(typed));
        // The plain apostrophe is in the list too, so the dialog's texts can hold no contraction
        // or possessive written with one.
        for (const QChar other : {u'\u201C', u'\u201D', u'\u2018', u'\u2019', u'\''})
            QVERIFY2(!all.contains(other), qPrintable(typed + ": " + other + " in " + all));
    }
}

void tst_readpassword::marksTellOneThingEach_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("foreign");   // characters marked as never used
    QTest::addColumn<int>("tooMany");   // characters marked as past the eighth, and not foreign

    QTest::newRow("the edition's characters, corrections listed") << "FP?DTB!T" << 0 << 0;
    QTest::newRow("one never used") << "FPWD29CK" << 1 << 0;
    QTest::newRow("two too many") << "FP5D29CKNX" << 0 << 2;
    // The "W" in the fourth place and the one in the ninth are both never used, and the "N" in the
    // tenth is past the eighth. The ninth counts as never used, not as too many, so a character
    // has one mark: 2 and 1.
    QTest::newRow("never used, some past the eighth") << "FPWD29CKWN" << 2 << 1;
}

// Each mark means one thing: a character the edition never uses, or one
// past the eighth, each in its own colour that the text reads on, in a
// light palette and a dark one, and named in the legend and the field's tip.
// A character one correction would change is not marked in the field.
void tst_readpassword::marksTellOneThingEach()
{
    QFETCH(QString, typed);
    QFETCH(int, foreign);
    QFETCH(int, tooMany);
    for (const bool dark : {false, true}) {
        TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
        if (dark)
            dialog.setPalette(DarkPalette());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typePassword(&dialog, typed);
        // For these rows, corrections are listed exactly when no character is marked:
        // one-character corrections need eight characters that the edition has.
        QCOMPARE(dialog.lbCorrections->count() > 0, foreign + tooMany == 0);

        QLineEdit *field = dialog.ePassword;
        const QImage image = field->grab().toImage();
        // The width of one character stands for the width of any mark, which takes a fixed-pitch
        // font in the field. With an advance of 10, two marked characters cover about 20 columns,
        // side by side or apart.
        const int advance = QFontMetrics(field->font()).horizontalAdvance(u'W');
        const QColor text = field->palette().color(QPalette::Text);
        const QColor base = field->palette().color(QPalette::Base);
        QStringList tip;
        for (const auto &[mark, count] : {std::pair(ReadMark::ForeignCharacter, foreign),
                                          std::pair(ReadMark::CharacterTooMany, tooMany)}) {
            const QColor colour = MarkColour(mark, field);
            const QList<QPair<int, int>> runs = ColumnRuns(image, image.rect(), colour);
            const QString what = QString(dark ? "dark, " : "light, ") + colour.name();
            // Allows one pixel of rounding for each mark. With a count of 0 the allowance is 0 as
            // well, so a mark that should not be there fails here before the loop moves on.
            QVERIFY2(qAbs(Width(runs) - count * advance) <= count, qPrintable(what));
            if (count == 0)
                continue;
            tip << ReadMarkLook(mark);
            // The mark has to contrast strongly with the text on it, 4.5 to 1, but only a little
            // with the field around it, 1.3 to 1, just enough to be seen.
            QVERIFY2(Contrast(colour, text) >= 4.5, qPrintable(what));
            QVERIFY2(Contrast(colour, base) >= 1.3, qPrintable(what));
            // The text drawn on the mark stands out from it.
            double best = 1;
            // Smoothed edges have colours between text and mark, so single pixels prove little.
            // The strongest contrast within the mark shows whether the core of a character is
            // really drawn in a readable colour.
            for (const auto &[x, width] : runs)
                for (int column = x; column < x + width; ++column)
                    for (int y = 0; y < image.height(); ++y)
                        best = std::max(best, Contrast(image.pixelColor(column, y), colour));
            QVERIFY2(best >= 4.5, qPrintable(what + ": " + QString::number(best)));
        }
        // Either a difference in brightness or one of more than 20 degrees in hue is enough to
        // tell the two marks apart; they need not differ in both.
        QVERIFY(Contrast(MarkColour(ReadMark::ForeignCharacter, field),
                         MarkColour(ReadMark::CharacterTooMany, field)) > 1.15
                || qAbs(MarkColour(ReadMark::ForeignCharacter, field).hue()
                        - MarkColour(ReadMark::CharacterTooMany, field).hue()) > 20);

        // The legend is shown only while something is marked, and names just the kinds that occur;
        // the field's tip follows the same rule and is empty without marks.
        QCOMPARE(dialog.lMarks->isVisible(), !tip.isEmpty());
        QCOMPARE(dialog.lMarks->text().contains("never use"), foreign > 0);
        QCOMPARE(dialog.lMarks->text().contains("past the eighth"), tooMany > 0);
        for (const QString &look : tip)
            QVERIFY2(field->toolTip().contains(look), qPrintable(field->toolTip()));
        if (tip.isEmpty())
            QCOMPARE(field->toolTip(), QString());
    }
}

// Four thousand characters the edition never uses, near the most that is
// read: wherever the cursor goes, the characters the field shows are marked
// as foreign, past the eighth too.
void tst_readpassword::longPasteMarkedWhereTheCursorIs()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QGuiApplication::clipboard()->setText(QString(4000, u'W'));
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    QLineEdit *field = dialog.ePassword;
    const int advance = QFontMetrics(field->font()).horizontalAdvance(u'W');
    // After the paste the cursor is at the end. Going to the start, the end and the start again
    // makes the field scroll across the whole text, so marks laid only where the text was first
    // shown would be missed.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(field, key);
        const QImage image = field->grab().toImage();
        // More than sixteen characters' width must be marked. Marks that stop at the eighth
        // character, or at the sixteen the note shows, would not be enough.
        QVERIFY2(Width(ColumnRuns(image, image.rect(), MarkColour(ReadMark::ForeignCharacter, field)))
                     > 16 * advance,
                 qPrintable(QString::number(field->cursorPosition())));
    }
}

// However long a paste, the dialog tells its true length in characters,
// whichever way it came in; the field keeps its start, cut where a
// character ends, no longer than a text that is too long anyway; and once
// the user replaces it, the field's own text is read.
void tst_readpassword::hugePasteToldByItsLength_data()
{
    // The length told counts characters, so a surrogate pair is one, while the field's limits
    // count UTF-16 units. The rows put pairs right where the two counts matter.
    QTest::addColumn<QString>("before");    // in the field, the cursor after its fourth character
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("how");       // "keys", "menu" or "drop"
    QTest::addColumn<long>("characters");   // of the whole text the paste makes

    const QString smiley = QStringLiteral("\U0001F600");
    QTest::newRow("50 MB, Ctrl+V") << QString() << QString(50'000'000, u'W') << "keys" << 50'000'000L;
    // A line edit holds 32767 units by default. After 32766 letters that limit falls between the
    // two halves of the smiley. In characters the text is 32766 + 1 + 1 = 32768.
    QTest::newRow("past the line edit's own limit, a pair across it")
        << QString() << QString(32766, u'A') + smiley + u'B' << "keys" << 32768L;
    // The field may keep 4097 units. After 4096 letters just the first half of the pair would fit,
    // so the cut has to leave the pair out. The whole is 4096 + 1 + 3 = 4100 characters.
    QTest::newRow("a pair across the field's room")
        << QString() << QString(4096, u'A') + smiley + QStringLiteral("BBB") << "keys" << 4100L;
    QTest::newRow("pairs only") << QString() << smiley.repeated(40000) << "keys" << 40000L;
    // The eight characters already there count too: 100000 + 8. The paste goes in after the
    // fourth, so the last four must still end the text that is kept.
    QTest::newRow("into the middle of a password")
        << QStringLiteral("FP5D29C!") << QString(100'000, u'W') << "keys" << 100'008L;
    QTest::newRow("the context menu's Paste") << QString() << QString(100'000, u'W') << "menu" << 100'000L;
    QTest::newRow("dropped") << QString() << QString(40000, u'W') << "drop" << 40000L;
}

void tst_readpassword::hugePasteToldByItsLength()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, how);
    QFETCH(long, characters);

    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *field = dialog.ePassword;
    field->setFocus();
    QTest::keyClicks(field, before);
    // Puts the cursor after the fourth character, or at 0 in an empty field. Both the start told
    // and the end kept are worked out from this position.
    field->setCursorPosition(std::min<int>(4, int(before.size())));
    QGuiApplication::clipboard()->setText(pasted);
    if (how == "keys") {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "menu") {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
        QCoreApplication::sendEvent(field, &menuEvent);
        QMenu *menu = nullptr;
        // The menu may come up only after events have run, so it is looked for repeatedly; the
        // assignment sits in the condition so that the pointer found is the one used below.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            // The action's text can carry its shortcut after a tab, which is cut off here. Going
            // through the line edit's own translation keeps the match right in another language.
            return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
        });
        QVERIFY(paste != actions.end() && (*paste)->isEnabled());
        (*paste)->trigger();
        // Triggering an action from code does not close the menu, and an open popup would go on
        // taking the keys and clicks that follow.
        menu->close();
    } else {
        QMimeData mime;
        mime.setText(pasted);
        const QPoint at = field->rect().center();
        // A drop is sent as Qt delivers it: enter, then move, then drop, since a widget settles in
        // the first two whether it takes the data. The events hold just a pointer to the mime
        // data, which has to outlive them.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
        QVERIFY(drop.isAccepted());
    }

    const std::optional<svreader::TooLong> &tooLong = dialog.Reading().tooLong;
    // Must hold before the lines below reach into the optional.
    QVERIFY(tooLong);
    QCOMPARE(tooLong->characters, characters);
    // 64 units are enough for the 16 characters compared, even when each takes two. Converting to
    // whole code points first keeps the cut at 16 from splitting a pair.
    const QList<uint> whole = (before.left(4) + pasted.left(64)).toUcs4();
    const QString start = QString::fromUcs4(reinterpret_cast<const char32_t *>(whole.constData()), 16);
    QCOMPARE(QString::fromStdString(tooLong->start), start);
    const QString kept = field->text();
    QVERIFY2(kept.size() <= 4097, qPrintable(QString::number(kept.size())));
    QVERIFY(kept.startsWith(before.left(4) + pasted.left(64)));
    QVERIFY(kept.endsWith(before.mid(4)));
    // Every low half must follow a high one and every high half must be followed by a low one. The
    // whole text is checked, since the cut can fall before text that stood after the cursor and
    // not just at the very end.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QVERIFY2(!kept.at(i).isLowSurrogate() || (i > 0 && kept.at(i - 1).isHighSurrogate()), qPrintable(QString::number(i)));
        QVERIFY2(!kept.at(i).isHighSurrogate() || (i + 1 < kept.size() && kept.at(i + 1).isLowSurrogate()),
                 qPrintable(QString::number(i)));
    }

    // Replaced by a password: read as the field holds it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("FP5D29C!"));
    QVERIFY(!dialog.Reading().tooLong);
    QCOMPARE(dialog.Reading().puzzle.status, svreader::rsValid);
}

// A correction's row marks the character it changes, and its tip tells it.
void tst_readpassword::correctionShowsTheCharacterItChanges()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typePassword(&dialog, QStringLiteral("XLZ35%DB"));
    QListWidget *list = dialog.lbCorrections;
    // Two corrections of one text, at its first and its seventh character, so that the places of
    // their marks can be compared with each other and no margin of the list needs to be known.
    const QList<QListWidgetItem *> first = list->findItems("TLZ35%DB  ", Qt::MatchStartsWith);
    const QList<QListWidgetItem *> seventh = list->findItems("XLZ35%1B  ", Qt::MatchStartsWith);
    QCOMPARE(first.size(), 1);
    QCOMPARE(seventh.size(), 1);
    QCOMPARE(seventh.first()->toolTip(), QString("Character 7 changed from \"D\" to \"1\""));

    QCoreApplication::processEvents();   // the list lays its rows out
    const QImage image = list->viewport()->grab().toImage();
    const QColor colour = MarkColour(ReadMark::ChangedCharacter, list);
    const int advance = QFontMetrics(list->font()).horizontalAdvance(u'X');
    // Gives the one run of the mark's colour in a row, or (-1, 0) if there is none or more than
    // one, which the check on both starts then turns into a failure.
    const auto markIn = [&](QListWidgetItem *item) {
        const QList<QPair<int, int>> runs = ColumnRuns(image, list->visualItemRect(item), colour);
        return runs.size() == 1 ? runs.first() : QPair<int, int>(-1, 0);
    };
    const QPair<int, int> one = markIn(first.first());
    const QPair<int, int> seven = markIn(seventh.first());
    QVERIFY2(one.first >= 0 && seven.first >= 0, "one mark in each row");
    QVERIFY2(qAbs(one.second - advance) <= 2, qPrintable(QString::number(one.second)));
    // The seventh character stands six places after the first, so with an advance of 8 the marks
    // begin 48 pixels apart. The 3 pixels allowed cover rounding.
    QVERIFY2(qAbs(seven.first - one.first - 6 * advance) <= 3,
             qPrintable(QString::number(seven.first - one.first)));
}

// The dialog keeps its place and size while the user types, whatever the
// report says, and the user can resize it.
void tst_readpassword::holdsStillAndResizes()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.isSizeGripEnabled());
    const QRect opened = dialog.geometry();
    QVERIFY(opened.height() <= dialog.screen()->availableGeometry().height());
    for (const QString &typed : {QStringLiteral("fpqd-2kcs"), QStringLiteral("W1x2-ABWVEqq"),
                                 QStringLiteral("FPWDWWWWWWWWWWWW"), QStringLiteral("%!?0%YY7"),
                                 QStringLiteral("ad4jtbis")}) {
        dialog.ePassword->selectAll();
        QTest::keyClick(dialog.ePassword, Qt::Key_Delete);
        // The geometry is compared after every key and with events processed, so a resize that a
        // layout asks for later is caught as well, at the key that caused it.
        for (const QChar c : typed) {
            QTest::keyClicks(dialog.ePassword, QString(c));
            QCoreApplication::processEvents();
            QCOMPARE(dialog.geometry(), opened);
        }
    }
    // Nothing is selected here, so both pastes are added to the text already in the field: first a
    // character that cannot be typed through Latin-1 keys, then one long enough to be cut.
    for (const QString &pasted : {QStringLiteral("\u0663"), QString(10000, u'W')}) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.geometry(), opened);
    }

    // One size larger and one smaller than at the start. A dialog held still by a fixed size, or
    // by a minimum equal to its first size, would fail one of them.
    for (const QSize size : {opened.size() + QSize(80, 120), opened.size() - QSize(40, 160)}) {
        dialog.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.size(), size);
    }
}

// The corrections and the field's clear button have names; the first row is
// not drawn as chosen until the list has the focus, and no row is once it
// has left.
void tst_readpassword::accessibleNamesAndFocus()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typePassword(&dialog, QStringLiteral("XLZ35%DB"));
    QListWidget *list = dialog.lbCorrections;
    // The keyboard steps below move to a second row, so there must be more than one.
    QVERIFY(list->count() > 1);

    QAccessibleInterface *listAccess = QAccessible::queryAccessibleInterface(list);
    QVERIFY(listAccess);
    QCOMPARE(listAccess->text(QAccessible::Name), QString("Passwords one character away"));
    // The line edit makes its clear button itself, as a tool button among its children, and shows
    // it while there is text. That is why the password is typed before the button is looked for.
    QToolButton *clear = nullptr;
    for (QToolButton *button : dialog.ePassword->findChildren<QToolButton *>())
        if (button->isVisible())
            clear = button;
    QVERIFY(clear);
    QAccessibleInterface *clearAccess = QAccessible::queryAccessibleInterface(clear);
    QCOMPARE(clearAccess->role(), QAccessible::Button);
    QCOMPARE(clearAccess->text(QAccessible::Name), QString("Clear the password"));

    // The colour is the one for an active window, which is why the test waits for activation
    // before anything is typed.
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const auto rowDrawnChosen = [&](int row) {
        const QImage image = list->viewport()->grab().toImage();
        return !ColumnRuns(image, list->visualItemRect(list->item(row)), highlight).isEmpty();
    };
    // Asks again at each call, as the state changes with the focus. A row without an accessible
    // object gives an empty state, neither selected nor focused.
    const auto rowAccess = [&](int row) {
        QAccessibleInterface *cell = listAccess->child(row);
        return cell ? cell->state() : QAccessible::State();
    };
    QCOMPARE(dialog.focusWidget(), dialog.ePassword);
    QVERIFY(list->selectedItems().isEmpty());
    // Checked both through accessibility and in the picture: a row announced as chosen but not
    // drawn so, or the reverse, would mislead one kind of user.
    QVERIFY(!rowAccess(0).selected && !rowAccess(0).focused);
    QVERIFY(!rowDrawnChosen(0));

    QTest::keyClick(dialog.ePassword, Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(listAccess->state().focused);
    QVERIFY(rowAccess(0).selected);
    QVERIFY(rowDrawnChosen(0));
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(rowDrawnChosen(1) && !rowDrawnChosen(0));

    QTest::keyClick(list, Qt::Key_Tab);
    // The selection goes with the focus while the current row stays, which is what lets Backtab
    // come back to row 1 and not to row 0.
    QVERIFY(dialog.focusWidget() != list);
    QVERIFY(!rowAccess(1).selected);
    QVERIFY(!rowDrawnChosen(0) && !rowDrawnChosen(1));
    // Back by keyboard: the row chosen before.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(rowDrawnChosen(1));
}

void tst_readpassword::leadsWithTheAnswer_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("others");   // the quiet line; empty: not shown

    // Made through the model, while the rows below hold passwords written out: one invalid, one
    // beyond the window, and one whose text looks like a format.
    const QString puzzle = PasswordOf(PuzzleProgress{3, 7, 0, 12, 30, false}, svmodel::Edition::Skelvane);
    QTest::newRow("valid") << svmodel::Edition::Skelvane << puzzle
                           << "A valid Puzzle Mode password: stage 3-7, clear time 0:12:30, without the extra "
                              "puzzle set."
                           << "Not valid in Vs. Mode or Stage Clear Mode.";
    QTest::newRow("invalid") << svmodel::Edition::Skelvane << "FP5D29CK"
                             << "Not a password of either edition; 17 passwords one character away are." << "";
    // The password itself is sound, but its 15 hours are more than the page can hold, so the lead
    // says what is out of range and does not call it invalid.
    QTest::newRow("beyond the window")
        << svmodel::Edition::Skelvane << "FP5529CK"
        << "A Puzzle Mode password beyond what the window offers: Hours is 15; the window offers 0 to 9."
        << "Not valid in Vs. Mode or Stage Clear Mode.";
    // "%1", "%2", "%L1" and "%99" make 2 + 2 + 3 + 3 = 10 characters, so the length is told, and
    // the text must not be taken for a pattern on the way.
    QTest::newRow("a format in it") << svmodel::Edition::Skelvane << "%1%2%L1%99"
                                    << "Not a password: it has 10 characters, and a password has 8." << "";
}

// The answer first, in one sentence; the other modes in a quiet line; the
// details and an empty list of corrections out of the way.
void tst_readpassword::leadsWithTheAnswer()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(QString, typed);
    QFETCH(QString, lead);
    QFETCH(QString, others);
    TReadPasswordDialog dialog(edition, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.lLead->isVisible());   // nothing typed: no answer yet
    typePassword(&dialog, typed);

    QVERIFY(dialog.lLead->isVisible());
    QCOMPARE(dialog.lLead->text(), lead);
    QVERIFY(dialog.lLead->font().bold());
    QCOMPARE(dialog.lOtherModes->isVisible(), !others.isEmpty());
    QCOMPARE(dialog.lOtherModes->text(), others);
    // The quiet line reads as secondary to the lead, and still reads.
    const QColor quiet = dialog.lOtherModes->palette().color(QPalette::WindowText);
    const QColor paper = dialog.palette().color(QPalette::Window);
    // The quiet line is bounded on both sides: at least 4.5 to 1 against the window, so that it
    // can be read, and less than the normal text, so that it stays in the background.
    QVERIFY(Contrast(quiet, paper) >= 4.5);
    QVERIFY(Contrast(quiet, paper) < Contrast(dialog.palette().color(QPalette::WindowText), paper));
    // Above everything else in the report.
    QWidget *report = dialog.saReport->widget();
    // Positions are mapped to the report's own coordinates, since labels can sit in boxes within
    // it and their y() would then be relative to different parents.
    for (QLabel *label : report->findChildren<QLabel *>())
        if (label != dialog.lLead && label->isVisible())
            QVERIFY2(label->mapTo(report, QPoint(0, 0)).y() > dialog.lLead->mapTo(report, QPoint(0, 0)).y(),
                     qPrintable(label->objectName()));
    QVERIFY(!dialog.wDetails->isVisible());
    QVERIFY(dialog.btnDetails->isVisible());
    QVERIFY(!dialog.btnOtherEdition->isVisible());
    QCOMPARE(dialog.wCorrections->isVisible(), dialog.lbCorrections->count() > 0);
    // Of the four rows, just the invalid password and the one beyond the window have corrections;
    // a valid password and one of the wrong length have none.
    QCOMPARE(dialog.lbCorrections->count() > 0, typed == "FP5D29CK" || typed == "FP5529CK");
}

// Each mode's checks on request, by mouse or keyboard, the button named
// for accessibility tools; the request holds while the user types on.
void tst_readpassword::detailsOnRequest()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typePassword(&dialog, QStringLiteral("FP5D29CK"));
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(dialog.btnDetails);
    QVERIFY(access);
    QCOMPARE(access->text(QAccessible::Name), QString("Details of each mode"));
    QVERIFY(!dialog.wDetails->isVisible());

    // Alt+D shows them; the check that does not match is told there.
    QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(dialog.btnDetails->isChecked());   // a mnemonic clicks a moment later
    QVERIFY(dialog.wDetails->isVisible());
    QVERIFY2(dialog.lPuzzle->text().startsWith("<b>Not a password of this mode.</b><br>The check does not match"),
             qPrintable(dialog.lPuzzle->text()));
    // Opening the details makes the report longer; the button that closes them again must still be
    // at least partly in view.
    const QRect shown(dialog.btnDetails->mapTo(dialog.saReport->viewport(), QPoint(0, 0)), dialog.btnDetails->size());
    QVERIFY(QRect(QPoint(0, 0), dialog.saReport->viewport()->size()).intersects(shown));
    // Replaces the text, which passes through an empty field and seven incomplete ones. The
    // details must come through all of that open, and show the new result.
    typePassword(&dialog, QStringLiteral("FP5D29C!"));
    QVERIFY(dialog.wDetails->isVisible());
    QVERIFY(dialog.lPuzzle->text().startsWith("<b>Valid.</b>"));

    // Reached by Tab and pressed with Space, it hides them again.
    dialog.btnDetails->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog.btnDetails, Qt::Key_Space);
    QVERIFY(!dialog.btnDetails->isChecked());
    QVERIFY(!dialog.wDetails->isVisible());
    dialog.ePassword->setFocus(Qt::TabFocusReason);
    bool reached = false;
    // Sends each Tab to whichever widget has the focus by then. The limit of eight ends the search
    // if the button is not in the tab order, where the focus would otherwise go round without end.
    for (int i = 0; i < 8 && !reached; ++i) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        reached = dialog.focusWidget() == dialog.btnDetails;
    }
    QVERIFY(reached);
}

void tst_readpassword::everyReadingListedAndLoadable_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("readings");   // the first is the one the lead names first
    QTest::addColumn<QString>("ambiguity");
    QTest::addColumn<int>("differing");        // the character read otherwise
    QTest::addColumn<QStringList>("told");     // what sets each reading apart

    // The ambiguous character is the fourth, so its index is 3. That index is where the test puts
    // the underline, while the texts count from 1.
    QTest::newRow("Skelvane, 0 as D or Q")
        << svmodel::Edition::Skelvane << "%!?0%YY7" << QStringList{"%!?D%YY7", "%!?Q%YY7"}
        << "Character 4, &quot;0&quot;, may be &quot;D&quot; or &quot;Q&quot;." << 3
        << QStringList{"character 4 as \"D\"; Vs. Mode: Grusk freed, not Fenwick",
                       "character 4 as \"Q\"; Vs. Mode: Fenwick freed, not Grusk"};
    QTest::newRow("Morrowick, O as D or Q")
        << svmodel::Edition::Morrowick << "2EA1NO87" << QStringList{"2EA1ND87", "2EA1NQ87"}
        << "Character 6, &quot;O&quot;, may be &quot;D&quot; or &quot;Q&quot;." << 5
        << QStringList{"character 6 as \"D\"; Stage Clear Mode: score 28924",
                       "character 6 as \"Q\"; Stage Clear Mode: score 14588"};
}

// A look-alike with two valid readings: the dialog says which character is
// ambiguous, lists each reading with what it holds, and loads whichever the
// user picks; Make Password then makes exactly that reading's password.
void tst_readpassword::everyReadingListedAndLoadable()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(QString, typed);
    QFETCH(QStringList, readings);
    QFETCH(QString, ambiguity);
    QFETCH(int, differing);
    QFETCH(QStringList, told);

    // Goes through the dialog once for each reading, so that every one is really loaded, not just
    // the one offered first.
    for (const QString &chosen : readings) {
        const QString editionName = QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data());
        QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
            chooseByKeys(dialog->cbEdition, editionName);
            typePassword(dialog, typed);
            QVERIFY(dialog->lLead->text().startsWith("An ambiguous password: 2 readings are valid"));
            QVERIFY(dialog->lReadings->isVisible());
            const QStringList lines = dialog->lReadings->text().split("<br>");
            QCOMPARE(lines.size(), 1 + readings.size());
            QCOMPARE(lines.first(), ambiguity);
            for (qsizetype i = 0; i < readings.size(); ++i) {
                // The first reading is the dialog's own, and the rest hang from it in
                // otherReadings, so reading i is found there at i - 1.
                const svreader::Reading &reading =
                    i == 0 ? dialog->Reading() : dialog->Reading().otherReadings.at(std::size_t(i - 1));
                QCOMPARE(QString::fromStdString(*reading.text), readings.at(i));
                // The character read otherwise is underlined, and what sets
                // the reading apart told before what it is.
                QString marked = readings.at(i);
                // The tags go in first and are escaped with the rest, then just these two are
                // turned back. A password may hold "&", so it must be escaped. "%!?D%YY7" with
                // index 3 becomes "%!?<u>D</u>%YY7".
                marked.replace(differing, 1, "<u>" + marked.mid(differing, 1) + "</u>");
                QCOMPARE(lines.at(i + 1), "\u2022 <b>" + marked.toHtmlEscaped().replace("&lt;u&gt;", "<u>").replace("&lt;/u&gt;", "</u>")
                                              + "</b> (" + told.at(i).toHtmlEscaped() + "): "
                                              + QString::fromStdString(svwords::readingSentence(reading)).toHtmlEscaped());
            }
            // Every reading's fillings are offered, each named by its reading
            // and by what it holds: no two alike once the password is left out.
            QStringList holds;
            // Drops the password and its colon from every entry. If two of the remaining texts
            // were equal, a user could tell them apart only by comparing passwords, so the set
            // must be as large as the list.
            for (const QString &entry : Entries(dialog->cbLoadAs))
                holds << entry.section(": ", 1);
            QCOMPARE(QSet<QString>(holds.begin(), holds.end()).size(), holds.size());
            QStringList ofChosen;
            for (const QString &entry : Entries(dialog->cbLoadAs)) {
                QVERIFY2(std::any_of(readings.begin(), readings.end(),
                                     [&entry](const QString &r) { return entry.startsWith(r + ": "); }),
                         qPrintable(entry));
                if (entry.startsWith(chosen + ": "))
                    ofChosen << entry;
            }
            QVERIFY(!ofChosen.isEmpty());
            // Any filling of the reading would do for the comparison below: what is checked is
            // that the window takes this reading's password and not the first one's.
            chooseByKeys(dialog->cbLoadAs, ofChosen.first());
            QTest::mouseClick(dialog->btnLoad, Qt::LeftButton);
        }));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(svpuzzle::GameEdition, svmodel::editionNumber(edition));
        QCOMPARE(w->pPassword->VisibleText(), "  " + chosen);
        w->pPassword->SetCaption(QString());
        makePasswordClick();
        QCOMPARE(w->pPassword->VisibleText(), "  " + chosen);
    }
}

// Two readings beyond the window: both listed, nothing to load, and the
// valid passwords one character away from either offered.
void tst_readpassword::twoReadingsBeyondTheWindow()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typePassword(&dialog, QStringLiteral("%2?0NX3%"));
    QVERIFY(dialog.lLead->text().startsWith("An ambiguous password: 2 readings are beyond what the window offers"));
    const QString listed = dialog.lReadings->text();
    QVERIFY2(listed.contains("<b>%2?<u>D</u>NX3%</b>") && listed.contains("<b>%2?<u>Q</u>NX3%</b>"), qPrintable(listed));
    QVERIFY(!dialog.btnLoad->isEnabled());
    const svreader::Reading &reading = dialog.Reading();
    // Checked before front() is used below, which needs at least one other reading.
    QCOMPARE(reading.otherReadings.size(), std::size_t(1));
    QStringList rows;
    for (int row = 0; row < dialog.lbCorrections->count(); ++row)
        rows << dialog.lbCorrections->item(row)->data(Qt::UserRole).toString();
    for (const svreader::Reading *one : {&reading, &reading.otherReadings.front()})
        for (const svreader::Correction &correction : one->vs.corrections)
            QVERIFY2(rows.contains(QString::fromStdString(correction.text)), qPrintable(rows.join(' ')));
    // The two readings differ in the fourth character alone, so any valid password with a third
    // character in that place is one away from both. Such a password must be listed once.
    QCOMPARE(rows.size(), QSet<QString>(rows.begin(), rows.end()).size());
}

// A password valid only in the other edition says so first, and its button
// reads it there; Load then loads it with the window's edition switched.
void tst_readpassword::otherEditionReadThere()
{
    const QString password = PasswordOf(PuzzleProgress{2, 9, 1, 23, 45, true}, svmodel::Edition::Morrowick);
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        QCOMPARE(dialog->cbEdition->currentText(), QString("Skelvane"));
        typePassword(dialog, password);
        if (!dialog->Reading().otherEdition)
            QSKIP("the password is read in Skelvane too");
        // The lead names the other edition and the mode, although the edition chosen has nothing
        // valid to show; Load stays disabled until the text is read there.
        QCOMPARE(dialog->lLead->text(), QString("This is a Morrowick password: valid in Puzzle Mode."));
        QVERIFY(dialog->btnOtherEdition->isVisible());
        QCOMPARE(dialog->btnOtherEdition->text(), QString("Read as &Morrowick"));
        // What is said of the edition chosen says which edition it is.
        QCOMPARE(dialog->lOtherModes->text(),
                 QString("In Skelvane, not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode."));
        QCOMPARE(dialog->gbStageClear->title(), QString("Stage Clear Mode in Skelvane"));
        QVERIFY(!dialog->btnLoad->isEnabled());
        // By keyboard: Tab from the field reaches it first.
        QTest::keyClick(dialog->ePassword, Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), dialog->btnOtherEdition);
        // Pressing the button changes the combo box and reads the text again. It then hides while
        // it has the focus, so the focus has to go somewhere useful: the password field, where
        // Return loads.
        QTest::keyClick(dialog->btnOtherEdition, Qt::Key_Space);
        QCOMPARE(dialog->cbEdition->currentText(), QString("Morrowick"));
        QCOMPARE(dialog->Reading().edition, svmodel::Edition::Morrowick);
        QVERIFY(!dialog->btnOtherEdition->isVisible());
        QVERIFY(dialog->lLead->text().startsWith("A valid Puzzle Mode password: stage 2-9"));
        QCOMPARE(dialog->gbStageClear->title(), QString("Stage Clear Mode"));
        QCOMPARE(dialog->focusWidget(), dialog->ePassword);
        QCOMPARE(dialog->cbLoadAs->currentText(), QString("Puzzle Mode"));
        QTest::keyClick(dialog->ePassword, Qt::Key_Return);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
    QVERIFY(w->mGameMW->isChecked());
    QVERIFY(w->PuzzlePageProgress() == (PuzzleProgress{2, 9, 1, 23, 45, true}));
    w->pPassword->SetCaption(QString());
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

// A password beyond the window lists the valid ones one character away,
// each row marking its own changed character.
void tst_readpassword::beyondTheWindowHasCorrections()
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typePassword(&dialog, QStringLiteral("FP5529CK"));
    QVERIFY(dialog.lbCorrections->isVisible());
    const QList<QListWidgetItem *> rows =
        dialog.lbCorrections->findItems("FP5J29CK  Puzzle 1-2, 0:00:00; \"5\" to \"J\" (character 4)", Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    // The second user value is the index of the changed character counted from 0, so the fourth
    // character is 3, while the row and its tip say 4.
    QCOMPARE(rows.first()->data(Qt::UserRole + 1).toInt(), 3);
    QCOMPARE(rows.first()->toolTip(), QString("Character 4 changed from \"5\" to \"J\""));
    QCoreApplication::processEvents();
    QListWidget *list = dialog.lbCorrections;
    // The picture holds just the part of the list in view. A row scrolled out of it would have its
    // rectangle outside the image, and ColumnRuns would find no mark.
    list->scrollToItem(rows.first());
    const QImage image = list->viewport()->grab().toImage();
    const QList<QPair<int, int>> marks =
        ColumnRuns(image, list->visualItemRect(rows.first()), MarkColour(ReadMark::ChangedCharacter, list));
    QCOMPARE(marks.size(), 1);
    const int advance = QFontMetrics(list->font()).horizontalAdvance(u'X');
    QVERIFY(qAbs(marks.first().second - advance) <= 2);
}

// The same progress is made in both editions, so one expected sentence serves every row in which a
// password is found.
void tst_readpassword::passwordInASentence_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("found");   // empty: none
    const QString skelvane = PasswordOf(PuzzleProgress{3, 7, 0, 12, 30, false}, svmodel::Edition::Skelvane);
    const QString morrowick = PasswordOf(PuzzleProgress{3, 7, 0, 12, 30, false}, svmodel::Edition::Morrowick);
    QTest::newRow("Skelvane") << svmodel::Edition::Skelvane << skelvane + " is my password for 3-7" << skelvane;
    // Lower case, a dash in the middle, quotes around it and a comma before the closing one: the
    // password has to be put together from its two halves and freed from the punctuation.
    QTest::newRow("Skelvane, split, in quotes")
        << svmodel::Edition::Skelvane << "it said \"" + skelvane.left(4).toLower() + "-" + skelvane.mid(4).toLower() + ",\""
        << skelvane;
    QTest::newRow("Morrowick, in two words")
        << svmodel::Edition::Morrowick << "Mine: " + morrowick.left(4) + " " + morrowick.mid(4) + "." << morrowick;
    QTest::newRow("no valid password") << svmodel::Edition::Skelvane << skelvane.left(7) + "X is my password" << QString();
    // When the whole text is the password there is nothing to find inside it: the lead already
    // gives the answer, and a second offer would repeat it.
    QTest::newRow("a bare password") << svmodel::Edition::Skelvane << skelvane << QString();
}

// A password inside a sentence is found and offered, with what it is and
// a choice to load; the sentence itself reads as before.
void tst_readpassword::passwordInASentence()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(QString, pasted);
    QFETCH(QString, found);
    const QString editionName = QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data());
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        chooseByKeys(dialog->cbEdition, editionName);
        QGuiApplication::clipboard()->setText(pasted);
        dialog->ePassword->setFocus();
        QTest::keyClick(dialog->ePassword, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog->ePassword->text(), pasted);
        const std::string typed = pasted.toStdString();
        // The label may hold word joiners (U+2060), which are invisible and only keep lines from
        // breaking, so they are taken out. text() returns a copy, so the label is not changed. The
        // lead must be what the reader says of the whole sentence.
        QCOMPARE(dialog->lLead->text().remove(QChar(0x2060)),
                 QString::fromStdString(svwords::leadSentence(svreader::read(typed, edition))));
        QCOMPARE(dialog->lFound->isVisible(), !found.isEmpty());
        if (found.isEmpty()) {
            QVERIFY(dialog->lFound->text().isEmpty());
            // An entry with ": " names the password it was found under, so none may appear when
            // nothing was found; a bare password still has its ordinary entries.
            QVERIFY(Entries(dialog->cbLoadAs).filter(": ").isEmpty());
            // There may be nothing to load, so the steps close the dialog themselves;
            // withReadDialog would otherwise report that they did not.
            dialog->reject();
            return;
        }
        QCOMPARE(dialog->lFound->text().remove(QChar(0x2060)), "<b>Found " + found.toHtmlEscaped() + " in what you pasted.</b> "
                                             "A valid Puzzle Mode password: stage 3-7, clear time 0:12:30, "
                                             "without the extra puzzle set.");
        // Exactly one entry, with the found password in front, so the user sees that Load takes
        // the password inside the sentence and not the sentence.
        QCOMPARE(Entries(dialog->cbLoadAs), QStringList{found + ": Puzzle Mode"});
        QVERIFY(dialog->btnLoad->isEnabled());
        QTest::mouseClick(dialog->btnLoad, Qt::LeftButton);
    }));
    QVERIFY(!QTest::currentTestFailed());
    // Without a found password the dialog was dismissed, so the window has nothing new to compare.
    if (found.isEmpty())
        return;
    QCOMPARE(svpuzzle::GameEdition, svmodel::editionNumber(edition));
    QVERIFY(w->PuzzlePageProgress() == (PuzzleProgress{3, 7, 0, 12, 30, false}));
    QCOMPARE(w->pPassword->VisibleText(), "  " + found);
}

// The macro makes a main() with a QApplication, which widgets need. The class with Q_OBJECT stands
// in this source file and not in a header, so moc's output is included after it; without that the
// class's meta-object would be missing when linking.
QTEST_MAIN(tst_readpassword)
#include "tst_readpassword.moc"
