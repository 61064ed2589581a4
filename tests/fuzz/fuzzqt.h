// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz targets of the Qt side share.

#include "tests/fuzz/fuzzinput.h"

#include <QLocale>
#include <QString>

// The offscreen application that widgets need; made once, never destroyed.
void StartApplication(int *argc, char ***argv);

// One locale: a byte picks one of a fixed list first (locales with
// uncommon separators, currency symbols, digits and writing directions, so
// that a kept input keeps its meaning), then, for the byte's top values, any
// locale Qt knows, by a second byte pair.
QLocale PickLocale(TFuzzInput &input);

// A text of at most `maxLength` characters, with the characters that
// numbers, dates, masks and code entries of any locale hold among the
// non-ASCII ones (see TFuzzInput::Text).
QString PickText(TFuzzInput &input, std::size_t maxLength);
