#pragma once

#include <QCheckBox>

// A check box whose click event follows every change of its check: a user
// toggle and a change made in code alike; setting the state it already has
// raises nothing. Each character typed while it has the focus raises
// OnKeyPress first.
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
    void keyPressEvent(QKeyEvent *event) override;
};
