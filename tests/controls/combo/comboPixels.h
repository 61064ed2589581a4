// SPDX-License-Identifier: MIT
#pragma once

// Reading the pixels of a combo box as drawn: colours compared by value,
// areas searched for a colour, and where the style puts the face.

#include "controls/dsColors.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// Text drawn without smoothing, so that a text pixel has exactly the text's
// colour.
inline QFont SharpFont()
{
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(11);
    return font;
}

// Colours compared by their RGBA values, whatever colour model QColor holds them in.
inline QColor Rgb(const QColor &color)
{
    return QColor::fromRgba(color.rgba());
}

inline QColor Pixel(const QImage &image, int x, int y)
{
    return Rgb(image.pixelColor(x, y));
}

inline QColor Shown(TColor color, const QWidget *reference)
{
    return Rgb(ColorToQColor(color, reference->palette()));
}

// Columns of the image, from x0 on, in which some pixel of the rows has
// exactly the colour.
inline int FirstColumnWith(const QImage &image, const QColor &color, int x0, int y0, int y1)
{
    for (int x = x0; x < image.width(); ++x) {
        for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y) {
            if (Rgb(Pixel(image, x, y)) == Rgb(color))
                return x;
        }
    }
    return -1;
}

inline bool AnyPixel(const QImage &image, const QRect &area, const QColor &color)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Rgb(Pixel(image, x, y)) == Rgb(color))
                return true;
        }
    }
    return false;
}

// Every pixel of the area is one of the colours.
inline bool OnlyColours(const QImage &image, const QRect &area, const QList<QColor> &colours)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!colours.contains(Rgb(Pixel(image, x, y))))
                return false;
        }
    }
    return true;
}

inline QRect FaceRect(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
}
