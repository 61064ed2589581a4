// SPDX-License-Identifier: MIT
// The message boxes: the warning's answers, the error box's line breaks.

#include "tests/ui/widgets/activewindow.h"
#include "tests/ui/answermodal.h"
#include "ui/widgets/messagebox.h"

#include <QtTest>

// Each test opens a real modal box through answerModal: the first lambda makes the call that shows
// the box, the second receives the box, copies what it shows into locals and answers it so that
// the call can return. The comparisons come after that, on the copies. The warning runs once per
// data row, while the information and error boxes are each closed with Return.
class tst_messagebox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void warningAnswers_data();
    void warningAnswers();
    void informationBoxBelongsToNoWindow();
    void errorBoxBreaksLinesAtCarriageReturns();
};

void tst_messagebox::warningAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QMessageBox::StandardButton>("result");

    QTest::newRow("Enter answers Yes") << Answer::EnterForYes << QMessageBox::Yes;
    QTest::newRow("Yes clicked") << Answer::ClickYes << QMessageBox::Yes;
    QTest::newRow("Escape answers No") << Answer::EscapeForNo << QMessageBox::No;
    QTest::newRow("No clicked") << Answer::ClickNo << QMessageBox::No;
    // Closing the box has a result of its own, so a caller can tell it from a clicked No.
    QTest::newRow("closed: neither") << Answer::CloseBox << QMessageBox::NoButton;
}

void tst_messagebox::warningAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(QMessageBox::StandardButton, result);

    QWidget window;
    QVERIFY(showActive(&window));
    // Cancel is the result of no row, so a value that was never assigned fails the comparison
    // below.
    QMessageBox::StandardButton returned = QMessageBox::Cancel;
    QWidget *parent = nullptr;
    QString text;
    const bool asked = answerModal(
        [&] { returned = AskWarningYesNo(&window, QStringLiteral("Warning"), "one\rtwo"); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            parent = box->parentWidget();
            text = box->text();
            answerYesNo(box, answer);
        });

    QVERIFY(asked);
    QCOMPARE(returned, result);
    QCOMPARE(parent, &window);
    QCOMPARE(text, QString("one\ntwo"));
}

void tst_messagebox::informationBoxBelongsToNoWindow()
{
    QWidget window;
    QVERIFY(showActive(&window));
    // Starts as the window, so the nullptr expected below can only have come from the box.
    QWidget *parent = &window;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    const bool shown = answerModal(
        [] { ShowInformationBox(QStringLiteral("About this program."), "a\r\nb"); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            parent = box->parentWidget();
            icon = box->icon();
            buttons = int(box->buttons().size());
            QTest::keyClick(box, Qt::Key_Return);
        });
    QVERIFY(shown);
    QCOMPARE(parent, nullptr);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
}

void tst_messagebox::errorBoxBreaksLinesAtCarriageReturns()
{
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString title;
    const bool shown = answerModal(
        [] { ShowErrorBox(QStringLiteral("first: \"boom\"\r\rLooks like a bug.")); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // On failure this returns from the lambda only; the test function goes on after
            // answerModal.
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            title = box->windowTitle();
            buttons = int(box->buttons().size());
            QTest::keyClick(box, Qt::Key_Return);
        });
    QVERIFY(shown);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(title, QString("Error"));
    QCOMPARE(buttons, 1);
    QCOMPARE(text, QString("first: \"boom\"\n\nLooks like a bug."));
    // Only a lone carriage return becomes a line feed: the pair after "a" stays as it is, the
    // single one after "b" is replaced.
    QCOMPARE(BoxText("a\r\nb\rc"), QString("a\r\nb\nc"));
}

QTEST_MAIN(tst_messagebox)
#include "tst_messagebox.moc"
