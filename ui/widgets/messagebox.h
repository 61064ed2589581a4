// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes. Their texts keep line breaks as the program
// writes them: a carriage return alone breaks the line as "\r\n" does.

// A box's text as it is shown: each carriage return that no line feed
// follows becomes a line feed; everything else stays.
QString BoxText(const QString &text);

// Warning box (warning icon) with Yes and No; Enter answers Yes, Escape No.
// Returns QMessageBox::Yes or QMessageBox::No, or QMessageBox::NoButton when
// the box was closed without either (its window's close button).
QMessageBox::StandardButton AskWarningYesNo(QWidget *parent, const QString &caption,
                                            const QString &text);

// Information box with one OK button, belonging to the application rather
// than to any window.
void ShowInformationBox(const QString &caption, const QString &text);

// Error box (error icon, one OK button), over the active window if any.
void ShowErrorBox(const QString &text);
