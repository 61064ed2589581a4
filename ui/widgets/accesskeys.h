// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Captions of labels and panels mark their access key with an ampersand
// before its letter; "&&" stands for one ampersand shown. A mark at the very
// end of a caption marks nothing and shows nothing.

// The text a caption shows: the marks dropped, each "&&" as one "&".
inline QString StripAccessKeyMarks(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            ++i;   // a mark hides itself; of "&&" the second one shows
            if (i == caption.size())
                break;
        }
        shown += caption.at(i);
    }
    return shown;
}

// The caption that shows `text` exactly and has no access key:
// StripAccessKeyMarks(EscapeAccessKeyMarks(text)) == text.
inline QString EscapeAccessKeyMarks(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}
