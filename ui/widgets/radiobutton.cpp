#include "radiobutton.h"

TRadioButton::TRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    // Qt unselects the other auto-exclusive buttons before it reports the
    // new one as checked.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit OnClick();
    });
}
