// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdint>

// A colour as the pack's designs give it: a fixed colour as 0x00BBGGRR, or a
// system colour as 0x80000000 plus the system colour number. System colours
// follow the palette in use when the colour is resolved, so a theme change
// reaches them.
using TColor = std::uint32_t;

constexpr TColor RGBToColor(int red, int green, int blue)
{
    return static_cast<TColor>(red & 0xFF) | static_cast<TColor>(green & 0xFF) << 8
        | static_cast<TColor>(blue & 0xFF) << 16;
}

// Fixed colours.
inline constexpr TColor clBlack = RGBToColor(0, 0, 0);
inline constexpr TColor clSilver = RGBToColor(192, 192, 192);
inline constexpr TColor clWhite = RGBToColor(255, 255, 255);
inline constexpr TColor clAqua = RGBToColor(0, 255, 255); // 0x00FFFF00

// System colours.
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;

// The colour to paint for `color`, resolving system colours through `palette`.
inline QColor ColorToQColor(TColor color, const QPalette &palette = QPalette())
{
    if ((color & clSystemColor) == 0)
        return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
    switch (color) {
    case clWindow: return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    case clHighlight: return palette.color(QPalette::Active, QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case clBtnFace: return palette.color(QPalette::Active, QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Active, QPalette::Light);
    default: return palette.color(QPalette::Active, QPalette::Window);
    }
}

// Makes `color` the palette's own Base colour in every colour group, as the
// controls' colour rule shows it. Returns false when the palette held it
// already, so that the caller can skip setPalette and the repaint it brings.
inline bool SetBaseColor(QPalette &palette, const QColor &color)
{
    const QBrush brush(color);
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (palette.isBrushSet(group, QPalette::Base) && palette.brush(group, QPalette::Base) == brush)
            continue;
        palette.setBrush(group, QPalette::Base, brush);
        changed = true;
    }
    return changed;
}

// Relative luminance of a colour, 0 (black) to 1 (white), as contrast ratios
// of text are reckoned.
inline double RelativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
inline double ContrastRatio(const QColor &one, const QColor &other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
