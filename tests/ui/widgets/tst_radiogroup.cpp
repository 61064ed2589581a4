// SPDX-License-Identifier: MIT
// The radio group: one button per item inside its frame, and a click only
// when the user selects another item.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/radiogroup.h"

#include <QRadioButton>
#include <QtTest>

// Each test starts from a shown group of four items with the first selected, built by init() and
// destroyed by cleanup(). The tests change the selection through SetItemIndex(), the mouse or the
// arrow keys, then compare ItemIndex(), the buttons' checked states and the number of OnClick
// signals.
class tst_radiogroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void init();
    void cleanup() { m_window.reset(); }

    void clicksOnUserSelectionOnly();
    void selectionInCodeRaisesNoClick_data();
    void selectionInCodeRaisesNoClick();

private:
    std::unique_ptr<QWidget> m_window;
    TRadioGroup *m_group = nullptr;
};

void tst_radiogroup::init()
{
    m_window = std::make_unique<QWidget>();
    m_group = new TRadioGroup(m_window.get());
    m_group->setGeometry(104, 8, 93, 81);
    m_group->SetCaption(QStringLiteral("&Options:"));
    m_group->SetColumns(1);
    m_group->SetItems({QStringLiteral("Stage Sync"), QStringLiteral("Custom"),
                       QStringLiteral("All Freed"), QStringLiteral("None Freed")});
    m_group->SetItemIndex(0);
    QVERIFY(showActive(m_window.get()));
}

void tst_radiogroup::clicksOnUserSelectionOnly()
{
    TRadioGroup *group = m_group;
    QSignalSpy clicks(group, &TRadioGroup::OnClick);
    const QList<QRadioButton *> buttons = group->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 4);
    for (int i = 0; i < buttons.size(); ++i) {
        // The child buttons must come in item order, since the clicks below pick them by index
        // from this list.
        QCOMPARE(buttons.at(i), group->Button(i));
        QCOMPARE(buttons.at(i)->text(), group->Items().at(i));
        QVERIFY(group->contentsRect().contains(buttons.at(i)->geometry()));
    }

    group->SetItemIndex(1);                // in code: no click
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(group->property("ItemIndex").toInt(), 1);
    QCOMPARE(clicks.count(), 0);
    // Back to item 0, so that the click on item 2 is a real change of selection.
    group->SetItemIndex(0);

    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(group->ItemIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);   // the item already selected
    QCOMPARE(clicks.count(), 1);
    // Down moves the selection from item 2 to item 3, the second change by the user.
    QTest::keyClick(buttons.at(2), Qt::Key_Down);       // the arrow keys select too
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(clicks.count(), 2);
}

void tst_radiogroup::selectionInCodeRaisesNoClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");

    QTest::newRow("another item") << 3 << 3;
    QTest::newRow("the item selected") << 0 << 0;
    QTest::newRow("-1: none") << -1 << -1;
    // Four items have the indexes 0 to 3, so 4 is the first one out of range and clears the
    // selection instead of being ignored.
    QTest::newRow("past the last: none") << 4 << -1;
}

void tst_radiogroup::selectionInCodeRaisesNoClick()
{
    QFETCH(int, index);
    QFETCH(int, selected);

    QSignalSpy clicks(m_group, &TRadioGroup::OnClick);
    m_group->SetItemIndex(index);
    QCOMPARE(m_group->ItemIndex(), selected);
    // When selected is -1 no index matches, so every button must be unchecked.
    for (int i = 0; i < m_group->Items().size(); ++i)
        QCOMPARE(m_group->Button(i)->isChecked(), i == selected);

    // New items replace the buttons and leave none selected, silently too.
    m_group->SetItems({QStringLiteral("Easy"), QStringLiteral("Normal")});
    // Counts the group's children, so the four old buttons must be gone from it as soon as
    // SetItems() returns.
    QCOMPARE(m_group->findChildren<QRadioButton *>().size(), 2);
    // Qt does not show a child added to a parent that is already visible, so the new buttons need
    // showing explicitly.
    QVERIFY(m_group->Button(1)->isVisible());
    QCOMPARE(m_group->ItemIndex(), -1);
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(tst_radiogroup)
#include "tst_radiogroup.moc"
