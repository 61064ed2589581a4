// SPDX-License-Identifier: MIT
#include "ui/widgets/indicatoroutline_p.h"

#include "controls/dsColors.h"

namespace {

// What indicator outlines are made to reach against their background: 3:1,
// with a margin for a round outline, whose one-pixel edge is blended with
// what lies on either side of it and shows nowhere at full strength.
constexpr double kOutlineContrast = 4.5;
// The shade styles draw the outline in: the window colour made darker by
// this factor (Fusion's, the default style of Qt on Linux).
constexpr int kStyleDarker = 140;

QColor Mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

} // namespace

void StrengthenIndicatorOutline(QPalette &palette, QPalette::ColorRole behind,
                                QPalette::ColorRole text)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor back = palette.color(group, behind);
        const QColor ink = palette.color(group, text);
        if (RelativeLuminance(ink) <= RelativeLuminance(back))
            continue;   // dark text on a light background: the style's own look
        // The least step from the background toward the text colour whose
        // darker shade still stands out enough.
        for (int step = 1; step <= 20; ++step) {
            const QColor window = Mixed(back, ink, step / 20.0).lighter(kStyleDarker);
            if (ContrastRatio(window.darker(kStyleDarker), back) >= kOutlineContrast
                || step == 20) {
                palette.setColor(group, QPalette::Window, window);
                break;
            }
        }
    }
}
