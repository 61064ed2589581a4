#include "tmain.h"

#include "accesskeys.h"
#include "checkbox.h"
#include "checklistbox.h"
#include "classcomps.h"
#include "dsEdit.h"
#include "dscombo.h"
#include "messagebox.h"
#include "pagecontrol.h"
#include "panel.h"
#include "radiobutton.h"
#include "radiogroup.h"
#include "svmodel.h"
#include "svpuzzle.h"

#include <QAction>
#include <QScreen>
#include <QShowEvent>

namespace {

const char kNoCharacterText[] =
    "You must select a character first!  Choose \"Yes\" to use Tobbin.\r"
    "If you want to have a different character selected, then choose \"No\".";

const char *const kAboutLines[] = {
    "Skelvane and Morrowick Password Generator",
    "",
    "Version 1.5 (03/15/2003)",
    "",
    "",
    "Made by the svpass project contributors.",
    "",
    "For more information, visit my web site at:",
    "",
    "https://svpass.example.org",
};

using svmodel::coAllFreed;
using svmodel::coCustom;
using svmodel::coNoneFreed;
using svmodel::coStageSync;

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
    const svmodel::Edition edition = svpuzzle::GameEdition;
    QWidget *page = PageControl1->ActivePage();
    if (page == tsVS) {
        ClearResult();
        // Only a plain No stops; Yes, or closing the box, goes on with the
        // default character.
        return svmodel::makePassword(VsPageProgress(), edition, [this] {
            return AskWarningYesNo(this, QStringLiteral("Warning"),
                                   QString::fromLatin1(kNoCharacterText))
                != QMessageBox::No;
        });
    }
    if (page == tsStageClear) {
        ClearResult();
        return svmodel::makePassword(StageClearPageProgress(), edition);
    }
    // The Puzzle page leaves the old password on the panel until the new one
    // replaces it.
    return svmodel::makePassword(PuzzlePageProgress(), edition);
}

void TfmMain::ShowPassword(const std::string &password)
{
    RememberShownInputs();
    // The panel would take an "&" of the password for an access-key mark.
    pPassword->SetCaption(EscapeAccessKeyMarks(
        QStringLiteral("  ") + QString::fromLatin1(password.data(), qsizetype(password.size()))));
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
    const int selected = cbVsStage->ItemIndex();
    while (cbVsStage->count() > 10)
        cbVsStage->removeItem(10);
    const int difficulty = chVsDifficulty->ItemIndex();
    if (difficulty > 0)
        cbVsStage->addItem(QStringLiteral("Zintar"));
    if (difficulty > 1)
        cbVsStage->addItem(QStringLiteral("Gorvath"));
    cbVsStage->SetItemIndex(selected <= cbVsStage->count() - 1 ? selected : cbVsStage->count() - 1);
}

void TfmMain::ApplyStageSync()
{
    const int freed = qMin(cbVsStage->ItemIndex(), 8);
    for (int i = 0; i < 8; ++i)
        clbVsChars->SetChecked(i, i < freed);

    const int inUse = qMax(cbVsUseChar->ItemIndex(), 0);
    const QStringList &names = CharNamesList->Strings();
    cbVsUseChar->clear();
    cbVsUseChar->addItem(names.at(0));
    cbVsUseChar->BeginUpdate();
    for (int i = 0; i < clbVsChars->count(); ++i)
        if (clbVsChars->Checked(i))
            cbVsUseChar->addItem(names.at(i + 1));
    cbVsUseChar->SetItemIndex(inUse < cbVsUseChar->count() ? inUse : cbVsUseChar->count() - 1);
    cbVsUseChar->EndUpdate();
}

void TfmMain::rgVsCharOptionsClick()
{
    const int inUse = qMax(cbVsUseChar->ItemIndex(), 0);
    switch (rgVsCharOptions->ItemIndex()) {
    case coStageSync:
        ApplyStageSync();
        break;
    case coCustom:
        cbVsUseChar->AssignItems(CharNamesList->Strings());
        break;
    case coAllFreed:
        for (int i = 0; i < clbVsChars->count(); ++i)
            clbVsChars->SetChecked(i, true);
        cbVsUseChar->AssignItems(CharNamesList->Strings());
        break;
    case coNoneFreed:
        cbVsUseChar->clear();
        cbVsUseChar->addItem(CharNamesList->Strings().at(0));
        cbVsUseChar->SetItemIndex(0);
        for (int i = 0; i < clbVsChars->count(); ++i)
            clbVsChars->SetChecked(i, false);
        break;
    }
    cbVsUseChar->SetItemIndex(inUse < cbVsUseChar->count() ? inUse : cbVsUseChar->count() - 1);
}

void TfmMain::cbVsStageClick()
{
    if (rgVsCharOptions->ItemIndex() == coStageSync)
        ApplyStageSync();
}

void TfmMain::cbVsUseCharClick()
{
    if (rgVsCharOptions->ItemIndex() == coStageSync)
        ApplyStageSync();
}

void TfmMain::clbVsCharsClick()
{
    if (rgVsCharOptions->ItemIndex() == coStageSync)
        ApplyStageSync();
}

// Only "Custom" lets a toggle of the freed list stand.
void TfmMain::clbVsCharsClickCheck()
{
    switch (rgVsCharOptions->ItemIndex()) {
    case coStageSync:
        ApplyStageSync();
        break;
    case coAllFreed:
    case coNoneFreed: {
        const bool all = rgVsCharOptions->ItemIndex() == coAllFreed;
        for (int i = 0; i < clbVsChars->count(); ++i)
            clbVsChars->SetChecked(i, all);
        break;
    }
    default:
        break;
    }
}

void TfmMain::ClearStageTypeClick()
{
    if (rbClearSpecial->isChecked()) {
        eClearStageHigh->SetAsInteger(4);
        eClearStageLow->SetAsInteger(1);
        ckClearSpecialDone->setChecked(false);
    }
    if (rbClearFinal->isChecked()) {
        eClearStageHigh->SetAsInteger(6);
        eClearStageLow->SetAsInteger(1);
    }
    panClearCustom->setEnabled(rbClearCustom->isChecked());
    eClearStageHighExit();
}

// Whether the special stage can have been cleared follows the stage reached,
// as the field shows it.
void TfmMain::eClearStageHighExit()
{
    const qint64 high = eClearStageHigh->ShownInteger();
    ckClearSpecialDone->setEnabled(high >= 4 && !rbClearSpecial->isChecked());
    if (high < 4)
        ckClearSpecialDone->setChecked(false);
}

void TfmMain::ckClearSpecialDoneClick()
{
    ClearResult();
    if (rbClearSpecial->isChecked() && ckClearSpecialDone->isChecked())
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
    PageControl1->SetTabVisible(tsVS, !mGameMW->isChecked());
}

void TfmMain::mAboutClick()
{
    QStringList lines;
    for (const char *line : kAboutLines)
        lines << QString::fromLatin1(line);
    ShowInformationBox(QStringLiteral("About this program."), lines.join(QStringLiteral("\r\n")));
}
