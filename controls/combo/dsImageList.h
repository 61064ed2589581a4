// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QObject>

class QPainter;

// A row of images of one common size, drawn by number. A control that shows
// them holds the list without owning it.
class TdsImageList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width)
    Q_PROPERTY(int Height READ Height)
    Q_PROPERTY(int Count READ Count)

public:
    explicit TdsImageList(int width = 16, int height = 16, QObject *parent = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return int(m_images.size()); }

    // Appends the image, scaled to the common size if it has another one, and
    // returns its number (0-based).
    int Add(const QImage &image);
    void Clear();

    // Draws image `index` with its top-left corner at (x, y). The disabled
    // look is a greyed, faded copy. An index outside 0 .. Count() - 1 draws
    // nothing.
    void Draw(QPainter &painter, int x, int y, int index, bool enabled = true) const;

private:
    int m_width;
    int m_height;
    QList<QImage> m_images;
};
