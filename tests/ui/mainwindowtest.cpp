// SPDX-License-Identifier: MIT
#include "tests/ui/mainwindowtest.h"

#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "engine/svpuzzle.h"
#include "ui/widgets/label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Drives the main window with mouse and key events for the suites derived from this class, and
// checks the layout of its captioned controls. QtTest runs initTestCase once, then init and
// cleanup around each test, so the helpers can count on a live, active window. A failed check
// inside a helper returns from that helper alone, which is why runSteps asks for the test's state
// after each step.
void MainWindowTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setStyle(QStringLiteral("Fusion"));
    svpuzzle::BuildCharTables();
}

void MainWindowTest::init()
{
    w = std::make_unique<TfmMain>();
    w->show();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// The edition is a global that outlives the window, so it is set back here; otherwise a test that
// switches it would change the next one's start.
void MainWindowTest::cleanup()
{
    w.reset();
    svpuzzle::GameEdition = svpuzzle::Skelvane;
}

void MainWindowTest::showPage(int index)
{
    QTabBar *bar = child<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(bar->currentIndex(), index);
}

void MainWindowTest::openPage(int index)
{
    if (child<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex() != index)
        showPage(index);
}

void MainWindowTest::clickButton(const QString &name)
{
    auto *button = child<QAbstractButton>(name);
    QVERIFY2(button->isEnabled(), qPrintable(name));
    // Clicks near the left edge, where a check box has its indicator. The centre, the default, can
    // lie beyond a short caption, where a click has no effect.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void MainWindowTest::clickRadioItem(const QString &group, int item)
{
    const auto buttons = child<QGroupBox>(group)->findChildren<QRadioButton *>();
    QVERIFY(item < buttons.size());
    QTest::mouseClick(buttons.at(item), Qt::LeftButton);
}

void MainWindowTest::selectInCombo(const QString &name, int index)
{
    auto *combo = child<TdsComboBox>(name);
    QVERIFY(index >= 0 && index < combo->count());
    combo->setFocus(Qt::TabFocusReason);
    // Focus can arrive late through the event loop, so this waits before sending keys.
    QTRY_VERIFY(combo->hasFocus());
    // One arrow key per row: from row 1 to row 4 takes three Downs. The step limit ends the loop
    // if the keys don't move the selection, and the comparison below then reports it.
    for (int step = 0; step < combo->count() && combo->ItemIndex() != index; ++step)
        QTest::keyClick(combo, combo->ItemIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(combo->ItemIndex(), index);
}

void MainWindowTest::toggleChecked(const QString &list, int item)
{
    auto *rows = child<QListWidget>(list);
    rows->setFocus();
    // Space acts on the current row, so the row must be set first.
    rows->setCurrentRow(item);
    QTest::keyClick(rows, Qt::Key_Space);
}

void MainWindowTest::typeInto(const QString &name, const QString &text)
{
    // Entering a field selects its whole text, so typing replaces it.
    auto *edit = child<TdsEdit>(name);
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, text);
}

void MainWindowTest::typeAndLeave(const QString &name, const QString &text)
{
    typeInto(name, text);
    QTest::keyClick(child<TdsEdit>(name), Qt::Key_Tab);
}

void MainWindowTest::runSteps(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u'+')) {
            clickButton(step.mid(1));
        } else {
            // Splits at the first equals sign, so "ePuzStageHi=3" gives the field and "3", and a
            // later equals sign stays in the value. The prefix "cb" picks the combo box route.
            const QString name = step.section(u'=', 0, 0);
            const QString value = step.section(u'=', 1);
            if (name.startsWith(QLatin1String("cb")))
                selectInCombo(name, value.toInt());
            else
                typeAndLeave(name, value);
        }
        if (QTest::currentTestFailed())
            return;
    }
}

QStringList CaptionedControlsOutOfPlace(const TfmMain &window)
{
    QStringList faults;
    for (QWidget *control : window.centralWidget()->findChildren<QWidget *>()) {
        if (!(qobject_cast<TLabel *>(control) || qobject_cast<QGroupBox *>(control)
              || ((control->inherits("QCheckBox") || control->inherits("QRadioButton"))
                  && !qobject_cast<QGroupBox *>(control->parentWidget()))))
            continue;
        // Geometry is in the parent's coordinates, so it compares directly with the parent's
        // contents and with the siblings.
        QWidget *parent = control->parentWidget();
        if (!parent->contentsRect().contains(control->geometry()))
            faults << control->objectName() + QStringLiteral(" leaves its parent");
        for (QObject *object : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(object);
            // Visibility is asked relative to the parent, so controls on a page that isn't the
            // current one are still compared.
            if (!sibling || sibling == control || !sibling->isVisibleTo(parent))
                continue;
            const QStringList pair{control->objectName(), sibling->objectName()};
            // Tested without regard to order, since either of the two may be the control at hand.
            if ((pair.contains("rbClearSpecial") && pair.contains("rbClearFinal"))
                || (pair.contains("rbClearCustom") && pair.contains("panClearCustom")))
                continue;
            // Neighbours that merely touch pass. Two captioned siblings that overlap are listed
            // twice, once from each side.
            if (control->geometry().intersects(sibling->geometry()))
                faults << pair.join(QStringLiteral(" runs into "));
        }
    }
    return faults;
}
