#include <QtTest>

class tst_svpuzzle : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_svpuzzle)
#include "tst_svpuzzle.moc"
