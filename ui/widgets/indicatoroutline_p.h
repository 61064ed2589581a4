// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

// An unticked check box or radio button is told from what lies behind it by
// its outline alone, which styles draw a shade darker than the window
// colour: on a dark palette it all but vanishes (Fusion's comes to about
// 1.3:1). On a palette whose text is lighter than its `behind` colour the
// palette given to the style for an indicator gets a window colour from
// which that shade stands out at least 3:1 against `behind`; a light palette
// is left as it is, and so is the look there.
void StrengthenIndicatorOutline(QPalette &palette, QPalette::ColorRole behind,
                                QPalette::ColorRole text);
