// SPDX-License-Identifier: MIT
// The check box's events: a click for every change of the check, whoever
// makes it, and a key press for each character typed on it.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/checkbox.h"

#include <QtTest>

// Puts a TCheckBox into an active window, changes it by code, mouse and keyboard, and compares the
// signals it emits with the expected ones. One test counts OnClick; the other records OnKeyPress
// and OnClick in a shared list, because their order matters there.
class tst_checkbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void clickFollowsEveryChange();
    void keyPressComesBeforeTheToggle_data();
    void keyPressComesBeforeTheToggle();
};

void tst_checkbox::clickFollowsEveryChange()
{
    QWidget window;
    auto *box = new TCheckBox(&window);
    box->setGeometry(16, 104, 137, 17);
    box->setText(QStringLiteral("Special stage cleared"));
    QVERIFY(showActive(&window));
    QSignalSpy clicks(box, &TCheckBox::OnClick);

    box->SetChecked(true);                 // in code, to another state
    QCOMPARE(clicks.count(), 1);
    // The signal follows a change of state, not the call: the box is already checked, so the count
    // stays at 1.
    box->SetChecked(true);                 // in code, the state it has
    QCOMPARE(clicks.count(), 1);
    // The box is checked at this point, so the click unchecks it and brings the count to 2.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));   // by the user
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!box->isChecked());
}

void tst_checkbox::keyPressComesBeforeTheToggle_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("events");

    // The first entry ends in two spaces: one from the "key " prefix and one that is the typed
    // character.
    QTest::newRow("Space: the character, then the toggle") << int(Qt::Key_Space)
                                                           << QStringList{"key  ", "click"};
    QTest::newRow("a letter: the character only") << int(Qt::Key_A) << QStringList{"key a"};
    QTest::newRow("Tab moves on without a character") << int(Qt::Key_Tab) << QStringList{};
}

void tst_checkbox::keyPressComesBeforeTheToggle()
{
    QFETCH(int, key);
    QFETCH(QStringList, events);

    QWidget window;
    auto *box = new TCheckBox(&window);
    box->setText(QStringLiteral("&Extra Puzzle Set"));
    QVERIFY(showActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QStringList seen;
    // Both handlers append to the same list, which keeps the order across the two signals;
    // separate spies would give counts alone.
    connect(box, &TCheckBox::OnKeyPress, box, [&](QChar &typed) { seen << "key " + QString(typed); });
    connect(box, &TCheckBox::OnClick, box, [&] { seen << QStringLiteral("click"); });

    QTest::keyClick(box, Qt::Key(key));

    QCOMPARE(seen, events);
}

QTEST_MAIN(tst_checkbox)
#include "tst_checkbox.moc"
