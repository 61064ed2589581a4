#pragma once

#include <QAbstractItemDelegate>

class TdsCustomComboBox;

// Draws the rows of an owner-drawn TdsCustomComboBox through its DrawItem and
// sizes them by its ItemHeight (or MeasureItem in csOwnerDrawVariable).
class TdsComboDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit TdsComboDelegate(TdsCustomComboBox *combo);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TdsCustomComboBox *m_combo;
};
