// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What accessibility tools are told of a page control's tabs: a list of
// page tabs, one for each page, named by its caption. A tab is focused only
// while the tab bar has the focus and the tab is the current one (Qt's own
// tabs say the current one is focused wherever the focus is); a hidden tab
// is invisible; the scroll buttons, never shown, are not listed. Installed
// as an accessibility factory for the tab bars of TPageControl.
QAccessibleInterface *PageTabsAccessible(const QString &className, QObject *object);
