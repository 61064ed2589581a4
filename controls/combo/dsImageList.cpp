// SPDX-License-Identifier: MIT
#include "controls/combo/dsImageList.h"

#include <QPainter>

#include <algorithm>

// Images are converted and scaled once, as they are added, so drawing needs no scaling. A width or
// height below 1 becomes 1, which keeps the common size usable as a scaling target.
TdsImageList::TdsImageList(int width, int height, QObject *parent)
    : QObject(parent)
    , m_width(std::max(width, 1))
    , m_height(std::max(height, 1))
{
}

int TdsImageList::Add(const QImage &image)
{
    QImage stored = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (stored.size() != QSize(m_width, m_height))
        stored = stored.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_images.append(stored);
    return Count() - 1;
}

void TdsImageList::Clear()
{
    m_images.clear();
}

void TdsImageList::Draw(QPainter &painter, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    const QImage &image = m_images.at(index);
    if (enabled) {
        painter.drawImage(x, y, image);
        return;
    }
    // The grey look is built in a separate copy, so the stored image keeps its colours. The copy
    // is not premultiplied, so alpha can be halved without touching the grey level: 255 becomes
    // 127.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < grey.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(row));
        for (int column = 0; column < grey.width(); ++column) {
            const QRgb pixel = line[column];
            const int level = qGray(pixel);
            line[column] = qRgba(level, level, level, qAlpha(pixel) / 2);
        }
    }
    painter.drawImage(x, y, grey);
}
