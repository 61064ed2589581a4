#pragma once

#include <QLabel>

// A one-line caption. An ampersand in the caption underlines the next letter;
// with a focus control that letter is an access key moving the focus there,
// without one it moves the focus nowhere. "&&" shows one ampersand. The
// label widens to its text when the text does not fit, so a wider substitute
// font never clips it.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    QWidget *FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FitText();
};
