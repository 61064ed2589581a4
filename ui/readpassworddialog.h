#pragma once

#include "passwordload.h"
#include "svreader.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

// Reads a password back: the user picks the edition and types or pastes a
// password, and sees at every keystroke what each mode makes of it (its
// progress in words, or what is wrong with it, the characters at fault
// marked in the field), with the passwords one character away that would
// be valid. Load takes one of the valid readings' page fillings, the one
// needing the least setting by hand first.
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
    const svmodel::Reading &Reading() const { return m_reading; }

    QComboBox *cbEdition = nullptr;
    QLineEdit *ePassword = nullptr;
    // The report: what the text reads as and what each mode makes of it.
    // It scrolls within the dialog when it is longer than the room there is.
    QScrollArea *saReport = nullptr;
    QLabel *lEntry = nullptr;   // what forgiving entry changed, what is wrong with the characters
    QLabel *lMarks = nullptr;   // what the marks in the field mean, each with a sample
    QGroupBox *gbPuzzle = nullptr;
    QLabel *lPuzzle = nullptr;
    QGroupBox *gbVs = nullptr;
    QLabel *lVs = nullptr;
    QGroupBox *gbStageClear = nullptr;
    QLabel *lStageClear = nullptr;
    // Each item's Qt::UserRole is its password, Qt::UserRole + 1 the
    // index of the character it changes.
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
    void ShowEntry();
    // Lays the report out for its new text at once, within the room the
    // report area has.
    void LayOutReport();
    void ShowCorrections();
    void ShowLoads();
    void MarkFaults();
    void UseCorrection(const QString &password);
    void btnLoadClick();

    QString m_read;   // the field's text that m_reading is of
    int m_marksAround = 0;   // the field's cursor when its marks were set
    svmodel::Reading m_reading;
    std::vector<TPasswordLoad> m_loads;   // one per entry of cbLoadAs
    std::optional<TPasswordLoad> m_chosen;
};
