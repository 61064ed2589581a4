// SPDX-License-Identifier: MIT
#pragma once

// The window's controls as plain Qt widgets see them, one line of text per
// control: what startup_twin_design writes from the program's window and
// startup_twin builds its twin from.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

struct TwinControl
{
    int id = 0;
    int parent = -1;     // -1 for the client area itself
    QString kind;        // the Qt class it is built on, "panel", or "tab"
                         // for the caption of the page `id`
    QRect geometry;
    bool hidden = false;
    bool ownFont = false;
    QFont font;          // when ownFont
    QString text;        // caption, title, field text or tab text
    QStringList items;   // of a list or a combo box
    QList<bool> checks;  // of a list's items
    int state = 0;       // checked, or the current item
};

QString TwinLine(const TwinControl &control);
TwinControl TwinControlOf(const QString &line);
