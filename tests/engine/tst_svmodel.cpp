#include <QtTest>
class tst_svmodel : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(tst_svmodel)
#include "tst_svmodel.moc"
