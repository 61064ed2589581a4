// The window's pages as values of the progress model: what each page's
// controls hold, read at the moment of use.

#include "tmain.h"

#include "checkbox.h"
#include "checklistbox.h"
#include "dsEdit.h"
#include "dscombo.h"
#include "radiobutton.h"
#include "radiogroup.h"
#include "svmodel.h"

svmodel::PuzzleProgress TfmMain::PuzzlePageProgress() const
{
    return {.stageHigh = int(ePuzStageHi->AsInteger()),
            .stageLow = int(ePuzStageLo->AsInteger()),
            .hours = int(ePuzHours->AsInteger()),
            .minutes = int(ePuzMin->AsInteger()),
            .seconds = int(ePuzSec->AsInteger()),
            .extra = chPuzExtra->isChecked()};
}

svmodel::VsProgress TfmMain::VsPageProgress() const
{
    svmodel::VsProgress progress{
        .stage = cbVsStage->ItemIndex(),
        .difficulty = chVsDifficulty->ItemIndex(),
        .continues = int(eVsContinues->AsInteger()),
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
            .stageHigh = int(eClearStageHigh->AsInteger()),
            .stageLow = int(eClearStageLow->AsInteger()),
            .specialCleared = ckClearSpecialDone->isChecked(),
            // A fractional part, if the field holds one, is dropped.
            .score = int(static_cast<qint64>(eClearScore->Value()))};
}
