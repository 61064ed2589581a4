// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

// A radio button whose click event is raised when it becomes selected, after
// the other buttons of its parent have been unselected. A caption wider than
// the button (a wider substitute font) widens it into the free room to its
// right. Unselected, it stands out on a dark palette too.
class TRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TRadioButton(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }

signals:
    void OnClick();

protected:
    bool event(QEvent *event) override;
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    int m_designWidth = -1;   // until the first fit
};
