/*
 * Runs a class without test slots through Qt Test's main.
 */
#include <QtTest>

class tst_dscombo : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_dscombo)
#include "tst_dscombo.moc"
