// SPDX-License-Identifier: MIT
// Access-key marks in captions: what a caption shows, and the caption that
// shows a text exactly (the result panel's password).

#include "ui/widgets/accesskeys.h"

#include <QtTest>

// Checks two string functions against each other in data-driven tests: StripAccessKeyMarks gives
// the text a caption shows, EscapeAccessKeyMarks the caption that shows a text unchanged.
// QTEST_APPLESS_MAIN creates no application object, so a test added here cannot use widgets or
// fonts.
class tst_accesskeys : public QObject
{
    Q_OBJECT

private slots:
    void stripShowsTheCaptionsText_data();
    void stripShowsTheCaptionsText();
    void escapedTextShowsAsItIs_data();
    void escapedTextShowsAsItIs();
};

void tst_accesskeys::stripShowsTheCaptionsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("no mark") << "Stage:" << "Stage:";
    QTest::newRow("mark first") << "&Stage:" << "Stage:";
    QTest::newRow("mark inside a word") << "Freed &Characters:" << "Freed Characters:";
    QTest::newRow("doubled: one ampersand") << "N5&&1" << "N5&1";
    // Pairs are read from the left: the first two ampersands make one shown "&", and the third is
    // the mark of "x".
    QTest::newRow("doubled, then a mark") << "&&&x" << "&x";
    QTest::newRow("mark at the end") << "ab&" << "ab";
    QTest::newRow("empty") << "" << "";
}

void tst_accesskeys::stripShowsTheCaptionsText()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    QCOMPARE(StripAccessKeyMarks(caption), shown);
}

void tst_accesskeys::escapedTextShowsAsItIs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    QTest::newRow("password with an ampersand") << "  N5&1N9C!" << "  N5&&1N9C!";
    QTest::newRow("ampersand at the end") << "  FP7J29C&" << "  FP7J29C&&";
    QTest::newRow("two in a row") << "&&" << "&&&&";
    QTest::newRow("none") << "  FP5D29C!" << "  FP5D29C!";
    QTest::newRow("empty") << "" << "";
}

void tst_accesskeys::escapedTextShowsAsItIs()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);

    QCOMPARE(EscapeAccessKeyMarks(text), caption);
    // The round trip holds in this direction: "&&" becomes "&&&&" and strips back to "&&". A
    // caption with a mark does not survive the reverse, since "&Stage:" strips to "Stage:".
    QCOMPARE(StripAccessKeyMarks(EscapeAccessKeyMarks(text)), text);
}

QTEST_APPLESS_MAIN(tst_accesskeys)
#include "tst_accesskeys.moc"
