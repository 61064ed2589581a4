// SPDX-License-Identifier: MIT
// The panel: the text its caption shows, the signal its changes raise, and a
// disabled panel's controls out of reach of keyboard and mouse.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/panel.h"

#include <QLineEdit>
#include <QtTest>

class tst_panel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void visibleTextHasNoMarks_data();
    void visibleTextHasNoMarks();
    void captionChangesAreSignalled();
    void disabledPanelMakesChildrenUnreachable();
};

void tst_panel::visibleTextHasNoMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a password with an ampersand") << "  N5&&1N9C!" << "  N5&1N9C!";
    QTest::newRow("an access key") << "&Custom" << "Custom";
    QTest::newRow("empty") << "" << "";
}

void tst_panel::visibleTextHasNoMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    TPanel panel;
    panel.SetCaption(caption);
    QCOMPARE(panel.Caption(), caption);
    QCOMPARE(panel.VisibleText(), shown);
    QCOMPARE(panel.property("VisibleText").toString(), shown);
}

void tst_panel::captionChangesAreSignalled()
{
    TPanel panel;
    QSignalSpy changes(&panel, &TPanel::CaptionChanged);
    panel.SetCaption(QStringLiteral("  ABC"));
    panel.SetCaption(QStringLiteral("  ABC"));   // the caption it has: no change
    panel.setProperty("Caption", QString());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toString(), QString("  ABC"));
    QCOMPARE(changes.at(1).at(0).toString(), QString());
}

void tst_panel::disabledPanelMakesChildrenUnreachable()
{
    // GIVEN a field before, a panel holding a field, and a field after it
    QWidget window;
    auto *before = new QLineEdit(&window);
    before->setGeometry(10, 10, 40, 21);
    auto *panel = new TPanel(&window);
    panel->setGeometry(10, 40, 129, 25);
    auto *inside = new QLineEdit(panel);
    inside->setGeometry(8, 2, 25, 21);
    auto *after = new QLineEdit(&window);
    after->setGeometry(10, 80, 40, 21);
    QVERIFY(showActive(&window));
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);

    // WHEN the panel is disabled
    panel->setEnabled(false);

    // THEN Tab passes the field inside, and a click on it gives it no focus
    QVERIFY(!inside->isEnabled());
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::mouseClick(inside, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), after);

    // and once enabled again it is reachable as before
    panel->setEnabled(true);
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inside);
}

QTEST_MAIN(tst_panel)
#include "tst_panel.moc"
