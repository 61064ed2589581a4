#include "panel.h"

#include "accesskeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {

// What a screen reader is told of a panel: a panel framing other controls is
// a group; one showing a caption is text, whose value is the caption as it
// reads (the blanks it is set off with dropped). Its name is the accessible
// name the window gives it.
class TPanelAccessible : public QAccessibleWidget
{
public:
    explicit TPanelAccessible(TPanel *panel)
        : QAccessibleWidget(panel)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                   ? QAccessible::Grouping
                   : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const TPanel *>(widget())->VisibleText().trimmed();
        return QAccessibleWidget::text(kind);
    }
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
    m_caption = caption;
    update();
    emit CaptionChanged(m_caption);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, VisibleText().trimmed());
        QAccessible::updateAccessibility(&changed);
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
