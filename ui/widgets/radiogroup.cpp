#include "radiogroup.h"

#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
}

void TRadioGroup::SetItems(const QStringList &items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        connect(button, &QRadioButton::toggled, this, &TRadioGroup::ButtonToggled);
        m_buttons.append(button);
        // A button made while the group is not shown appears with it; only a
        // shown group needs to show it now.
        if (isVisible())
            button->show();
    }
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i)->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    m_settingIndex = true;
    if (QRadioButton *button = Button(index)) {
        button->setChecked(true);
    } else if (QRadioButton *checked = Button(ItemIndex())) {
        // An auto-exclusive button will not uncheck itself.
        checked->setAutoExclusive(false);
        checked->setChecked(false);
        checked->setAutoExclusive(true);
    }
    m_settingIndex = false;
}

void TRadioGroup::SetColumns(int columns)
{
    m_columns = qMax(1, columns);
    ArrangeButtons();
}

void TRadioGroup::ButtonToggled(bool checked)
{
    // Only the newly selected button reports; the one it replaces was
    // unselected just before.
    if (checked && !m_settingIndex)
        emit OnClick();
}

void TRadioGroup::ArrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    // Inside the frame the style draws below the caption, the rows share the
    // height evenly and what is left over is split above and below them.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this)
            .adjusted(kIndent, 0, -1, -1);
    const int rows = int((m_buttons.size() + m_columns - 1) / m_columns);
    const int rowHeight = qMax(0, inside.height()) / rows;
    const int top = inside.top() + (qMax(0, inside.height()) % rows) / 2;
    const int columnWidth = qMax(0, inside.width() / m_columns);
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        m_buttons.at(i)->setGeometry(inside.left() + column * columnWidth, top + row * rowHeight,
                                     columnWidth, rowHeight);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}
