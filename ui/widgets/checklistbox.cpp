// SPDX-License-Identifier: MIT
#include "ui/widgets/checklistbox.h"

#include "ui/widgets/indicatoroutline_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A row of the list: the check box at its left, drawn to the row's height
// (the style's indicator, or smaller where the row is lower than the style's
// indicator with a pixel above and below), and the name after it. As in a
// check list, the box stands outside the row's selection, and a click on it
// or beside it, before the name, toggles the check. An unticked box stands
// out on a dark palette too.
class TCheckRowDelegate : public QStyledItemDelegate
{
public:
    // The list becomes the parent because setItemDelegate takes no ownership. m_list is the same
    // object, kept under its own type for ItemHeight.
    explicit TCheckRowDelegate(TCheckListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    // The row's left edge cancels out, leaving a pure width: with a box of side 13 and a name 50
    // pixels wide it is (2 + 13 + 1) + 50 + 6 = 72. The height comes from the list alone, not from
    // the font.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const int text = row.fontMetrics.horizontalAdvance(row.text);
        return {TextLeft(row) - row.rect.left() + text + 2 * kTextMargin, m_list->ItemHeight()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QStyle *style = Style(row);

        // The name is drawn as an item without a check indicator, or the style would draw a second
        // box and shift the text. Its rectangle starts after the box, which keeps the selection's
        // background off the box.
        QStyleOptionViewItem name = row;
        name.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        name.rect.setLeft(TextLeft(row));
        style->drawControl(QStyle::CE_ItemViewItem, &name, painter, row.widget);

        QStyleOptionViewItem box = row;
        box.rect = CheckRect(row);
        box.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        box.state |= row.checkState == Qt::Checked          ? QStyle::State_On
                     : row.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                              : QStyle::State_Off;
        // Changes the palette of the box's copy only; the name has its own copy and keeps its
        // colours.
        StrengthenIndicatorOutline(box.palette, QPalette::Base, QPalette::Text);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, row.widget);
    }

    // Returning true takes the event, false leaves it to the view. A toggle goes through setData,
    // whose itemChanged signal leads to TCheckListBox::ItemChanged and from there to OnClickCheck.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const bool mouse = event->type() == QEvent::MouseButtonPress
                           || event->type() == QEvent::MouseButtonRelease
                           || event->type() == QEvent::MouseButtonDblClick;
        if (!mouse)
            return QStyledItemDelegate::editorEvent(event, model, option, index);   // Space
        const Qt::ItemFlags flags = model->flags(index);
        if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)
            || !(option.state & QStyle::State_Enabled))
            return false;
        const auto *click = static_cast<QMouseEvent *>(event);
        // QRect's right edge is inclusive, hence the - 1. In a row at left 0 with a box of side
        // 13, TextLeft is 16 and the column covers x from 0 to 15.
        QRect boxColumn = option.rect;
        boxColumn.setRight(TextLeft(option) - 1);
        if (click->button() != Qt::LeftButton || !boxColumn.contains(click->position().toPoint()))
            return false;
        // Only the release changes the check. Presses and double-clicks in the column are taken
        // without effect, so one click cannot toggle twice.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;   // the press is the toggle's, not the view's
        // A partially checked item counts as not checked here, so a click makes it checked.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    static constexpr int kRowMargin = 1;    // above and below the box
    static constexpr int kBoxLeft = 2;      // before the box
    // Between the box and the name's item, whose own margin adds to it.
    static constexpr int kBoxSpacing = 1;
    static constexpr int kTextMargin = 3;   // that margin, each side of the name

    static const QStyle *Style(const QStyleOptionViewItem &option)
    {
        return option.widget ? option.widget->style() : QApplication::style();
    }
    static int BoxSide(const QStyleOptionViewItem &option)
    {
        const int styleSide =
            Style(option)->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
        // With a style indicator of 13, a row of 16 gives min(13, 14) = 13 and a row of 12 gives
        // min(13, 10) = 10. The lower bound of 1 keeps the side positive in rows too low for the
        // margins.
        return std::max(1, std::min(styleSide, option.rect.height() - 2 * kRowMargin));
    }
    static QRect CheckRect(const QStyleOptionViewItem &option)
    {
        const int side = BoxSide(option);
        // Integer division leaves an odd spare pixel below the box: height 16 and side 13 give an
        // offset of 1 above and 2 below.
        return {option.rect.left() + kBoxLeft,
                option.rect.top() + (option.rect.height() - side) / 2, side, side};
    }
    static int TextLeft(const QStyleOptionViewItem &option)
    {
        return option.rect.left() + kBoxLeft + BoxSide(option) + kBoxSpacing;
    }

    TCheckListBox *m_list;
};

} // namespace

TCheckListBox::TCheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TCheckRowDelegate(this));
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
    // The flag keeps ItemChanged quiet during the rebuild. Each row gets one entry in m_checks, so
    // a row number is valid as an index into both.
    m_settingCheck = true;
    clear();
    m_checks.clear();
    for (const QString &text : items) {
        auto *entry = new QListWidgetItem(text);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
        addItem(entry);
        m_checks.append(false);
    }
    m_settingCheck = false;
}

void TCheckListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    // The delegate's sizeHint reads the height only during layout, so the rows keep their old
    // height until a new layout is made.
    doItemsLayout();
}

bool TCheckListBox::Checked(int index) const
{
    // item() gives null for an index out of range, which reads as unchecked.
    const QListWidgetItem *entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    QListWidgetItem *entry = item(index);
    if (!entry)
        return;
    // setCheckState emits itemChanged before it returns, so the flag must be up around it.
    // ItemChanged then returns early, which is why m_checks is updated here by hand.
    m_settingCheck = true;
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_checks[index] = checked;
    m_settingCheck = false;
}

void TCheckListBox::ItemChanged(QListWidgetItem *entry)
{
    const int index = row(entry);
    // The bounds check covers an entry that has no counterpart in m_checks.
    if (m_settingCheck || index < 0 || index >= m_checks.size())
        return;
    const bool checked = entry->checkState() == Qt::Checked;
    // itemChanged also fires for a new text or other item data; only a difference from the
    // recorded check counts as a toggle.
    if (checked == m_checks.at(index))
        return;   // another kind of change
    // Recorded before the signal, so that a handler calling SetChecked on this row has the last
    // word.
    m_checks[index] = checked;
    emit OnClickCheck();
}

void TCheckListBox::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so a handler finds the selection already moved. A press below the
    // last row meets no item and raises nothing.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit OnClick();
}

void TCheckListBox::keyPressEvent(QKeyEvent *event)
{
    // Comparing rows tells a move from other keys: Space, or Down on the last row, leaves the row
    // as it was and raises no OnClick.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit OnClick();
}
