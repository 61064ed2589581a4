// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// A drawing surface as owner-drawn rows expect it: a brush, a pen and a font
// chosen beforehand, then filled rectangles, text placed by its top-left
// corner, and lines that stop one pixel short of their end point.
//
// Rectangles follow Qt's QRect; where the pack speaks of a rectangle's right
// or bottom edge it means the first column or row outside it, that is
// x() + width() and y() + height().
class TdsCanvas
{
public:
    explicit TdsCanvas(QPainter &painter);

    QPainter &Painter() const { return m_painter; }

    QColor BrushColor() const { return m_brushColor; }
    void SetBrushColor(const QColor &color) { m_brushColor = color; }
    QColor PenColor() const { return m_penColor; }
    void SetPenColor(const QColor &color) { m_penColor = color; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int width) { m_penWidth = width; }
    const QFont &Font() const { return m_font; }
    void SetFont(const QFont &font) { m_font = font; }
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor &color) { m_fontColor = color; }

    // Fills the rectangle with the brush colour.
    void FillRect(const QRect &rect);
    // A 1-pixel line in the brush colour just inside the rectangle.
    void FrameRect(const QRect &rect);
    // Writes text with its top-left corner at (x, y), on a background of the
    // brush colour as wide and high as the text.
    void TextOut(int x, int y, const QString &text);
    // As TextOut, clipped to the rectangle.
    void TextRect(const QRect &clip, int x, int y, const QString &text);
    // The height of a line of text in the font, whatever the text.
    // The height of a line of text in the font, whatever the text.
    int TextHeight(const QString &text) const;
    int TextWidth(const QString &text) const;

    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    // A line in the pen colour from the pen position up to, not including,
    // (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // MoveTo(from) and LineTo(to).
    void Line(QPoint from, QPoint to);

private:
    QPainter &m_painter;
    QColor m_brushColor = Qt::white;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QPoint m_penPos;
};
