// SPDX-License-Identifier: MIT
#include "ui/widgets/pagecontrol.h"

#include "ui/widgets/pagetabsaccessible_p.h"

#include <QAccessible>
#include <QScopedValueRollback>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The tabs of the pages, all side by side in the page control's width
// whatever the style and the font. Tabs get the width the style gives them
// where that fits; where it does not, each gives up a share of its margins,
// down to a small margin around its caption. Each caption is drawn whole,
// centred on its tab, in the room the style would have laid it out in, so a
// style's wider padding cannot cut it.
class TTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        const std::vector<int> widths = FittedWidths();
        if (index >= 0 && index < int(widths.size()) && widths[std::size_t(index)] > 0)
            size.setWidth(widths[std::size_t(index)]);
        return size;
    }
    // Never narrower than fitted: the fitting already keeps the captions.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

protected:
    void initStyleOption(QStyleOptionTab *option, int index) const override
    {
        QTabBar::initStyleOption(option, index);
        // The shapes are drawn without captions; DrawCaptions adds them.
        option->text = m_drawingShapes ? QString() : tabText(index);
    }

    void paintEvent(QPaintEvent *event) override
    {
        {
            QScopedValueRollback shapesOnly(m_drawingShapes, true);
            QTabBar::paintEvent(event);
        }
        DrawCaptions();
    }

private:
    static constexpr int kLeastMargin = 2;   // each side of a caption

    int AvailableWidth() const
    {
        const auto *pages = qobject_cast<const QTabWidget *>(parentWidget());
        if (!pages)
            return width();
        int corners = 0;
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
            if (const QWidget *widget = pages->cornerWidget(corner); widget && widget->isVisible())
                corners += widget->width();
        return pages->width() - corners;
    }

    int CaptionWidth(int index) const
    {
        return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
    }

    // Each shown tab's width; 0 for a hidden one.
    std::vector<int> FittedWidths() const
    {
        std::vector<int> natural(std::size_t(count()), 0);
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                natural[std::size_t(i)] = QTabBar::tabSizeHint(i).width();
        const int total = std::accumulate(natural.begin(), natural.end(), 0);
        const int over = total - AvailableWidth();
        if (over <= 0)
            return natural;
        // Only tabs too wide together are measured again: Qt asks for every
        // tab's size many times over while it lays the bar out.
        std::vector<int> least(natural.size(), 0);
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                least[std::size_t(i)] =
                    std::min(natural[std::size_t(i)], CaptionWidth(i) + 2 * kLeastMargin);
        const int spare = total - std::accumulate(least.begin(), least.end(), 0);
        if (spare <= over)
            return least;
        // Shares in proportion to what each tab can spare, rounded so that
        // they add up to exactly what is too much.
        std::vector<int> fitted = natural;
        int spareSoFar = 0, takenSoFar = 0;
        for (std::size_t i = 0; i < fitted.size(); ++i) {
            spareSoFar += natural[i] - least[i];
            const int taken = int(qint64(over) * spareSoFar / spare);
            fitted[i] -= taken - takenSoFar;
            takenSoFar = taken;
        }
        return fitted;
    }

    void DrawCaptions()
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            QStyleOptionTab caption;
            initStyleOption(&caption, i);
            // The focus frame belongs to the tab, drawn with its shape.
            caption.state &= ~QStyle::State_HasFocus;
            const int missing = QTabBar::tabSizeHint(i).width() - caption.rect.width();
            if (missing > 0)
                caption.rect.adjust(-missing / 2, 0, missing - missing / 2, 0);
            painter.drawControl(QStyle::CE_TabBarTabLabel, caption);
        }
    }

    bool m_drawingShapes = false;
};

} // namespace

TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(PageTabsAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setTabBar(new TTabBar(this));
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!m_changingInCode)
            emit OnChange();
    });
}

void TPageControl::SetActivePage(QWidget *page)
{
    QScopedValueRollback guard(m_changingInCode, true);
    setCurrentWidget(page);
}

bool TPageControl::TabVisible(QWidget *page) const
{
    const int index = indexOf(page);
    return index >= 0 && isTabVisible(index);
}

void TPageControl::SetTabVisible(QWidget *page, bool visible)
{
    const int index = indexOf(page);
    if (index < 0 || isTabVisible(index) == visible)
        return;
    QScopedValueRollback guard(m_changingInCode, true);
    if (!visible && index == currentIndex()) {
        // The next shown tab takes the place; without one, the last shown.
        int next = -1;
        for (int i = index + 1; i < count() && next < 0; ++i)
            if (isTabVisible(i))
                next = i;
        for (int i = count() - 1; i >= 0 && next < 0; --i)
            if (i != index && isTabVisible(i))
                next = i;
        if (next >= 0)
            setCurrentIndex(next);
    }
    setTabVisible(index, visible);
}
