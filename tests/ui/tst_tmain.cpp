#include <QtTest>

class tst_tmain : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_tmain)
#include "tst_tmain.moc"
