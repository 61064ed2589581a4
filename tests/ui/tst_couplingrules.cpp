#include <QtTest>

class tst_couplingrules : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_couplingrules)
#include "tst_couplingrules.moc"
