#include "pagecontrol.h"

#include <QScopedValueRollback>
#include <QProxyStyle>
#include <QTabBar>

namespace {

// Tabs only a small margin wider than their caption, as on the desktop the
// window was laid out for, so the three pages' tabs fit side by side in its
// width whatever margin the style would give them.
class TTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 2 * kCaptionMargin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int kCaptionMargin = 5;
};

} // namespace

TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent)
{
    auto *tabStyle = new TTabStyle;
    tabStyle->setParent(tabBar());
    tabBar()->setStyle(tabStyle);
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
