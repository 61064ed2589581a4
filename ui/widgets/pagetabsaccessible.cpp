// SPDX-License-Identifier: MIT
#include "ui/widgets/pagetabsaccessible_p.h"

#include "ui/widgets/accesskeys.h"
#include "ui/widgets/pagecontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace {

// One tab of the bar. It has no object of its own: the bar is its parent.
class TPageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TPageTabAccessible(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    // The index is a position, not a particular tab. With three tabs, the interface for index 2
    // turns invalid when one is removed (2 < 2 fails) and valid again when another is added.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Parent() ? Parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return Parent(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    // Only the name is answered. An accessible name set on the tab wins over its caption, which is
    // read without its access key marks.
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return QString();
        const QString name = m_bar->accessibleTabName(m_index);
        return name.isEmpty() ? StripAccessKeyMarks(m_bar->tabText(m_index)) : name;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid() || !m_bar->isTabVisible(m_index))
            return QRect();
        const QRect tab = m_bar->tabRect(m_index);
        // tabRect is in the bar's coordinates, while accessibility tools expect screen
        // coordinates; only the corner needs mapping.
        return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Returns before the reads below, which would go through a null pointer once the bar is
        // destroyed.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_index == m_bar->currentIndex();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_bar->hasFocus();
        state.disabled = !m_bar->isEnabled() || !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        state.offscreen = state.invisible;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Other action names, a tab that is gone and a hidden tab are ignored.
        if (action == pressAction() && isValid() && m_bar->isTabVisible(m_index))
            m_bar->setCurrentIndex(m_index);   // as a click on it, raising the page change
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Looked up on each call rather than stored, since the bar's interface can be deleted while a
    // tab's is still held.
    QAccessibleInterface *Parent() const
    {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }

    // Turns null by itself when the bar is destroyed, which isValid and Parent rely on.
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The bar's interface, which makes the tabs' interfaces on demand and keeps their ids. Child
// indexes are the bar's own tab indexes, hidden tabs included, so that they pass unchanged between
// the two.
class TPageTabsAccessible : public QAccessibleWidget
{
public:
    explicit TPageTabsAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }

    // The tabs' interfaces have no object whose destruction would remove them from Qt's registry,
    // so they are deleted here by id.
    ~TPageTabsAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // An id of 0 stands for no interface, so value() giving 0 for a missing index means that
        // the tab has not been asked for yet.
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TPageTabAccessible(Bar(), index);
        // Registering hands the interface to Qt's registry; the hash holds just the id. Later
        // calls for this index return the same interface.
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    // Compares by pointer among the interfaces made so far; anything that did not come from
    // child() gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        // With no current tab the index is -1, for which child() returns null.
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates, and tabAt gives -1 where no tab lies.
        const QPoint at = Bar()->mapFromGlobal(QPoint(x, y));
        const int index = Bar()->tabAt(at);
        return index >= 0 ? child(index) : nullptr;
    }

    // The bar reads as its current tab, as Qt's own does.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Bar()->currentIndex() >= 0)
            if (QAccessibleInterface *current = child(Bar()->currentIndex()))
                return current->text(kind);
        return QAccessibleWidget::text(kind);
    }

private:
    QTabBar *Bar() const { return static_cast<QTabBar *>(widget()); }

    // Tab index to registered id; mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

} // namespace

QAccessibleInterface *PageTabsAccessible(const QString &className, QObject *object)
{
    // The page control's bar class has no Q_OBJECT, so it arrives under the name QTabBar like any
    // other tab bar, and its parent tells it apart. Null leaves the object to the other factories.
    if (className != QLatin1String("QTabBar") || !object || !object->isWidgetType()
        || !qobject_cast<TPageControl *>(object->parent()))
        return nullptr;
    return new TPageTabsAccessible(static_cast<QTabBar *>(object));
}
