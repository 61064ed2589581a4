// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

#include <vector>

// An edit mask in the pack's syntax, "mask;save-literals;blank", translated to
// a Qt input mask. Mask characters:
//   L letter required        l letter optional
//   A letter/digit required  a letter/digit optional
//   C any character required c any character optional
//   0 digit required         9 digit optional        # digit or sign optional
//   > upper case from here   < lower case from here  <> no case change
//   \ the next character is a literal
//   / the date separator     : the time separator     _ a space
//   ! (optional places kept as leading blanks) has no Qt counterpart and is
//     ignored; every other character is a literal.
// The second field "0" leaves the literals out of the text (any other value
// keeps them); the third field's first character stands for an empty place
// ("_" when the field is missing). A literal ";" is left out.
class TdsEditMask
{
public:
    TdsEditMask(const QString &editMask, QChar dateSeparator, QChar timeSeparator);

    const QString &InputMask() const { return m_inputMask; }
    bool SavesLiterals() const { return m_saveLiterals; }
    QChar Blank() const { return m_blank; }
    // Whether place `place` of the displayed text holds a literal; places
    // past the mask's end count as literals.
    bool IsLiteral(qsizetype place) const
    {
        return place < 0 || std::size_t(place) >= m_isLiteral.size() || m_isLiteral[std::size_t(place)];
    }

    // The field's text from what the line edit displays: literals kept when
    // saved, every empty place as a space.
    QString TextOf(const QString &display) const;

private:
    void Translate(const QString &mask, QChar dateSeparator, QChar timeSeparator);
    void AddLiteral(QChar c);
    void AddPlace(char qtMaskChar);

    QString m_inputMask;
    std::vector<bool> m_isLiteral;   // one per place of the displayed text
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};
