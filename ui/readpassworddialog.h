// SPDX-License-Identifier: MIT
#pragma once

#include "ui/passwordload.h"
#include "engine/svfind.h"
#include "engine/svreader.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QToolButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

// Reads a password back: the user picks the edition and types or pastes a
// password, and sees at every keystroke what it is, in one sentence first
// (what it holds where it is valid), then a quiet line on the other modes,
// what forgiving entry changed and the characters at fault, marked in the
// field, and the passwords one character away that would be valid. A
// look-alike with more than one reading lists each reading; a password of
// the other edition offers to read it there; each mode's technical detail
// (the checks, the bits that must be zero) is shown on request. Load takes
// one of the valid readings' page fillings, the one needing the least
// setting by hand first.
//
// The dialog starts empty each time and keeps nothing: what it gives is
// ChosenLoad() once it has been accepted. Every control is a public member
// whose objectName is the member's name.
class TReadPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TReadPasswordDialog(svmodel::Edition edition, QWidget *parent = nullptr);
    ~TReadPasswordDialog() override;

    // The edition and password chosen, with the filling to load; set when
    // the user pressed Load.
    std::optional<TPasswordLoad> ChosenLoad() const { return m_chosen; }

    // The reading shown.
    const svreader::Reading &Reading() const { return m_reading; }

    QComboBox *cbEdition = nullptr;
    QLineEdit *ePassword = nullptr;
    // The report: what the password is, what the text reads as and what
    // each mode makes of it. It scrolls within the dialog when it is longer
    // than the room there is.
    QScrollArea *saReport = nullptr;
    QLabel *lLead = nullptr;          // what the password is, in one sentence
    QPushButton *btnOtherEdition = nullptr;   // reads the password in the edition it is valid in
    QLabel *lReadings = nullptr;      // a look-alike's readings, each with what it holds
    QLabel *lFound = nullptr;         // the passwords found in a text that is not one
    QLabel *lEntry = nullptr;   // what forgiving entry changed, what is wrong with the characters
    QLabel *lMarks = nullptr;   // what the marks in the field mean, each with a sample
    QLabel *lOtherModes = nullptr;    // the modes the lead does not tell, quietly
    QToolButton *btnDetails = nullptr;   // shows or hides each mode's details
    QWidget *wDetails = nullptr;
    QGroupBox *gbPuzzle = nullptr;
    QLabel *lPuzzle = nullptr;
    QGroupBox *gbVs = nullptr;
    QLabel *lVs = nullptr;
    QGroupBox *gbStageClear = nullptr;
    QLabel *lStageClear = nullptr;
    // Shown only while there are corrections. Each item's Qt::UserRole is
    // its password, Qt::UserRole + 1 the index of the character it changes.
    QWidget *wCorrections = nullptr;
    QListWidget *lbCorrections = nullptr;
    QComboBox *cbLoadAs = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    // The report area's contents, top to bottom.
    QWidget *CreateReport();
    svmodel::Edition Edition() const;
    // Reads the field again and shows what the reading holds.
    void ReadPassword();
    void ShowReport();
    void ShowLead();
    void ShowReadings();
    void ShowFound();
    void ShowEntry();
    // Lays the report out for its new text at once, within the room the
    // report area has.
    void LayOutReport();
    void ShowCorrections();
    void ShowLoads();
    void MarkFaults();
    void UseCorrection(const QString &password);
    void btnOtherEditionClick();
    void btnDetailsToggled(bool shown);
    // The quiet line's colour, from the palette.
    void TintOtherModes();
    void btnLoadClick();
    // A paste or a drop too long for the field: puts as much as fits into it
    // and counts the rest (false when it fits, for the field to take).
    bool InsertCut(const QString &text);
    // The characters cut off the field's text as it stands.
    long CharactersCutOff() const;

    QString m_read;   // the field's text that m_reading is of
    QString m_cutText;   // the field's text after the last cut paste
    long m_cutOff = 0;   // the characters cut off m_cutText
    int m_marksAround = 0;   // the field's cursor when its marks were set
    svreader::Reading m_reading;
    std::vector<svreader::Found> m_found;   // in m_read, when it is not a password
    std::vector<TPasswordLoad> m_loads;   // one per entry of cbLoadAs
    std::optional<TPasswordLoad> m_chosen;
};
