// SPDX-License-Identifier: MIT
// The label: its access key moves the focus to its focus control, or
// nowhere; it widens to a caption that does not fit.

#include "ui/widgets/accesskeys.h"
#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Exercises TLabel from two sides: where the focus goes when Alt and the caption's marked
// character are pressed, and how the label's width follows its caption and font. The focus tests
// need an active window and first park the focus on a button, so that a move and a non-move end on
// different widgets. The width test works on a label that is never shown.
class tst_label : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void accessKeyFocusesItsTarget_data();
    void accessKeyFocusesItsTarget();
    void namedControlIsNoFocusTarget();
    void widensToItsText();
};

void tst_label::accessKeyFocusesItsTarget_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("focusMoves");

    QTest::newRow("with a focus control") << "&Hours" << true << 'H' << true;
    // The key is the character after the mark, wherever it stands in the word, so this caption
    // answers to Alt+N.
    QTest::newRow("mark inside the word") << "Mi&n." << true << 'N' << true;
    QTest::newRow("without a focus control: nowhere") << "&Use:" << false << 'U' << false;
    // Escaping turns the text into "N5&&1", which holds a literal ampersand and no mark. Alt+1
    // must therefore leave the focus alone even though a target is set.
    QTest::newRow("an escaped ampersand is no key")
        << EscapeAccessKeyMarks("N5&1") << true << '1' << false;
}

void tst_label::accessKeyFocusesItsTarget()
{
    QFETCH(QString, caption);
    QFETCH(bool, withTarget);
    QFETCH(char, key);
    QFETCH(bool, focusMoves);

    QWidget window;
    auto *label = new TLabel(&window);
    label->setGeometry(24, 14, 28, 13);
    auto *target = new QLineEdit(&window);
    target->setGeometry(24, 29, 25, 21);
    auto *elsewhere = new QPushButton(QStringLiteral("Make Password"), &window);
    elsewhere->setGeometry(17, 60, 105, 25);
    label->SetCaption(caption);
    if (withTarget)
        label->SetFocusControl(target);
    QVERIFY(showActive(&window));
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());

    // The key goes to the window, not to the label, so the label has to be found through its
    // shortcut.
    QTest::keyClick(&window, key, Qt::AltModifier);

    QTRY_COMPARE(QApplication::focusWidget(), focusMoves ? static_cast<QWidget *>(target)
                                                         : static_cast<QWidget *>(elsewhere));
    QCOMPARE(label->FocusControl(), withTarget ? target : nullptr);
}

void tst_label::namedControlIsNoFocusTarget()
{
    // GIVEN a label naming a list for accessibility tools, without a focus
    // control; WHEN its access key is pressed THEN the focus stays.
    QWidget window;
    auto *label = new TLabel(&window);
    label->setGeometry(8, 81, 22, 13);
    label->SetCaption(QStringLiteral("&Use:"));
    auto *named = new QLineEdit(&window);
    named->setGeometry(8, 96, 89, 21);
    auto *elsewhere = new QPushButton(QStringLiteral("Make Password"), &window);
    elsewhere->setGeometry(17, 130, 105, 25);
    label->SetNamedControl(named);
    QVERIFY(showActive(&window));
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());

    QTest::keyClick(&window, 'U', Qt::AltModifier);
    // The expected widget already has the focus, so a comparison made at once would pass before a
    // late move could show. The wait gives such a move time to happen.
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), elsewhere);
    QCOMPARE(label->FocusControl(), nullptr);
    // Qt's own label focuses its buddy on the access key, so a named control kept as the buddy
    // must not bring that behaviour with it.
    QCOMPARE(label->buddy(), named);   // what accessibility tools relate it to
}

void tst_label::widensToItsText()
{
    TLabel label;
    label.setGeometry(0, 0, 20, 13);
    label.SetCaption(QStringLiteral("Freed &Characters:"));
    const int needed = label.fontMetrics().horizontalAdvance(QStringLiteral("Freed Characters:"));
    // The caption is measured without its mark, and the width set above is the lower limit: a text
    // needing less than 20 px would leave the label at 20.
    QCOMPARE(label.width(), qMax(20, needed));
    QCOMPARE(label.height(), 13);

    // A larger font widens it again; a smaller one leaves it as wide.
    QFont larger = label.font();
    larger.setPixelSize(24);
    label.setFont(larger);
    const int widened = label.fontMetrics().horizontalAdvance(QStringLiteral("Freed Characters:"));
    // No qMax here: at 24 px the text needs more than the label's earlier width, so the new width
    // is exactly the text's.
    QCOMPARE(label.width(), widened);
    QFont smaller = label.font();
    smaller.setPixelSize(8);
    label.setFont(smaller);
    QCOMPARE(label.width(), widened);
}

QTEST_MAIN(tst_label)
#include "tst_label.moc"
