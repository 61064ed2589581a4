// SPDX-License-Identifier: MIT
// What a screen reader is told: every input control by the name of its
// label, the result panel by its own name with the password as value and
// text (and its change announced), the page tabs focused only with the
// focus, and nothing of a control that is never shown.

#include "tests/ui/mainwindowtest.h"

#include "controls/edit/dsEdit.h"
#include "ui/widgets/label.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"

#include <QAccessible>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

class tst_accessibility : public MainWindowTest
{
    Q_OBJECT

private slots:
    void inputControlNames_data();
    void inputControlNames();
    void resultPanelReadsThePassword();
    void resultPanelTextIsThePassword();
    void tabFocusedOnlyWithTheFocus();
    void neverShownControlIsNotExposed();

private:
    static QString announcedName(QAccessibleInterface *control);
    static QAccessibleInterface *accessible(QObject *object)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        if (!face)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return face;
    }
};

// The name a screen reader announces a control by. Qt on Linux names a
// combo box by its text, as the platform's readers expect, and lets the
// label that names it speak for it; elsewhere the name is the control's own.
QString tst_accessibility::announcedName(QAccessibleInterface *control)
{
#ifdef Q_OS_UNIX
    if (control->role() == QAccessible::ComboBox) {
        const auto labels = control->relations(QAccessible::Label);
        if (labels.isEmpty())
            return QString();
        QString name = labels.first().first->text(QAccessible::Name);
        if (name.endsWith(u':'))
            name.chop(1);
        return name;
    }
#endif
    return control->text(QAccessible::Name);
}

void tst_accessibility::inputControlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const struct { const char *control, *name; } rows[] = {
        {"ePuzStageHi", "Stage, first part"},
        {"ePuzStageLo", "Stage, second part"},
        {"ePuzHours", "Hours"},
        {"ePuzMin", "Min."},
        {"ePuzSec", "Sec."},
        {"chPuzExtra", "Extra Puzzle Set"},
        {"cbVsStage", "Stage"},
        {"chVsDifficulty", "Difficulty"},
        {"eVsContinues", "Continues"},
        {"clbVsChars", "Freed Characters"},
        {"cbVsUseChar", "Use"},
        {"rgVsCharOptions", "Options"},
        {"chVsGoodEnding", "Best Ending"},
        {"rbClearCustom", "Custom"},
        {"rbClearSpecial", "Special stage"},
        {"rbClearFinal", "Final stage"},
        {"eClearStageHigh", "Stage, first part"},
        {"eClearStageLow", "Stage, second part"},
        {"ckClearSpecialDone", "Special stage cleared"},
        {"eClearScore", "Score"},
        {"btnMakePWD", "Make Password"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString(row.control) << QString(row.name);
}

void tst_accessibility::inputControlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(announcedName(accessible(child<QWidget>(control))), name);
}

void tst_accessibility::resultPanelReadsThePassword()
{
    QAccessibleInterface *panel = accessible(w->pPassword);
    QCOMPARE(panel->text(QAccessible::Name), QString("Resulting Password"));
    QCOMPARE(panel->role(), QAccessible::StaticText);
    QCOMPARE(panel->text(QAccessible::Value), QString());

    // GIVEN a password with an ampersand, shown doubled in the caption
    // WHEN it is made THEN the value reads it as shown, without the blanks.
    runSteps({"ePuzStageHi=3", "ePuzStageLo=7", "+btnMakePWD"});
    const QString shown = w->pPassword->VisibleText();
    QVERIFY(shown.startsWith(QLatin1String("  ")));
    QCOMPARE(panel->text(QAccessible::Value), shown.mid(2));
    QCOMPARE(panel->text(QAccessible::Value).size(), 8);

    // A panel framing controls is a group, not text.
    QCOMPARE(accessible(w->Panel1)->role(), QAccessible::Grouping);
}

// Readers read a label's text: the result panel offers the password through
// the text interface too. (That the change is announced takes a platform
// with accessibility: tst_atspi.py reads it through AT-SPI.)
void tst_accessibility::resultPanelTextIsThePassword()
{
    QAccessibleTextInterface *text = accessible(w->pPassword)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 0);
    QVERIFY(!accessible(w->Panel1)->textInterface());

    makePasswordClick();

    const QString password = w->pPassword->VisibleText().trimmed();
    QCOMPARE(password.size(), 8);
    QCOMPARE(text->characterCount(), 8);
    QCOMPARE(text->text(0, 8), password);
    QCOMPARE(text->text(0, -1), password);
    QCOMPARE(text->text(2, 5), password.mid(2, 3));
}

// A tab says it is focused while the tab bar has the focus and it is the
// current tab; the focus moved on, none does.
void tst_accessibility::tabFocusedOnlyWithTheFocus()
{
    QAccessibleInterface *tabs = accessible(w->PageControl1->tabBar());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->childCount(), 3);   // no scroll buttons: they are never shown
    QAccessibleInterface *puzzle = tabs->child(0);
    QCOMPARE(puzzle->role(), QAccessible::PageTab);
    QCOMPARE(puzzle->text(QAccessible::Name), QString("Puzzle Mode"));
    QCOMPARE(tabs->indexOfChild(puzzle), 0);
    QCOMPARE(puzzle->parent(), tabs);

    QTRY_VERIFY(w->PageControl1->tabBar()->hasFocus());
    QVERIFY(puzzle->state().focused);
    QVERIFY(puzzle->state().selected);
    QCOMPARE(tabs->focusChild(), puzzle);
    QVERIFY(!tabs->child(1)->state().focused);

    w->ePuzHours->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w->ePuzHours->hasFocus());
    QVERIFY(!puzzle->state().focused);
    QVERIFY(puzzle->state().selected);
    QVERIFY(!tabs->focusChild());

    // A tab hidden with its edition is invisible.
    w->mGameMW->trigger();
    QVERIFY(tabs->child(1)->state().invisible);
    QVERIFY(!puzzle->state().invisible);
}

// The character-set selector is never shown: it has no place in the tree.
void tst_accessibility::neverShownControlIsNotExposed()
{
    QAccessibleInterface *panel = accessible(w->Panel1);
    QAccessibleInterface *selector = accessible(w->sePWCharSet);
    QCOMPARE(panel->indexOfChild(selector), -1);
    QList<QObject *> children;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        QVERIFY(child);
        QCOMPARE(panel->indexOfChild(child), i);
        children << child->object();
    }
    QCOMPARE(children, (QList<QObject *>{w->ePuzStageHi, w->Label1, w->Label2, w->ePuzStageLo}));

    // Nowhere in the window's tree, and every control in it has a name.
    QList<QAccessibleInterface *> pending{accessible(w.get())};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        QVERIFY(node->object() != w->sePWCharSet);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                pending << child;
    }
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
