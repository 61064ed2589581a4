// SPDX-License-Identifier: MIT
// The radio button's click: raised once the button is selected, by the user
// or in code, when the buttons beside it are already unselected.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/radiobutton.h"

#include <QtTest>

// Puts two radio buttons in one window, the first selected, then selects the second by mouse or in
// code. A slot on the second button's OnClick records the state of the first at that very moment,
// which a check made afterwards could not show.
class tst_radiobutton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void clickSeesTheOthersUnselected_data();
    void clickSeesTheOthersUnselected();
};

void tst_radiobutton::clickSeesTheOthersUnselected_data()
{
    QTest::addColumn<bool>("byUser");

    QTest::newRow("mouse click") << true;
    QTest::newRow("selected in code") << false;
}

void tst_radiobutton::clickSeesTheOthersUnselected()
{
    QFETCH(bool, byUser);

    QWidget window;
    auto *custom = new TRadioButton(&window);
    custom->setGeometry(16, 22, 113, 17);
    custom->setText(QStringLiteral("&Custom:"));
    auto *finalStage = new TRadioButton(&window);
    finalStage->setGeometry(16, 78, 113, 17);
    finalStage->setText(QStringLiteral("&Final stage"));
    // Selected before the spy exists, so this selection is not among the clicks counted for it.
    custom->setChecked(true);
    QVERIFY(showActive(&window));

    QSignalSpy customClicks(custom, &TRadioButton::OnClick);
    int clicks = 0;
    // Starts as true, so the test passes only if the slot ran and saw the other button unselected.
    bool otherSelected = true;
    connect(finalStage, &TRadioButton::OnClick, finalStage, [&] {
        ++clicks;
        otherSelected = custom->Checked();
    });

    if (byUser)
        QTest::mouseClick(finalStage, Qt::LeftButton, {}, QPoint(8, finalStage->height() / 2));
    else
        finalStage->setChecked(true);

    QCOMPARE(clicks, 1);
    QVERIFY(finalStage->Checked());
    QVERIFY(!otherSelected);
    QCOMPARE(customClicks.count(), 0);   // unselected: no click
}

QTEST_MAIN(tst_radiobutton)
#include "tst_radiobutton.moc"
