// SPDX-License-Identifier: MIT
// The page tabs under any style and font: all three side by side in the
// control's width without scroll buttons, each caption drawn whole.

#include "tests/ui/widgets/activewindow.h"
#include "tests/ui/widgets/ink.h"
#include "ui/widgets/pagecontrol.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A theme's style around the application's that pads tabs far more widely,
// in their size and where it lays their captions out.
class TWidePaddingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 48;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

const QStringList kCaptions{QStringLiteral("Puzzle Mode"), QStringLiteral("Vs. Mode"),
                            QStringLiteral("Stage Clear Mode")};

} // namespace

class tst_tabcaptions : public QObject
{
    Q_OBJECT

private slots:
    void captionsWholeSideBySide_data();
    void captionsWholeSideBySide();
};

void tst_tabcaptions::captionsWholeSideBySide_data()
{
    QTest::addColumn<QString>("style");   // "wide" for the padding proxy around Fusion
    QTest::addColumn<QString>("family");
    for (const char *style : {"Fusion", "Windows", "wide"})
        for (const char *family : {"Liberation Sans", "DejaVu Sans"})
            QTest::addRow("%s, %s", style, family) << QString(style) << QString(family);
}

void tst_tabcaptions::captionsWholeSideBySide()
{
    QFETCH(QString, style);
    QFETCH(QString, family);
    if (style == QLatin1String("wide"))
        QApplication::setStyle(new TWidePaddingStyle(QStyleFactory::create("Fusion")));
    else
        QApplication::setStyle(style);

    // GIVEN the design's page control, in the design's font size
    QWidget window;
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(11);
    window.setFont(font);
    auto *pages = new TPageControl(&window);
    pages->setGeometry(16, 16, 231, 273);
    for (const QString &caption : kCaptions)
        pages->addTab(new QWidget, caption);
    auto *elsewhere = new QLineEdit(&window);   // keeps the focus frame off the tabs
    elsewhere->setGeometry(16, 300, 100, 21);
    QVERIFY(showActive(&window));
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());

    // THEN the tabs are drawn by the style in use, not one of their own
    QTabBar *bar = pages->tabBar();
    QCOMPARE(bar->style(), QApplication::style());

    // AND they stand side by side in the control, with no scroll buttons
    for (const QToolButton *scroll : bar->findChildren<QToolButton *>())
        QVERIFY(!scroll->isVisible());
    QVERIFY2(bar->geometry().right() < pages->width(), qPrintable(QString::number(bar->width())));
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        QVERIFY2(tab.left() >= 0 && tab.right() < bar->width(),
                 qPrintable(QStringLiteral("tab %1 at %2..%3").arg(QString::number(i), QString::number(tab.left()),
                                                                   QString::number(tab.right()))));
        if (i > 0)
            QCOMPARE(tab.left(), bar->tabRect(i - 1).right() + 1);
    }

    // AND each caption shows whole: its ink inside the tab, away from the
    // tab's edges, is as wide as the caption drawn alone.
    const QImage image = bar->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QRect inside = QRect((QPointF(tab.topLeft()) * ratio).toPoint(),
                                   (QSizeF(tab.size()) * ratio).toSize())
                                 .adjusted(int(3 * ratio), int(3 * ratio), -int(3 * ratio),
                                           -int(3 * ratio));
        const QRect ink = inkBounds(image, inside, backgroundOf(image, inside));
        const int expected = captionInkWidth(kCaptions.at(i), bar->font(), ratio);
        QVERIFY2(qAbs(ink.width() - expected) <= qCeil(2 * ratio),
                 qPrintable(QStringLiteral("%1: %2 px of ink, %3 expected")
                                .arg(kCaptions.at(i), QString::number(ink.width()), QString::number(expected))));
    }
}

QTEST_MAIN(tst_tabcaptions)
#include "tst_tabcaptions.moc"
