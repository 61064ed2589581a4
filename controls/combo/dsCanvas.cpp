// SPDX-License-Identifier: MIT
#include "controls/combo/dsCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

// Draws through a borrowed painter, which must outlive the canvas, while keeping its own colours,
// font and pen position. The font is copied once, so later changes to the painter's font are not
// seen. Frames, lines and text backgrounds are all made of solid fillRect calls; only the glyphs
// use the painter's font and pen, inside a save and restore. LineTo leaves the pen at its end
// point, so successive calls join up.
TdsCanvas::TdsCanvas(QPainter &painter)
    : m_painter(painter)
    , m_font(painter.font())
{
}

void TdsCanvas::FillRect(const QRect &rect)
{
    m_painter.fillRect(rect, m_brushColor);
}

void TdsCanvas::FrameRect(const QRect &rect)
{
    // Without this, a rectangle of zero width would still get a column painted at its left edge.
    if (rect.isEmpty())
        return;
    const int left = rect.x();
    const int top = rect.y();
    const int width = rect.width();
    const int height = rect.height();
    m_painter.fillRect(QRect(left, top, width, 1), m_brushColor);
    m_painter.fillRect(QRect(left, top + height - 1, width, 1), m_brushColor);
    m_painter.fillRect(QRect(left, top, 1, height), m_brushColor);
    // The last column is inside the rectangle: with x 10 and width 5 it is 14.
    m_painter.fillRect(QRect(left + width - 1, top, 1, height), m_brushColor);
}

void TdsCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(m_font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_painter.fillRect(box, m_brushColor);
    m_painter.save();
    m_painter.setFont(m_font);
    m_painter.setPen(m_fontColor);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    m_painter.restore();
}

void TdsCanvas::TextRect(const QRect &clip, int x, int y, const QString &text)
{
    m_painter.save();
    m_painter.setClipRect(clip, Qt::IntersectClip);
    TextOut(x, y, text);
    m_painter.restore();
}

int TdsCanvas::TextHeight(const QString &text) const
{
    Q_UNUSED(text);
    return QFontMetrics(m_font).height();
}

int TdsCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}

void TdsCanvas::LineTo(int x, int y)
{
    // Stepped by hand so that the end point is left out and a diagonal takes
    // exactly the pixels a run of equal steps gives, whatever the painter's
    // own line rasterisation would do.
    const QPoint from = m_penPos;
    const int dx = x - from.x();
    const int dy = y - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int thickness = std::max(m_penWidth, 1);
    for (int i = 0; i < steps; ++i) {
        // Adding half of steps, with the sign of the distance, rounds to the nearest pixel, as
        // integer division cuts towards zero. From (0,0) to (4,2) the points are (0,0), (1,1),
        // (2,1) and (3,2). With no distance the loop never runs, so nothing is divided by zero.
        const int px = from.x() + (dx * i + (dx >= 0 ? steps / 2 : -(steps / 2))) / steps;
        const int py = from.y() + (dy * i + (dy >= 0 ? steps / 2 : -(steps / 2))) / steps;
        m_painter.fillRect(QRect(px, py, thickness, thickness), m_penColor);
    }
    m_penPos = QPoint(x, y);
}

void TdsCanvas::Line(QPoint from, QPoint to)
{
    MoveTo(from.x(), from.y());
    LineTo(to.x(), to.y());
}
