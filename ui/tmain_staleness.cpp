// SPDX-License-Identifier: MIT
// Whether the password on the result panel is still the one the page would
// make. Some changes leave the shown password standing (a Vs. stage picked,
// the extra set ticked with the mouse); copying it then would give a
// password that no longer matches the page. The window remembers what the
// shown password was made from and, after every change of an input, offers
// Copy Password only while the page holds those inputs again. The panel says
// why it is not offered.

#include "ui/tmain.h"

#include "controls/edit/dsEdit.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "engine/svpuzzle.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

const char kStaleNote[] = "Made before the last change: press Make Password.";

} // namespace

TPageInputs TfmMain::ActivePageInputs() const
{
    // The edition as Make Password takes it: the engine's mirror of the menu.
    TPageInputs inputs{.edition = svpuzzle::ChosenEdition(), .page = {}};
    if (const QWidget *page = PageControl1->ActivePage(); page == tsVS)
        inputs.page = VsPageProgress();
    else if (page == tsStageClear)
        inputs.page = StageClearPageProgress();
    else
        inputs.page = PuzzlePageProgress();
    return inputs;
}

// The page is read only while there is a password it may still match.
bool TfmMain::ResultIsCurrent() const
{
    return m_shown && m_shown->inputs == ActivePageInputs();
}

void TfmMain::ResultInputsChange()
{
    const bool shown = m_shown.has_value();
    const bool current = ResultIsCurrent();
    mCopyPassword->setEnabled(current);
    const QString note = shown && !current ? QString::fromLatin1(kStaleNote) : QString();
    if (pPassword->toolTip() != note) {
        pPassword->setToolTip(note);
        pPassword->setAccessibleDescription(note);
    }
}

// Every value a page's inputs are read from, by the kind of control that
// holds it, so that a control added to a page is watched without more code.
// A formatted field's number changes as its text is committed, which may
// leave the text as it was: its exit counts too.
void TfmMain::WatchPageInputs()
{
    const auto changed = [this] { ResultInputsChange(); };
    for (QWidget *control : PageControl1->findChildren<QWidget *>()) {
        if (auto *field = qobject_cast<QLineEdit *>(control))
            connect(field, &QLineEdit::textChanged, this, changed);
        if (auto *field = qobject_cast<TdsEdit *>(control))
            connect(field, &TdsEdit::OnExit, this, changed);
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            connect(button, &QAbstractButton::toggled, this, changed);
        if (auto *list = qobject_cast<QComboBox *>(control))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        if (auto *list = qobject_cast<QListWidget *>(control))
            connect(list, &QListWidget::itemChanged, this, changed);
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, changed);
    connect(mGameGroup, &QActionGroup::triggered, this, changed);
}
