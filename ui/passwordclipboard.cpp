// SPDX-License-Identifier: MIT
#include "ui/passwordclipboard.h"

#include "ui/widgets/accesskeys.h"

#include <QClipboard>
#include <QGuiApplication>

QString ShownPassword(const QString &caption)
{
    const QString shown = StripAccessKeyMarks(caption);
    // Password characters are never spaces, so only the leading ones go.
    qsizetype start = 0;
    while (start < shown.size() && shown.at(start).isSpace())
        ++start;
    return shown.mid(start);
}

void CopyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}
