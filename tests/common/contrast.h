#pragma once

// How well text stands out from what is behind it, as the tests measure it,
// and the dark palette they measure with.

#include "dsColors.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

// Relative luminance, 0 (black) to 1 (white), and the contrast ratio, 1
// (none) to 21 (black on white; text reads with ease from 4.5 on), reckoned
// as the controls reckon them.
inline double Luminance(const QColor &color) { return RelativeLuminance(color); }
inline double Contrast(const QColor &a, const QColor &b) { return ContrastRatio(a, b); }

// A dark palette as a platform theme sets it: light text on dark grey.
inline QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return dark;
}
