// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The window's fonts by the names its design gives them, each falling back
// to the nearest installed font of the same kind and pixel size: the metric
// twins first (Liberation Sans for the sans-serif, Liberation Mono for the
// typewriter face), then DejaVu, then whatever the style hint finds.

// "MS Sans Serif": the window's font and that of every control naming none.
QFont SansSerifFont(int pixelSize);
// "Courier New".
QFont CourierFont(int pixelSize, bool bold);
// "Fixedsys": the fixed-width system font.
QFont FixedSystemFont(int pixelSize);

// Whether the fonts made from now on take characters they lack from other
// fonts, as a translation into another script needs (Japanese, say). Off for
// English, whose texts are all in the font's own character set: looking up
// fall-back fonts would only slow the start.
void SetFontFallback(bool allowed);
