// SPDX-License-Identifier: MIT
// The Read Password dialog on a small screen at a large scale: opened from
// the window, every control stays on the screen and inside the dialog,
// Load and Close included, whatever the report says and with each mode's
// details shown; the report scrolls within the dialog instead. CTest runs it on screens of 1280x1024 at scale
// 2 and 1024x768 at scale 1.25 (SVPASS_SCREEN names the screen expected, in
// device pixels, so that a screen left at the platform's default fails).

#include "tests/ui/mainwindowtest.h"

#include "ui/readpassworddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

class tst_readdialogscreen : public MainWindowTest
{
    Q_OBJECT

private slots:
    void theScreenAsConfigured();
    void everyControlOnTheScreen_data();
    void everyControlOnTheScreen();
};

void tst_readdialogscreen::theScreenAsConfigured()
{
    const QByteArray expected = qgetenv("SVPASS_SCREEN");
    if (expected.isEmpty())
        QSKIP("SVPASS_SCREEN is not set: the platform's own screen");
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
    QCOMPARE(QStringLiteral("%1x%2").arg(QString::number(pixels.width()), QString::number(pixels.height())),
             QString::fromLatin1(expected));
}

void tst_readdialogscreen::everyControlOnTheScreen_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a valid password") << QStringLiteral("F3LG?F%1");
    QTest::newRow("corrections") << QStringLiteral("XLZ35%DB");
    QTest::newRow("every fault at once") << QStringLiteral("W1x2-ABWVEqq\u0663%1");
    QTest::newRow("a long paste") << QString(10000, u'W');
    QTest::newRow("an ambiguous look-alike") << QStringLiteral("%!?0%YY7");
    QTest::newRow("the other edition") << QStringLiteral("AD4JTBIS");
}

void tst_readdialogscreen::everyControlOnTheScreen()
{
    QFETCH(QString, pasted);
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane, w.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QRect opened = dialog.frameGeometry();
    QGuiApplication::clipboard()->setText(pasted);
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.frameGeometry(), opened);

    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("the dialog at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(QString::number(dialog.frameGeometry().x()),
                                 QString::number(dialog.frameGeometry().y()),
                                 QString::number(dialog.frameGeometry().width()),
                                 QString::number(dialog.frameGeometry().height()),
                                 QString::number(screen.width()), QString::number(screen.height()))));
    // The corrections are shown while there are some.
    const bool corrections = dialog.lbCorrections->count() > 0;
    QCOMPARE(dialog.lbCorrections->isVisible(), corrections);
    QList<QWidget *> controls{dialog.cbEdition, dialog.ePassword, dialog.saReport, dialog.cbLoadAs,
                              dialog.btnLoad, dialog.btnClose};
    if (corrections)
        controls << dialog.lbCorrections;
    for (QWidget *control : controls) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        const QRect inDialog(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        QVERIFY2(dialog.rect().contains(inDialog) && control->height() >= control->minimumSizeHint().height(),
                 qPrintable(control->objectName()));
        QVERIFY2(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
    }

    // The details shown (there are some wherever there is a text read): the
    // dialog holds still, the report is whole inside its area, which
    // scrolls to every part of it.
    QCOMPARE(dialog.btnDetails->isVisible(), dialog.Reading().text.has_value());
    if (dialog.Reading().text) {
        QTest::mouseClick(dialog.btnDetails, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.frameGeometry(), opened);
        QVERIFY(dialog.lStageClear->isVisible());
    }
    QWidget *report = dialog.saReport->widget();
    for (QLabel *label : report->findChildren<QLabel *>())
        if (label->isVisible())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
    QVERIFY(report->width() <= dialog.saReport->viewport()->width());
    QCOMPARE(dialog.saReport->verticalScrollBar()->maximum(),
             std::max(0, report->height() - dialog.saReport->viewport()->height()));
    for (QWidget *part : {static_cast<QWidget *>(dialog.lLead), static_cast<QWidget *>(dialog.lStageClear)}) {
        if (!part->isVisible())
            continue;
        dialog.saReport->ensureWidgetVisible(part);
        QVERIFY2(QRect(QPoint(0, 0), dialog.saReport->viewport()->size())
                     .intersects(QRect(part->mapTo(dialog.saReport->viewport(), QPoint(0, 0)), part->size())),
                 qPrintable(part->objectName()));
    }
}

QTEST_MAIN(tst_readdialogscreen)
#include "tst_readdialogscreen.moc"
