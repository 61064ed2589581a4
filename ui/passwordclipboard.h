// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Copying the password the result panel shows.

// The password a result caption shows, as the user reads it: the access-key
// marks gone ("&&" shows one "&"), without the spaces it is shown after.
// Empty when the panel shows none. The window copies the password it keeps
// beside the caption, never this reading of it; the tests and the
// screenshot tool read the panel with it, as a user would.
QString ShownPassword(const QString &caption);

// Puts `text` on the clipboard and, where the system has one (X11), on the
// selection too, so that both a paste and a middle click give it.
void CopyToClipboard(const QString &text);
