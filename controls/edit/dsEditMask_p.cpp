// SPDX-License-Identifier: MIT
#include "controls/edit/dsEditMask_p.h"

#include <QStringView>

#include <algorithm>

namespace {

// Characters that Qt's input-mask syntax reads as directives.
bool IsQtMaskDirective(QChar c)
{
    return QStringView(u"AaNnXx90DdHhBb#<>!{}[]\\").contains(c);
}

// Gives the Qt letter for a place the user fills, or 0 for any other character, which Translate
// takes as false and passes on as a literal.
char QtPlaceFor(QChar c)
{
    switch (c.unicode()) {
    case u'L': return 'A';
    case u'l': return 'a';
    case u'A': return 'N';
    case u'a': return 'n';
    case u'C': return 'X';
    case u'c': return 'x';
    // The two digits trade meanings: Qt's 9 demands a digit and its 0 leaves it optional.
    case u'0': return '9';
    case u'9': return '0';
    case u'#': return '#';
    default: return 0;
    }
}

} // namespace

TdsEditMask::TdsEditMask(const QString &editMask, QChar dateSeparator, QChar timeSeparator)
{
    // The mask ends at the first ";" that is not escaped.
    qsizetype end = 0;
    for (; end < editMask.size() && editMask[end] != u';'; ++end) {
        if (editMask[end] == u'\\')
            ++end;
    }
    // A mask that ends in a lone backslash moves end one past the size, so it is clamped before it
    // is compared and used as a length.
    end = std::min(end, editMask.size());
    if (end < editMask.size()) {
        const QStringView fields = QStringView(editMask).mid(end + 1);
        const qsizetype blankField = fields.indexOf(u';');
        m_saveLiterals = !fields.startsWith(u'0');
        if (blankField >= 0 && blankField + 1 < fields.size())
            m_blank = fields[blankField + 1];
    }
    Translate(editMask.left(end), dateSeparator, timeSeparator);
    m_inputMask += u';';
    m_inputMask += m_blank;
}

void TdsEditMask::Translate(const QString &mask, QChar dateSeparator, QChar timeSeparator)
{
    // A mask character adds at most two, a backslash and itself, and the constructor appends two
    // more.
    m_inputMask.reserve(mask.size() * 2 + 2);
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\\') {
            if (i + 1 < mask.size())
                AddLiteral(mask[++i]);
        } else if (c == u'!') {
            continue;
        } else if (c == u'<' || c == u'>') {
            // The pair is read together and becomes Qt's "!", which ends case conversion. Case
            // marks show nothing, so they add no entry to m_isLiteral.
            const bool noCase = c == u'<' && i + 1 < mask.size() && mask[i + 1] == u'>';
            m_inputMask += noCase ? u'!' : c;
            i += noCase ? 1 : 0;
        } else if (c == u'/') {
            AddLiteral(dateSeparator);
        } else if (c == u':') {
            AddLiteral(timeSeparator);
        } else if (c == u'_') {
            AddLiteral(u' ');
        } else if (const char place = QtPlaceFor(c)) {
            AddPlace(place);
        } else {
            AddLiteral(c);
        }
    }
}

void TdsEditMask::AddLiteral(QChar c)
{
    // Leaving before both appends keeps m_isLiteral at one entry per displayed place.
    if (c == u';')
        return;   // Qt's syntax has no way to show it
    // The backslash is not displayed, so only the character after it gets an entry.
    if (IsQtMaskDirective(c))
        m_inputMask += u'\\';
    m_inputMask += c;
    m_isLiteral.push_back(true);
}

void TdsEditMask::AddPlace(char qtMaskChar)
{
    m_inputMask += QLatin1Char(qtMaskChar);
    m_isLiteral.push_back(false);
}

// With "00/00;0;_" and "/" as the date separator, the input mask is "99/99;_" and the display
// "12/3_" gives "123 ": the literal is dropped and the blank becomes a space.
QString TdsEditMask::TextOf(const QString &display) const
{
    QString text;
    const qsizetype places = std::min<qsizetype>(display.size(), qsizetype(m_isLiteral.size()));
    text.reserve(places);
    for (qsizetype i = 0; i < places; ++i) {
        const QChar c = display[i];
        if (m_isLiteral[std::size_t(i)]) {
            if (m_saveLiterals)
                text += c;
        } else {
            text += c == m_blank ? QChar(u' ') : c;
        }
    }
    return text;
}
