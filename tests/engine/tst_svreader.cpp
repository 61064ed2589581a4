#include <QtTest>
class tst_svreader : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(tst_svreader)
#include "tst_svreader.moc"
