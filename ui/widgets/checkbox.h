// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

// A check box whose click event follows every change of its check: a user
// toggle and a change made in code alike; setting the state it already has
// raises nothing. Each character typed while it has the focus raises
// OnKeyPress first. A caption wider than the box (a wider substitute font)
// widens it into the free room to its right. Unticked, it stands out on a
// dark palette too.
class TCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

signals:
    void OnClick();
    void OnKeyPress(QChar &key);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    int m_designWidth = -1;   // until the first fit
};
