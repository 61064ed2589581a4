// SPDX-License-Identifier: MIT
#pragma once

#include "controls/dsColors.h"

#include <QWidget>

// Bevel styles of a panel's outer and inner edge.
enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A framed area with an optional one-line caption. Each bevel is one pixel
// wide, the outer drawn first; the caption is drawn inside both bevels. An
// ampersand in the caption marks an access key, "&&" shows one ampersand.
// A disabled panel disables everything inside it (QWidget's own rule).
// To accessibility tools a panel framing controls is a group, and one
// without is text whose value and text are what its caption shows, blanks
// around it dropped; a change of the caption is announced as a change of
// both.
class TPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
    Q_PROPERTY(QString VisibleText READ VisibleText)
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TPanelBevel BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    // What the caption shows: without access-key marks, "&&" as one "&".
    QString VisibleText() const;

    TPanelBevel BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TPanelBevel bevel);

    // Horizontal placement of the caption; it is always centred vertically.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    // Background; until it is set the panel shows its parent's button face.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

signals:
    // After every change of the caption, whoever made it.
    void CaptionChanged(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ApplyColor();
    void UpdateMargins();

    QString m_caption;
    TPanelBevel m_bevelOuter = bvRaised;
    TPanelBevel m_bevelInner = bvNone;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    TColor m_color = clBtnFace;
    bool m_ownColor = false;
    bool m_applyingColor = false;
};
