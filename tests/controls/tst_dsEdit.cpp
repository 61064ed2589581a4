/*
 * Builds a Qt Test executable around a class without test slots.
 */
#include <QtTest>

class tst_dsEdit : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_dsEdit)
#include "tst_dsEdit.moc"
