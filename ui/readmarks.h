// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPalette;
class QTextCharFormat;

// How the Read Password dialog marks characters. Each mark means one thing
// and looks like no other: its own tint of the palette's base, which the
// palette's text reads on, and its own line, so that the kinds differ
// without their colours too.
enum class ReadMark {
    ForeignCharacter,   // in the field: a character the edition never uses (wavy underline)
    CharacterTooMany,   // in the field: a character past the eighth (struck through)
    ChangedCharacter    // in a correction: the character it changes (bold, underlined)
};

// The mark's format under `palette`: background, text colour, and the
// mark's line or weight.
QTextCharFormat ReadMarkFormat(ReadMark mark, const QPalette &palette);

// How the mark looks, in words, for the field's tip: "red, wavy underline".
QString ReadMarkLook(ReadMark mark);
