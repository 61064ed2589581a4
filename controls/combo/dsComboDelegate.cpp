/*
 * Turns the view's paint and size requests into calls on the combo box, which does the drawing and
 * measuring itself.
 */
#include "dsComboDelegate.h"

#include "dsCustomComboBox.h"

#include <QPainter>

TdsComboDelegate::TdsComboDelegate(TdsCustomComboBox *combo)
    : QAbstractItemDelegate(combo)
    , m_combo(combo)
{
}

void TdsComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    TOwnerDrawState state;
    if (option.state & QStyle::State_Selected)
        state |= odSelected;
    if (m_combo->hasFocus())
        state |= odFocused;
    if (!m_combo->isEnabled())
        state |= odDisabled;
    painter->save();
    // Intersecting keeps the clip the view has already set; restore() then undoes it for the next
    // row.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    m_combo->DrawRow(*painter, index.row(), option.rect, state);
    painter->restore();
}

QSize TdsComboDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // MeasureItem may change this by reference; otherwise ItemHeight stands.
    int height = m_combo->ItemHeight();
    if (m_combo->Style() == csOwnerDrawVariable)
        m_combo->MeasureItem(index.row(), height);
    return QSize(option.rect.width(), height);
}
