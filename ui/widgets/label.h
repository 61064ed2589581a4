// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPointer>

// A one-line caption. An ampersand in the caption underlines the next letter;
// with a focus control that letter is an access key moving the focus there,
// without one it moves the focus nowhere. "&&" shows one ampersand.
// Accessibility tools are told that the label names its focus control, or
// the control set as the one it names when its key moves the focus nowhere
// (a combo box, for one, is announced by the label naming it). The
// label widens to its text when the text does not fit, into the free room to
// its right; where that room ends first, the text is drawn condensed to the
// room rather than cut, so a wider substitute font never clips it.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    QWidget *FocusControl() const { return m_focusControl; }
    void SetFocusControl(QWidget *control);

    // The control the label names without being its access key's target;
    // the focus control, when there is one, is the control it names.
    void SetNamedControl(QWidget *control);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FitText();
    int TextWidth() const;
    void UpdateBuddy();

    int m_designWidth = -1;   // until the first fit

    QPointer<QWidget> m_focusControl;
    QPointer<QWidget> m_namedControl;
};
