// SPDX-License-Identifier: MIT
// The window's pages as values of the progress model: what each page's
// controls hold, read at the moment of use. A field is read as the number it
// shows: a typed "123.7" shows "124" and makes the password of 124, although
// the field's Value keeps the fraction.

#include "ui/tmain.h"

#include "ui/widgets/checkbox.h"
#include "ui/widgets/checklistbox.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/radiobutton.h"
#include "ui/widgets/radiogroup.h"
#include "engine/svmodel.h"

svmodel::PuzzleProgress TfmMain::PuzzlePageProgress() const
{
    return {.stageHigh = int(ePuzStageHi->ShownInteger()),
            .stageLow = int(ePuzStageLo->ShownInteger()),
            .hours = int(ePuzHours->ShownInteger()),
            .minutes = int(ePuzMin->ShownInteger()),
            .seconds = int(ePuzSec->ShownInteger()),
            .extra = chPuzExtra->isChecked()};
}

svmodel::VsProgress TfmMain::VsPageProgress() const
{
    svmodel::VsProgress progress{
        .stage = cbVsStage->ItemIndex(),
        .difficulty = chVsDifficulty->ItemIndex(),
        .continues = int(eVsContinues->ShownInteger()),
        .bestEnding = chVsGoodEnding->isChecked(),
        .option = svmodel::CharOption(rgVsCharOptions->ItemIndex()),
        .freed = {},
        // The use list holds the names in CharNamesList's order, so the place
        // in the list is the character.
        .character = std::nullopt};
    for (int i = 0; i < qMin(clbVsChars->count(), int(svmodel::kFreeableCount)); ++i)
        progress.freed[std::size_t(i)] = clbVsChars->Checked(i);
    if (const int inUse = cbVsUseChar->ItemIndex(); inUse >= 0)
        progress.character = inUse;
    return progress;
}

svmodel::StageClearProgress TfmMain::StageClearPageProgress() const
{
    const svmodel::ClearStageType type = rbClearFinal->isChecked()     ? svmodel::ctFinal
                                         : rbClearSpecial->isChecked() ? svmodel::ctSpecial
                                                                       : svmodel::ctCustom;
    return {.stageType = type,
            .stageHigh = int(eClearStageHigh->ShownInteger()),
            .stageLow = int(eClearStageLow->ShownInteger()),
            .specialCleared = ckClearSpecialDone->isChecked(),
            .score = int(eClearScore->ShownInteger())};
}

// The pages filled as a user would fill them: each control set, then the
// handler its change runs, so the pages' rules hold on the way.

void TfmMain::FillPuzzlePage(const svmodel::PuzzleProgress &progress)
{
    ePuzStageHi->SetAsInteger(progress.stageHigh);
    ePuzStageLo->SetAsInteger(progress.stageLow);
    ePuzHours->SetAsInteger(progress.hours);
    ePuzMin->SetAsInteger(progress.minutes);
    ePuzSec->SetAsInteger(progress.seconds);
    chPuzExtra->setChecked(progress.extra);
}

void TfmMain::FillVsPage(const svmodel::VsProgress &progress)
{
    // The difficulty first: it decides which stages the list offers.
    chVsDifficulty->SetItemIndex(progress.difficulty);
    chVsDifficultyClick();
    cbVsStage->SetItemIndex(progress.stage);
    cbVsStageClick();
    // The option sets the freed characters and the use list; only Custom
    // takes the checks by hand.
    rgVsCharOptions->SetItemIndex(progress.option);
    rgVsCharOptionsClick();
    if (progress.option == svmodel::coCustom) {
        for (int i = 0; i < qMin(clbVsChars->count(), int(svmodel::kFreeableCount)); ++i)
            clbVsChars->SetChecked(i, progress.freed[std::size_t(i)]);
    }
    cbVsUseChar->SetItemIndex(svmodel::useListPlace(progress).value_or(-1));
    cbVsUseCharClick();
    eVsContinues->SetAsInteger(progress.continues);
    chVsGoodEnding->setChecked(progress.bestEnding);
}

void TfmMain::FillStageClearPage(const svmodel::StageClearProgress &progress)
{
    // The custom stage first, its fields editable, then the stage type,
    // which sets the fields of the special and the final stage itself.
    rbClearCustom->setChecked(true);
    eClearStageHigh->SetAsInteger(progress.stageHigh);
    eClearStageLow->SetAsInteger(progress.stageLow);
    eClearStageHighExit();
    if (progress.stageType == svmodel::ctSpecial)
        rbClearSpecial->setChecked(true);
    else if (progress.stageType == svmodel::ctFinal)
        rbClearFinal->setChecked(true);
    ckClearSpecialDone->setChecked(progress.specialCleared);
    eClearScore->SetValue(progress.score);
}
