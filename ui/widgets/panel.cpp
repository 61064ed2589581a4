// SPDX-License-Identifier: MIT
#include "ui/widgets/panel.h"

#include "ui/widgets/accesskeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {

// What a screen reader is told of a panel: a panel framing other controls is
// a group; one showing a caption is text, whose value and text are the
// caption as it reads (the blanks it is set off with dropped), so that a
// reader reads it out where it reads a label's text. Its name is the
// accessible name the window gives it. The text cannot be edited or
// selected.
class TPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TPanelAccessible(TPanel *panel)
        : QAccessibleWidget(panel)
    {
    }

    QAccessible::Role role() const override
    {
        return FramesControls() ? QAccessible::Grouping : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(kind);
    }

    // A control hidden in the panel is never shown, and is left out.
    int childCount() const override { return int(ShownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = ShownChildren();
        return index >= 0 && index < children.size()
            ? QAccessible::queryAccessibleInterface(children.at(index))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(ShownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !FramesControls())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface, read-only.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Shown();
        startOffset = qBound(0, startOffset, int(shown.size()));
        endOffset = endOffset < 0 ? int(shown.size()) : qBound(startOffset, endOffset, int(shown.size()));
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QList<QWidget *> ShownChildren() const
    {
        QList<QWidget *> shown;
        for (QWidget *child : widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow()
                && !(child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden()))
                shown << child;
        return shown;
    }
    bool FramesControls() const
    {
        return widget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    }
    QString Shown() const { return static_cast<const TPanel *>(widget())->VisibleText().trimmed(); }
};

QAccessibleInterface *PanelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPanel") && object && object->isWidgetType())
        return new TPanelAccessible(static_cast<TPanel *>(object));
    return nullptr;
}

} // namespace

TPanel::TPanel(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(PanelAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::NoFocus);
    UpdateMargins();
}

void TPanel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    const QString before = VisibleText().trimmed();
    m_caption = caption;
    update();
    emit CaptionChanged(m_caption);
    if (QAccessible::isActive()) {
        const QString shown = VisibleText().trimmed();
        QAccessibleValueChangeEvent changed(this, shown);
        QAccessible::updateAccessibility(&changed);
        // Readers announce a label's new text from the text change, not the value.
        if (!findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) && shown != before) {
            QAccessibleTextUpdateEvent replaced(this, 0, before, shown);
            QAccessible::updateAccessibility(&replaced);
        }
    }
}

QString TPanel::VisibleText() const
{
    return StripAccessKeyMarks(m_caption);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    m_bevelOuter = bevel;
    UpdateMargins();
}

void TPanel::SetBevelInner(TPanelBevel bevel)
{
    m_bevelInner = bevel;
    UpdateMargins();
}

void TPanel::UpdateMargins()
{
    // What lies inside the bevels is the panel's contents, where the
    // controls it holds may widen to.
    const int bevels = (m_bevelOuter != bvNone) + (m_bevelInner != bvNone);
    setContentsMargins(bevels, bevels, bevels, bevels);
    update();
}

void TPanel::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TPanel::SetColor(TColor color)
{
    m_color = color;
    m_ownColor = true;
    ApplyColor();
}

void TPanel::ApplyColor()
{
    if (!m_ownColor || m_applyingColor)
        return;
    // A system colour is resolved against the palette the panel would have
    // without its own background, so a theme change reaches it.
    m_applyingColor = true;
    QPalette own = palette();
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QPalette();
    own.setColor(QPalette::Window, ColorToQColor(m_color, inherited));
    setPalette(own);
    m_applyingColor = false;
    update();
}

void TPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        ApplyColor();
    QWidget::changeEvent(event);
}

namespace {

// One pixel wide edge inside `area`, which then shrinks by that pixel. The
// top and left edges stop short of the far corners, which belong to the
// bottom and right ones. Filled rather than stroked, so that each edge
// covers whole device pixels at any device pixel ratio.
void DrawBevel(QPainter &painter, QRect &area, TPanelBevel bevel, const QPalette &palette)
{
    if (bevel == bvNone)
        return;
    const QColor light = ColorToQColor(clBtnHighlight, palette);
    const QColor dark = ColorToQColor(clBtnShadow, palette);
    const QColor topLeft = bevel == bvRaised ? light : dark;
    const QColor bottomRight = bevel == bvRaised ? dark : light;
    if (area.isEmpty()) {
        // No room left inside an outer edge: the lines reach back over it.
        painter.setPen(topLeft);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        area.adjust(1, 1, -1, -1);
        return;
    }
    const int x = area.left();
    const int y = area.top();
    const int width = area.width();
    const int height = area.height();
    painter.fillRect(x, y, width - 1, 1, topLeft);
    painter.fillRect(x, y, 1, height - 1, topLeft);
    painter.fillRect(x, y + height - 1, width, 1, bottomRight);
    painter.fillRect(x + width - 1, y, 1, height, bottomRight);
    area.adjust(1, 1, -1, -1);
}

} // namespace

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, palette().brush(QPalette::Window));
    DrawBevel(painter, area, m_bevelOuter, palette());
    DrawBevel(painter, area, m_bevelInner, palette());
    if (m_caption.isEmpty())
        return;
    int flags = int(m_alignment) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), m_caption,
                          QPalette::WindowText);
}
