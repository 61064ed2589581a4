// SPDX-License-Identifier: MIT
#include "ui/widgets/radiogroup.h"

#include "ui/widgets/indicatoroutline_p.h"
#include "ui/widgets/textfit_p.h"

#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

namespace {

// One item of a group. The group shares its height among its items more
// tightly than the style's own button height; where the style's indicator
// would not fit the row with a pixel to spare above and below, the item
// draws the style's indicator smaller, so that no two indicators touch and
// none is cut. Where it fits, the item is the style's radio button as it is.
// Unselected, it stands out on a dark palette too.
class TGroupItem : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    QSize sizeHint() const override
    {
        if (!Compact())
            return QRadioButton::sizeHint();
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        return {IndicatorSide() + LabelSpacing() + caption.width() + 2 * kFocusMargin,
                std::max(IndicatorSide(), caption.height())};
    }

protected:
    void initStyleOption(QStyleOptionButton *option) const override
    {
        QRadioButton::initStyleOption(option);
        StrengthenIndicatorOutline(option->palette, QPalette::Window, QPalette::WindowText);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!Compact()) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int side = IndicatorSide();

        QStyleOptionButton indicator = option;
        indicator.rect = QStyle::visualRect(layoutDirection(), rect(),
                                            QRect(0, (height() - side) / 2, side, side));
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

        QStyleOptionButton label = option;
        label.rect = QStyle::visualRect(layoutDirection(), rect(),
                                        rect().adjusted(side + LabelSpacing(), 0, 0, 0));
        painter.drawControl(QStyle::CE_RadioButtonLabel, label);

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->itemTextRect(fontMetrics(), label.rect,
                                               Qt::AlignLeft | Qt::AlignVCenter
                                                   | Qt::TextShowMnemonic,
                                               isEnabled(), text())
                             .adjusted(-kFocusMargin, 0, kFocusMargin, 0)
                             .intersected(rect());
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    bool hitButton(const QPoint &pos) const override
    {
        return Compact() ? rect().contains(pos) : QRadioButton::hitButton(pos);
    }

private:
    static constexpr int kRowMargin = 1;     // above and below the indicator
    static constexpr int kFocusMargin = 1;   // around the caption

    int StyleSide() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    }
    int IndicatorSide() const
    {
        return std::max(1, std::min(StyleSide(), height() - 2 * kRowMargin));
    }
    bool Compact() const { return IndicatorSide() < StyleSide(); }
    int LabelSpacing() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    }
};

} // namespace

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
        auto *button = new TGroupItem(item, this);
        connect(button, &QRadioButton::toggled, this, &TRadioGroup::ButtonToggled);
        m_buttons.append(button);
        // A button made while the group is not shown appears with it; only a
        // shown group needs to show it now.
        if (isVisible())
            button->show();
    }
    ArrangeButtons();
    FitCaptions();
}

void TRadioGroup::SetCaption(const QString &caption)
{
    setTitle(caption);
    FitCaptions();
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

QRect TRadioGroup::ItemsArea() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this)
        .adjusted(kIndent, 0, -1, -1);
}

void TRadioGroup::FitCaptions()
{
    // The items are as tall as the group makes them whatever their width;
    // the group widens for the widest of them, or for its own caption. The
    // style's frame need not grow by the pixel the group does, so the width
    // is checked again once set.
    for (int pass = 0; pass < 3; ++pass) {
        const int before = width();
        int needed = minimumSizeHint().width();
        const int frame = width() - ItemsArea().width();
        for (const QRadioButton *button : std::as_const(m_buttons))
            needed = std::max(needed, frame + button->sizeHint().width() * m_columns);
        FitWidth(this, needed, m_designWidth);
        if (width() == before)
            break;
        // A group not shown gets its resize event only when it is shown.
        ArrangeButtons();
    }
}

void TRadioGroup::ArrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    // Inside the frame the style draws below the caption, the rows share the
    // height evenly and what is left over is split above and below them.
    const QRect inside = ItemsArea();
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

bool TRadioGroup::event(QEvent *event)
{
    const bool handled = QGroupBox::event(event);
    if (CaptionRoomChanges(event->type())) {
        ArrangeButtons();
        FitCaptions();
    }
    return handled;
}
