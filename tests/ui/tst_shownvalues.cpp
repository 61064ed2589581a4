// SPDX-License-Identifier: MIT
// A field's number as Make Password reads it is the number the field shows:
// a typed fraction that the display rounds makes the password of the rounded
// number, the same password as typing that number.

#include "tests/ui/mainwindowtest.h"

#include "controls/edit/dsEdit.h"
#include "ui/widgets/panel.h"

#include <QtTest>

class tst_shownvalues : public MainWindowTest
{
    Q_OBJECT

private slots:
    void passwordIsThatOfTheShownNumber_data();
    void passwordIsThatOfTheShownNumber();

private:
    // Types `typed` into the field, leaves it and makes the password; returns
    // the password and the text the field showed.
    QString makeWith(int page, const QString &field, const QString &typed, QString *shown);
};

QString tst_shownvalues::makeWith(int page, const QString &field, const QString &typed,
                                  QString *shown)
{
    openPage(page);
    typeAndLeave(field, typed);
    *shown = child<TdsEdit>(field)->text();
    makePasswordClick();
    return w->pPassword->Caption();
}

void tst_shownvalues::passwordIsThatOfTheShownNumber_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Only the score and the continues have room for a fraction (the other
    // fields take one or two characters).
    QTest::newRow("score rounded up") << 2 << "eClearScore" << "123.7" << "124";
    QTest::newRow("score rounded down") << 2 << "eClearScore" << "123.2" << "123";
    QTest::newRow("score, half away from zero") << 2 << "eClearScore" << "99.5" << "100";
    QTest::newRow("score, small") << 2 << "eClearScore" << "0.5" << "1";
    QTest::newRow("continues rounded up") << 1 << "eVsContinues" << "1.5" << "2";
    QTest::newRow("continues rounded down") << 1 << "eVsContinues" << "7.4" << "7";
}

void tst_shownvalues::passwordIsThatOfTheShownNumber()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // GIVEN a fraction typed into the field and left
    QString shownAfterFraction;
    const QString withFraction = makeWith(page, field, typed, &shownAfterFraction);
    QCOMPARE(shownAfterFraction, shown);
    QVERIFY(!withFraction.trimmed().isEmpty());

    // THEN its password is the one of the number shown, typed as it shows
    QString shownAfterWhole;
    const QString withWhole = makeWith(page, field, shown, &shownAfterWhole);
    QCOMPARE(shownAfterWhole, shown);
    QCOMPARE(withFraction, withWhole);

    // ... and not the one of the number cut toward zero
    QString shownCut;
    const QString cut = makeWith(page, field, typed.section(u'.', 0, 0), &shownCut);
    if (shownCut != shown)
        QVERIFY2(cut != withFraction, qPrintable(cut));
}

QTEST_MAIN(tst_shownvalues)
#include "tst_shownvalues.moc"
