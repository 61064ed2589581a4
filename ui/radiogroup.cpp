/*
 * Shows a list of strings as radio buttons in columns and reports the user's choice through
 * OnClick. The buttons themselves hold the selection, which ItemIndex finds by scanning them.
 * SetItemIndex raises m_settingIndex so that its own change is not reported. No layout manages the
 * buttons, so ArrangeButtons must run again whenever the items, columns, size or font change.
 */
#include "radiogroup.h"

#include <QEvent>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
}

void TRadioGroup::SetItems(const QStringList &items)
{
    // The selection goes with the old buttons: ItemIndex gives -1 until a new one is checked.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        connect(button, &QRadioButton::toggled, this,
                [this, button](bool checked) { ButtonToggled(button, checked); });
        m_buttons.append(button);
        // A child added to a parent already on screen stays hidden until shown.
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
    // ArrangeButtons divides by this, so it is kept at 1 or more.
    m_columns = qMax(1, columns);
    ArrangeButtons();
}

void TRadioGroup::ButtonToggled(QRadioButton *, bool checked)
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
    // Below the caption, the rows share the height evenly and the rest of it
    // is split above and below them.
    const int captionHeight = fontMetrics().height();
    // Rounds up, and items fill downwards: 5 in 2 columns make 3 rows, with items 0 to 2 in the
    // first column.
    const int rows = int((m_buttons.size() + m_columns - 1) / m_columns);
    const int free = qMax(0, height() - captionHeight - 5);
    const int rowHeight = free / rows;
    const int top = captionHeight + 1 + (free % rows) / 2;
    const int columnWidth = qMax(0, (width() - 10) / m_columns);
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        m_buttons.at(i)->setGeometry(8 + column * columnWidth, top + row * rowHeight,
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
