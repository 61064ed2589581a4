/*
 * Reports tab changes through OnChange, except those made by SetActivePage and SetTabVisible,
 * which raise m_changingInCode while they run so that the currentChanged handler stays silent.
 */
#include "pagecontrol.h"

#include <QScopedValueRollback>

TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent)
{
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
    // Leaves the tab before hiding it, so that this search picks its successor. With tabs 0 to 2
    // and tab 1 already hidden, hiding 2 finds nothing after it and goes back to 0.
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
