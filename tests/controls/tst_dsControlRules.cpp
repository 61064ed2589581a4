// The rules both controls follow, where they compute: the luminance that
// text contrast is reckoned from, against the sRGB definition itself.

#include "contrast.h"
#include "dsControlRules_p.h"

#include <QColor>
#include <QtTest>

#include <cmath>

class tst_dsControlRules : public QObject
{
    Q_OBJECT

private slots:
    void luminanceFollowsTheSrgbCurve_data();
    void luminanceFollowsTheSrgbCurve();
    void contrastOfTheExtremes();
};

void tst_dsControlRules::luminanceFollowsTheSrgbCurve_data()
{
    QTest::addColumn<QColor>("color");

    // Every level of an 8-bit channel, in each channel and as a grey, and
    // levels between them as 16-bit colours carry them.
    for (int level = 0; level < 256; ++level) {
        QTest::addRow("grey %d", level) << QColor(level, level, level);
        QTest::addRow("red %d", level) << QColor(level, 0, 0);
        QTest::addRow("green %d", level) << QColor(0, level, 0);
        QTest::addRow("blue %d", level) << QColor(0, 0, level);
    }
    for (int level = 0; level <= 65535; level += 4099)
        QTest::addRow("16-bit %d", level) << QColor::fromRgba64(level, 65535 - level, level / 2);
}

void tst_dsControlRules::luminanceFollowsTheSrgbCurve()
{
    QFETCH(QColor, color);
    // The tests' own reckoning takes std::pow; the two agree to rounding.
    QVERIFY2(std::abs(RelativeLuminance(color) - Luminance(color)) <= 1e-15,
             qPrintable(QString::number(RelativeLuminance(color) - Luminance(color))));
}

void tst_dsControlRules::contrastOfTheExtremes()
{
    QCOMPARE(RelativeLuminance(Qt::black), 0.0);
    QCOMPARE(RelativeLuminance(Qt::white), 1.0);
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::gray, Qt::gray), 1.0);
}

QTEST_GUILESS_MAIN(tst_dsControlRules)
#include "tst_dsControlRules.moc"
