#include "checklistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TCheckListBox::TCheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, &TCheckListBox::ItemChanged);
}

QStringList TCheckListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void TCheckListBox::SetItems(const QStringList &items)
{
    m_settingCheck = true;
    clear();
    m_checks.clear();
    for (const QString &text : items) {
        auto *entry = new QListWidgetItem(text);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
        entry->setSizeHint(QSize(-1, m_itemHeight));
        addItem(entry);
        m_checks.append(false);
    }
    m_settingCheck = false;
}

void TCheckListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(-1, height));
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    QListWidgetItem *entry = item(index);
    if (!entry)
        return;
    m_settingCheck = true;
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_checks[index] = checked;
    m_settingCheck = false;
}

void TCheckListBox::ItemChanged(QListWidgetItem *entry)
{
    const int index = row(entry);
    if (m_settingCheck || index < 0 || index >= m_checks.size())
        return;
    const bool checked = entry->checkState() == Qt::Checked;
    if (checked == m_checks.at(index))
        return;   // another kind of change
    m_checks[index] = checked;
    emit OnClickCheck();
}

void TCheckListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit OnClick();
}

void TCheckListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit OnClick();
}
