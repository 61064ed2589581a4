// SPDX-License-Identifier: MIT
#include "ui/tmain.h"

#include "ui/widgets/accesskeys.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/checklistbox.h"
#include "ui/widgets/classcomps.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/messagebox.h"
#include "ui/modelnames.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radiobutton.h"
#include "ui/widgets/radiogroup.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"
#include "engine/svpuzzle.h"

#include <QAction>
#include <QScreen>
#include <QShowEvent>

namespace {

const char kNoCharacterText[] = QT_TR_NOOP(
    "You must select a character first!  Choose \"Yes\" to use Tobbin.\r"
    "If you want to have a different character selected, then choose \"No\".");

const char *const kAboutLines[] = {
    QT_TR_NOOP("Skelvane and Morrowick Password Generator"),
    "",
    QT_TR_NOOP("Version 1.5 (03/15/2003)"),
    "",
    "",
    QT_TR_NOOP("Made by the svpass project contributors."),
    "",
    QT_TR_NOOP("For more information, visit my web site at:"),
    "",
    "https://svpass.example.org",
};

// Shows `items` in a list and selects `selected`: the items it already shows
// in front stay, the rest is written again.
void ShowItems(TdsComboBox *list, const QStringList &items, int selected)
{
    list->BeginUpdate();
    int same = 0;
    while (same < list->count() && same < items.size() && list->itemText(same) == items.at(same))
        ++same;
    while (list->count() > same)
        list->removeItem(same);
    for (int i = same; i < items.size(); ++i)
        list->addItem(items.at(i));
    list->SetItemIndex(selected);
    list->EndUpdate();
}

// The Vs. page's character controls as they stand, for the model's rules.
svmodel::VsCharacterPage VsCharacterPageOf(const TfmMain &window)
{
    const svmodel::VsProgress progress = window.VsPageProgress();
    return {.option = progress.option,
            .stage = progress.stage,
            .freed = progress.freed,
            .useIndex = progress.character.value_or(-1)};
}

// Sets what a rule changed of the Vs. page's character controls; the use
// list shows the names of CharNamesList.
void ShowVsCharacters(TfmMain &window, const svmodel::VsCharacterChange &change)
{
    if (change.freed) {
        for (int i = 0; i < qMin(window.clbVsChars->count(), int(svmodel::kFreeableCount)); ++i)
            window.clbVsChars->SetChecked(i, (*change.freed)[std::size_t(i)]);
    }
    if (change.useList) {
        const QStringList &names = window.CharNamesList->Strings();
        QStringList items;
        for (const int character : *change.useList)
            items << names.at(character);
        ShowItems(window.cbVsUseChar, items, change.useIndex.value_or(window.cbVsUseChar->ItemIndex()));
    } else if (change.useIndex) {
        window.cbVsUseChar->SetItemIndex(*change.useIndex);
    }
}

// Under Stage Sync every character event is Stage Sync's; the other options
// answer the event each in its own way.
void ApplyVsCharacterRule(TfmMain &window, svmodel::VsCharacterEvent event)
{
    const svmodel::VsCharacterPage page = VsCharacterPageOf(window);
    if (page.option == svmodel::coStageSync)
        window.ApplyStageSync();
    else
        ShowVsCharacters(window, svmodel::vsCharacterChange(event, page));
}

svmodel::ClearStageType StageTypeOf(const TfmMain &window)
{
    return window.StageClearPageProgress().stageType;
}

} // namespace

TfmMain::TfmMain(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
{
    // The design, as a stored form would load it (tmain_design.cpp).
    CreateWindowControls();
    CreatePuzzlePage();
    CreateVsPage();
    CreateStageClearPage();
    CreateMenu();
    SetFocusOrder();

    // Loading the design is over: from here on the handlers see every event.
    BindEvents();
    FormCreate();
}

TfmMain::~TfmMain() = default;

void TfmMain::FormCreate()
{
    cbVsUseChar->SetItemIndex(0);
}

void TfmMain::showEvent(QShowEvent *event)
{
    // Centred on the screen the first time it is shown, before it is mapped.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen *where = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(where->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void TfmMain::ClearResult()
{
    m_shown.reset();
    pPassword->SetCaption(QString());
}

// Make Password: reads the active page into the progress model and shows the
// password the model has the engine make of it.
void TfmMain::btnMakePWDClick()
{
    if (const std::optional<std::string> password = MakeActivePagePassword())
        ShowPassword(*password);
}

std::optional<std::string> TfmMain::MakeActivePagePassword()
{
    // The edition the Game menu chose, mirrored in the engine.
    const svmodel::Edition edition = svpuzzle::ChosenEdition();
    QWidget *page = PageControl1->ActivePage();
    if (page == tsVS) {
        ClearResult();
        // Only a plain No stops; Yes, or closing the box, goes on with the
        // default character.
        return svpuzzle::makePassword(VsPageProgress(), edition, [this] {
            return AskWarningYesNo(this, tr("Warning"), tr(kNoCharacterText))
                != QMessageBox::No;
        });
    }
    if (page == tsStageClear) {
        ClearResult();
        return svpuzzle::makePassword(StageClearPageProgress(), edition);
    }
    // The Puzzle page leaves the old password on the panel until the new one
    // replaces it.
    return svpuzzle::makePassword(PuzzlePageProgress(), edition);
}

void TfmMain::ShowPassword(const std::string &password)
{
    m_shown = TShownResult{.password = password, .inputs = ActivePageInputs()};
    pPassword->SetCaption(ResultCaption(password));
    // A password equal to the one shown leaves the caption as it is, and the
    // panel reports no change.
    ResultInputsChange();
}

QString TfmMain::ResultCaption(const std::string &password)
{
    // The panel would take an "&" of the password for an access-key mark.
    return EscapeAccessKeyMarks(QStringLiteral("  ") + FromUtf8(password));
}

// Result clearing: a character typed into a field (or onto the extra-set box).
void TfmMain::eKeyPress(QChar &)
{
    ClearResult();
}

void TfmMain::PageControl1Change()
{
    ClearResult();
}

// The higher difficulties add the extra stages; the selection stays where it
// was, or moves to the last stage left.
void TfmMain::chVsDifficultyClick()
{
    const svmodel::VsStageList stages =
        svmodel::vsStageList(chVsDifficulty->ItemIndex(), cbVsStage->ItemIndex());
    ShowItems(cbVsStage, NameList(std::span(svmodel::VsStageNames).first(std::size_t(stages.count))),
              stages.selected);
}

void TfmMain::rgVsCharOptionsClick()
{
    ApplyVsCharacterRule(*this, svmodel::veOptionChosen);
}

void TfmMain::ApplyStageSync()
{
    const svmodel::VsCharacterPage page = VsCharacterPageOf(*this);
    ShowVsCharacters(*this, svmodel::stageSyncChange(page.stage, page.useIndex));
}

void TfmMain::cbVsStageClick()
{
    ApplyVsCharacterRule(*this, svmodel::veStageChosen);
}

void TfmMain::cbVsUseCharClick()
{
    ApplyVsCharacterRule(*this, svmodel::veCharacterChosen);
}

void TfmMain::clbVsCharsClick()
{
    ApplyVsCharacterRule(*this, svmodel::veFreedListClicked);
}

void TfmMain::clbVsCharsClickCheck()
{
    ApplyVsCharacterRule(*this, svmodel::veFreedCheckToggled);
}

void TfmMain::ClearStageTypeClick()
{
    const svmodel::StageClearProgress page = StageClearPageProgress();
    const svmodel::StageClearProgress chosen = svmodel::stageTypeChosen(page, page.stageType);
    // A field set to the value it holds stays as it is: a custom stage keeps
    // its fields.
    eClearStageHigh->SetAsInteger(chosen.stageHigh);
    eClearStageLow->SetAsInteger(chosen.stageLow);
    ckClearSpecialDone->setChecked(chosen.specialCleared);
    panClearCustom->setEnabled(svmodel::clearStageFieldsEditable(chosen.stageType));
    eClearStageHighExit();
}

// Whether the special stage can have been cleared follows the stage reached,
// as the field shows it.
void TfmMain::eClearStageHighExit()
{
    const svmodel::SpecialClearedBox box =
        svmodel::specialClearedBox(StageTypeOf(*this), int(eClearStageHigh->ShownInteger()));
    ckClearSpecialDone->setEnabled(box.enabled);
    if (box.untick)
        ckClearSpecialDone->setChecked(false);
}

void TfmMain::ckClearSpecialDoneClick()
{
    ClearResult();
    if (!svmodel::specialClearedTickable(StageTypeOf(*this)) && ckClearSpecialDone->isChecked())
        ckClearSpecialDone->setChecked(false);
}

void TfmMain::GameClick(QAction *Sender)
{
    if (!Sender->isChecked())
        Sender->setChecked(true);
    ClearResult();
    svpuzzle::GameEdition = mGameSV->isChecked()   ? svpuzzle::Skelvane
                            : mGameMW->isChecked() ? svpuzzle::Morrowick
                                                   : svpuzzle::Skelvane;
    PageControl1->SetTabVisible(tsVS, svmodel::hasVsMode(svpuzzle::ChosenEdition()));
}

void TfmMain::mAboutClick()
{
    QStringList lines;
    for (const char *line : kAboutLines)
        lines << (*line == '\0' ? QString() : tr(line));
    ShowInformationBox(tr("About this program."), lines.join(QStringLiteral("\r\n")));
}
