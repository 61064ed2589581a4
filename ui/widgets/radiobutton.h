#pragma once

#include <QRadioButton>

// A radio button whose click event is raised when it becomes selected, after
// the other buttons of its parent have been unselected.
class TRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TRadioButton(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }

signals:
    void OnClick();
};
