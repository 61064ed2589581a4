// SPDX-License-Identifier: MIT
#pragma once

#include "ui/pageinputs.h"

#include <QMainWindow>

#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class TCheckBox;
class TCheckListBox;
class TLabel;
class TPageControl;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TStringsComp;
class TdsComboBox;
class TdsEdit;

struct TPasswordLoad;

namespace svguide {
struct GuideRequest;
}
namespace svmodel {
struct PuzzleProgress;
struct StageClearProgress;
struct VsProgress;
} // namespace svmodel

// The program's one window: three pages describing a state of progress in
// the game (Puzzle, Vs., Stage Clear), the Make Password command and the
// result panel, the Game menu choosing the edition and the About command.
//
// The window keeps no state outside its controls but the shown password and
// what it was made from. Constructing it builds the design with all its values and
// runs no handler but FormCreate. Every control is a public member whose
// objectName is the member's name.
class TfmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    // On the window itself.
    TLabel *Label6 = nullptr;
    QPushButton *btnMakePWD = nullptr;
    TPanel *pPassword = nullptr;
    TPageControl *PageControl1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    TStringsComp *CharNamesList = nullptr;

    // Page "Puzzle Mode".
    QWidget *tsPuzzle = nullptr;
    TPanel *Panel1 = nullptr;
    TLabel *Label1 = nullptr;
    TdsEdit *ePuzStageHi = nullptr;
    TLabel *Label2 = nullptr;
    TdsEdit *ePuzStageLo = nullptr;
    QSpinBox *sePWCharSet = nullptr;
    TPanel *Panel2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TdsEdit *ePuzHours = nullptr;
    TdsEdit *ePuzMin = nullptr;
    TdsEdit *ePuzSec = nullptr;
    TPanel *Panel3 = nullptr;
    TCheckBox *chPuzExtra = nullptr;

    // Page "Vs. Mode".
    QWidget *tsVS = nullptr;
    TPanel *Panel4 = nullptr;
    TLabel *Label8 = nullptr;
    TdsComboBox *cbVsStage = nullptr;
    TRadioGroup *chVsDifficulty = nullptr;
    TLabel *Label9 = nullptr;
    TdsEdit *eVsContinues = nullptr;
    TPanel *Panel6 = nullptr;
    TLabel *Label11 = nullptr;
    TCheckListBox *clbVsChars = nullptr;
    TLabel *Label10 = nullptr;
    TdsComboBox *cbVsUseChar = nullptr;
    TRadioGroup *rgVsCharOptions = nullptr;
    TCheckBox *chVsGoodEnding = nullptr;

    // Page "Stage Clear Mode".
    QWidget *tsStageClear = nullptr;
    TPanel *Panel5 = nullptr;
    TLabel *Label7 = nullptr;
    TRadioButton *rbClearCustom = nullptr;
    TRadioButton *rbClearSpecial = nullptr;
    TRadioButton *rbClearFinal = nullptr;
    TPanel *panClearCustom = nullptr;
    TdsEdit *eClearStageHigh = nullptr;
    TLabel *Label13 = nullptr;
    TdsEdit *eClearStageLow = nullptr;
    TCheckBox *ckClearSpecialDone = nullptr;
    TPanel *Panel7 = nullptr;
    TLabel *Label14 = nullptr;
    TdsEdit *eClearScore = nullptr;
    TLabel *Label16 = nullptr;

    // Menu.
    QMenu *mGame = nullptr;
    QAction *mGameSV = nullptr;
    QAction *mGameMW = nullptr;
    QActionGroup *mGameGroup = nullptr;   // the edition items as one radio group
    QMenu *mPassword = nullptr;
    QAction *mCopyPassword = nullptr;
    QAction *mReadPassword = nullptr;
    QAction *mPrintGuideSheet = nullptr;
    QAction *mSaveGuideSheet = nullptr;
    QAction *mAbout = nullptr;

    // Handlers bound in the design.
    void FormCreate();
    void btnMakePWDClick();
    void PageControl1Change();
    void eKeyPress(QChar &Key);
    void chVsDifficultyClick();
    void cbVsStageClick();
    void clbVsCharsClick();
    void clbVsCharsClickCheck();
    void rgVsCharOptionsClick();
    void cbVsUseCharClick();
    void ClearStageTypeClick();
    void eClearStageHighExit();
    void ckClearSpecialDoneClick();
    void GameClick(QAction *Sender);
    void mAboutClick();

    // Stage Sync on the Vs. page: the characters of the stages before the
    // selected one freed and offered after "Tobbin", the character in use
    // kept while it is offered. The five character handlers call it under
    // the Stage Sync option.
    void ApplyStageSync();

    // The Password menu (tmain_password.cpp): copying the shown password,
    // which can be done while the panel shows one, and reading a password
    // back into the window.
    void mCopyPasswordClick();
    void mReadPasswordClick();
    void pPasswordChange();

    // The guide sheet of the page shown (tmain_guide.cpp): every stage of
    // its mode at the page's other fields as they stand, printed through
    // the print dialog or saved as PDF.
    void mPrintGuideSheetClick();
    void mSaveGuideSheetClick();
    svguide::GuideRequest GuideSheetRequest() const;

    // Shows `load`'s page as the password read there: the edition chosen
    // through the Game menu, the page filled through its controls (so their
    // rules run), and the password on the result panel. Make Password on the
    // page then makes that password again.
    void LoadPassword(const TPasswordLoad &load);

    // What each page's controls hold, as the progress model's values
    // (tmain_progress.cpp).
    svmodel::PuzzleProgress PuzzlePageProgress() const;
    svmodel::VsProgress VsPageProgress() const;
    svmodel::StageClearProgress StageClearPageProgress() const;
    // Set the page's controls to a value the page can hold, through the
    // handlers that the user's changes would run.
    void FillPuzzlePage(const svmodel::PuzzleProgress &progress);
    void FillVsPage(const svmodel::VsProgress &progress);
    void FillStageClearPage(const svmodel::StageClearProgress &progress);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The design (tmain_design.cpp), in the order the constructor runs it.
    void CreateWindowControls();
    void CreatePuzzlePage();
    void CreateVsPage();
    void CreateStageClearPage();
    void CreateMenu();
    void SetFocusOrder();
    void BindEvents();

    // The password of the active page, or none when the user declined to
    // go on without a character in use.
    std::optional<std::string> MakeActivePagePassword();
    // Shows a password after two spaces, each "&" shown as it is, and
    // remembers it with the page's inputs.
    void ShowPassword(const std::string &password);
    void ClearResult();
    static QString ResultCaption(const std::string &password);

    // Whether the shown password is still the page's (tmain_staleness.cpp):
    // the inputs it was made from, against the page's after every change.
    // Copy Password is offered only while they agree.
    TPageInputs ActivePageInputs() const;
    void WatchPageInputs();
    bool ResultIsCurrent() const;
    void ResultInputsChange();

    // The password the result panel shows, and what it was made from; none
    // while the panel shows none.
    struct TShownResult
    {
        std::string password;
        TPageInputs inputs;
    };
    std::optional<TShownResult> m_shown;

    bool m_placed = false;
};
