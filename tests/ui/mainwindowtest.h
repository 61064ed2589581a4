// SPDX-License-Identifier: MIT
#pragma once

#include "tests/ui/answermodal.h"
#include "ui/tmain.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// Where the window's captioned controls (labels, group boxes, and the check
// boxes and radio buttons outside a group) leave their parent's frame or run
// into a sibling; empty when every one sits where it should. The design
// itself overlaps only the stage-type buttons: two of them, and the first
// with the stage fields' panel.
QStringList CaptionedControlsOutOfPlace(const TfmMain &window);

// Base of the main window's test suites: a fresh window, shown and active,
// for every test, and the actions a user takes on it. Controls are found by
// their names, as the window's design gives them.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    template <typename T> T *child(const QString &name) const
    {
        T *found = w->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void showPage(int index);          // a mouse click on its tab
    void openPage(int index);          // the same, unless the page is shown already
    void clickButton(const QString &name);
    void clickRadioItem(const QString &group, int item);
    void selectInCombo(const QString &name, int index); // arrow keys on the closed list
    void toggleChecked(const QString &list, int item);  // Space on the row
    void typeInto(const QString &name, const QString &text);  // stays in the field
    void typeAndLeave(const QString &name, const QString &text); // then Tab
    void makePasswordClick() { clickButton(QStringLiteral("btnMakePWD")); }
    // A user's steps, each "field=text" (typed into a formatted field, then
    // Tab), "list=row" (a row of a drop-down list chosen with the arrow
    // keys) or "+button" (a mouse click on a button or box). Stops at the
    // first step that fails.
    void runSteps(const QStringList &steps);

    std::unique_ptr<TfmMain> w;

    // A suite that sets something up around the window (a palette, say)
    // calls these from its own.
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};
