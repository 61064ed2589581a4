// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>

// Pages with tabs. The change event is raised only when the user picks
// another tab (mouse or keyboard). Hiding the active page's tab makes the
// page whose tab then stands at its place active (or the last shown tab, if
// none follows) without a change event; a tab shown again returns to its
// place in the page order and leaves the active page as it is. The shown
// tabs always stand side by side in the control's width, without scroll
// buttons, each caption whole, whatever the style and the font.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    QWidget *ActivePage() const { return currentWidget(); }
    void SetActivePage(QWidget *page);

    bool TabVisible(QWidget *page) const;
    void SetTabVisible(QWidget *page, bool visible);

signals:
    void OnChange();

private:
    bool m_changingInCode = false;
};
