// SPDX-License-Identifier: MIT
#pragma once

// Reading a rendered control's pixels: where it shows something other than
// its background, and the boxes that ink makes up.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QList>
#include <QRect>

#include <algorithm>
#include <cstdlib>

// The colour most pixels of `area` have.
inline QRgb backgroundOf(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

inline bool isInk(QRgb pixel, QRgb background, int threshold = 40)
{
    return std::abs(qRed(pixel) - qRed(background)) > threshold
           || std::abs(qGreen(pixel) - qGreen(background)) > threshold
           || std::abs(qBlue(pixel) - qBlue(background)) > threshold;
}

inline bool columnHasInk(const QImage &image, int x, int top, int bottom, QRgb background)
{
    for (int y = top; y <= bottom; ++y)
        if (isInk(image.pixel(x, y), background))
            return true;
    return false;
}

inline bool rowHasInk(const QImage &image, int y, int left, int right, QRgb background)
{
    for (int x = left; x <= right; ++x)
        if (isInk(image.pixel(x, y), background))
            return true;
    return false;
}

// The smallest rectangle holding all ink of `area`; empty without ink.
inline QRect inkBounds(const QImage &image, const QRect &area, QRgb background)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y), background))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The indicators at the left of a column of items in `area` (device
// pixels): the first run of columns with ink is the indicators' band; each
// run of rows with ink inside it is one indicator, returned as its ink's
// bounding box. Indicators that touch or overlap come back as one box.
inline QList<QRect> indicatorBoxes(const QImage &image, const QRect &area, QRgb background)
{
    int left = area.left();
    while (left <= area.right() && !columnHasInk(image, left, area.top(), area.bottom(), background))
        ++left;
    int right = left;
    while (right + 1 <= area.right()
           && columnHasInk(image, right + 1, area.top(), area.bottom(), background))
        ++right;
    QList<QRect> boxes;
    if (left > area.right())
        return boxes;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (!rowHasInk(image, y, left, right, background))
            continue;
        int bottom = y;
        while (bottom + 1 <= area.bottom() && rowHasInk(image, bottom + 1, left, right, background))
            ++bottom;
        boxes << inkBounds(image, QRect(left, y, right - left + 1, bottom - y + 1), background);
        y = bottom;
    }
    return boxes;
}

// How wide `caption` is in ink, drawn alone in black on white in `font` at
// device pixel ratio `ratio`, its width scaled by `squeeze`.
inline int captionInkWidth(const QString &caption, const QFont &font, qreal ratio,
                           qreal squeeze = 1)
{
    const QFontMetrics metrics(font);
    QImage image((QSizeF(metrics.horizontalAdvance(caption) + 20, metrics.height() + 8) * ratio)
                     .toSize(),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(10, 0);
    painter.scale(squeeze, 1);
    painter.drawText(QPoint(0, 4 + metrics.ascent()), caption);
    painter.end();
    return inkBounds(image, image.rect(), qRgb(255, 255, 255)).width();
}
