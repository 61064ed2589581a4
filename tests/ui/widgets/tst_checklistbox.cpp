// SPDX-License-Identifier: MIT
// The check list box's events: a click when the user picks an item, a
// click-check when the user toggles one, neither for checks set in code.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/checklistbox.h"

#include <QtTest>

class tst_checklistbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void init();
    void cleanup() { m_window.reset(); }

    void checkListBoxEvents();
    void checksInCodeRaiseNothing();

private:
    std::unique_ptr<QWidget> m_window;
    TCheckListBox *m_list = nullptr;
};

void tst_checklistbox::init()
{
    m_window = std::make_unique<QWidget>();
    m_list = new TCheckListBox(m_window.get());
    m_list->setGeometry(8, 22, 89, 57);
    m_list->SetItemHeight(13);
    m_list->SetItems({QStringLiteral("Quellan"), QStringLiteral("Brannock"),
                      QStringLiteral("Fenwick"), QStringLiteral("Dornel"), QStringLiteral("Pibbet"),
                      QStringLiteral("Grusk"), QStringLiteral("Vashtor"), QStringLiteral("Ombrel")});
    QVERIFY(showActive(m_window.get()));
}

void tst_checklistbox::checkListBoxEvents()
{
    TCheckListBox *list = m_list;
    QSignalSpy clicks(list, &TCheckListBox::OnClick);
    QSignalSpy checks(list, &TCheckListBox::OnClickCheck);

    list->SetChecked(2, true);             // in code: no event
    QVERIFY(list->Checked(2));
    QCOMPARE(clicks.count() + checks.count(), 0);

    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
    QCOMPARE(clicks.count(), 1);           // a click on the name: no toggle
    QCOMPARE(checks.count(), 0);
    QCOMPARE(list->currentRow(), 1);

    QTest::keyClick(list, Qt::Key_Space);  // toggles the current item
    QVERIFY(list->Checked(1));
    QCOMPARE(checks.count(), 1);
    QTest::keyClick(list, Qt::Key_Down);   // moves the selection
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(checks.count(), 1);
}

void tst_checklistbox::checksInCodeRaiseNothing()
{
    QSignalSpy clicks(m_list, &TCheckListBox::OnClick);
    QSignalSpy checks(m_list, &TCheckListBox::OnClickCheck);

    for (int i = 0; i < m_list->count(); ++i)
        m_list->SetChecked(i, true);
    m_list->SetChecked(3, false);
    m_list->SetChecked(8, true);           // no such item: ignored
    QCOMPARE(m_list->Checked(3), false);
    QCOMPARE(m_list->Checked(7), true);
    QCOMPARE(m_list->Checked(8), false);

    // New items start unchecked.
    m_list->SetItems({QStringLiteral("Quellan"), QStringLiteral("Brannock")});
    QCOMPARE(m_list->Checked(0), false);
    QCOMPARE(clicks.count() + checks.count(), 0);

    // A user's toggle after a check set in code is still told apart.
    m_list->setFocus();
    m_list->setCurrentRow(0);
    m_list->SetChecked(0, true);
    QTest::keyClick(m_list, Qt::Key_Space);
    QVERIFY(!m_list->Checked(0));
    QCOMPARE(checks.count(), 1);
}

QTEST_MAIN(tst_checklistbox)
#include "tst_checklistbox.moc"
