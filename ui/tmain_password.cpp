// SPDX-License-Identifier: MIT
// The Password menu: copying the password the result panel shows, and
// reading a password back into the window.

#include "ui/tmain.h"

#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/modelnames.h"
#include "ui/passwordclipboard.h"
#include "ui/passwordload.h"
#include "ui/readpassworddialog.h"
#include "engine/svpuzzle.h"

#include <QAction>

#include <type_traits>

void TfmMain::mCopyPasswordClick()
{
    if (ResultIsCurrent())
        CopyToClipboard(FromUtf8(m_shown->password));
}

// Whatever changed the result, there is something to copy exactly while the
// panel shows a password made from the page's inputs as they stand. A
// caption the window did not show itself is no password of the window's.
void TfmMain::pPasswordChange()
{
    if (m_shown && pPassword->Caption() != ResultCaption(m_shown->password))
        m_shown.reset();
    ResultInputsChange();
}

void TfmMain::mReadPasswordClick()
{
    TReadPasswordDialog dialog(svpuzzle::ChosenEdition(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<TPasswordLoad> load = dialog.ChosenLoad())
        LoadPassword(*load);
}

void TfmMain::LoadPassword(const TPasswordLoad &load)
{
    // The menu's own switch, so that the edition's rules run (the Vs. page
    // shown or hidden, the engine's edition).
    (load.edition == svmodel::Edition::Morrowick ? mGameMW : mGameSV)->trigger();
    std::visit(
        [this](const auto &filling) {
            using Progress = std::decay_t<decltype(filling)>;
            if constexpr (std::is_same_v<Progress, svmodel::PuzzleProgress>) {
                PageControl1->SetActivePage(tsPuzzle);
                FillPuzzlePage(filling);
            } else if constexpr (std::is_same_v<Progress, svmodel::VsProgress>) {
                PageControl1->SetActivePage(tsVS);
                FillVsPage(filling);
            } else {
                PageControl1->SetActivePage(tsStageClear);
                FillStageClearPage(filling);
            }
        },
        load.filling);
    ShowPassword(load.password);
}
