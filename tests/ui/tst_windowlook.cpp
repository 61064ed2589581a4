// SPDX-License-Identifier: MIT
// The window with a font wider than the one its layout was made for, and
// the indicators of its radio groups and its check list: every caption
// whole in its control and clear of its neighbours, every indicator whole
// and apart from the next. Run at scale 1 and 2.

#include "ui/widgets/accesskeys.h"
#include "ui/widgets/checklistbox.h"
#include "tests/ui/widgets/ink.h"
#include "ui/widgets/label.h"
#include "tests/ui/mainwindowtest.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>


class tst_windowlook : public MainWindowTest
{
    Q_OBJECT

private slots:
    void captionsFit_data();
    void captionsFit();
    void indicatorsWholeAndApart_data();
    void indicatorsWholeAndApart();

private:
    void useFamily(const QString &family);
};

void tst_windowlook::useFamily(const QString &family)
{
    if (family.isEmpty())
        return;   // the design's fonts as this machine resolves them
    // As on a machine where the design's font resolves to this family.
    QFont font = w->font();
    font.setFamilies({family});
    w->setFont(font);
}

void tst_windowlook::captionsFit_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("the design's fonts") << QString();
    QTest::newRow("DejaVu Sans, wider") << QString("DejaVu Sans");
}

void tst_windowlook::captionsFit()
{
    QFETCH(QString, family);
    useFamily(family);
    QCOMPARE(QFontInfo(w->font()).pixelSize(), 11);

    // Buttons and groups: as wide as the style wants for their captions.
    for (QAbstractButton *button : w->centralWidget()->findChildren<QAbstractButton *>()) {
        if (button->inherits("QCheckBox") || button->inherits("QRadioButton"))
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(QStringLiteral("%1 (%2): %3 of %4 px")
                                    .arg(button->objectName(), button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
    }
    for (QGroupBox *group : w->findChildren<QGroupBox *>())
        QVERIFY2(group->minimumSizeHint().width() <= group->width(), qPrintable(group->title()));

    // Captioned controls stay inside their parent's frame and clear of their
    // siblings.
    const QStringList outOfPlace = CaptionedControlsOutOfPlace(*w);
    QVERIFY2(outOfPlace.isEmpty(), qPrintable(outOfPlace.join(QStringLiteral("; "))));

    // Labels: as wide as their caption, or, where a neighbour leaves less
    // room, showing all of it condensed into the room: as much ink as the
    // caption drawn alone, squeezed alike.
    for (TLabel *label : w->findChildren<TLabel *>()) {
        const QString caption = StripAccessKeyMarks(label->Caption());
        const int advance = label->fontMetrics().horizontalAdvance(caption);
        if (advance <= label->width())
            continue;
        const QImage image = label->grab().toImage();
        const QRect ink = inkBounds(image, image.rect(), backgroundOf(image, image.rect()));
        const int expected = captionInkWidth(caption, label->font(), image.devicePixelRatio(),
                                             qreal(label->width()) / advance);
        QVERIFY2(qAbs(ink.width() - expected) <= qCeil(2 * image.devicePixelRatio()),
                 qPrintable(QStringLiteral("%1: %2 px of ink, %3 expected")
                                .arg(caption, QString::number(ink.width()), QString::number(expected))));
    }

    // The three tabs side by side, no scroll buttons.
    QTabBar *tabs = w->PageControl1->tabBar();
    for (const QToolButton *scroll : tabs->findChildren<QToolButton *>())
        QVERIFY(!scroll->isVisible());
    QVERIFY(tabs->tabRect(tabs->count() - 1).right() < w->PageControl1->width());
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->tabRect(i).width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));

    // "Brannock" whole in its row, clear of the scroll bar.
    openPage(1);
    TCheckListBox *list = w->clbVsChars;
    const QImage rows = list->viewport()->grab().toImage();
    const qreal ratio = rows.devicePixelRatio();
    const QRect row = list->visualItemRect(list->item(1));
    const QRect rowPixels((QPointF(row.topLeft()) * ratio).toPoint(),
                          (QSizeF(row.size()) * ratio).toSize());
    const QRect name = inkBounds(rows, rowPixels.adjusted(int(16 * ratio), 0, 0, 0),
                                 backgroundOf(rows, rowPixels));
    QVERIFY2(name.right() <= rows.width() - 1 - int(2 * ratio),
             qPrintable(QStringLiteral("ink to %1 of %2").arg(QString::number(name.right()), QString::number(rows.width()))));
    const int whole = list->fontMetrics().horizontalAdvance(QStringLiteral("Brannock"));
    QVERIFY2(name.width() >= (whole - 2) * ratio,
             qPrintable(QStringLiteral("%1 px of ink for %2").arg(QString::number(name.width()), QString::number(whole * ratio))));
}

void tst_windowlook::indicatorsWholeAndApart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("indicators");
    QTest::newRow("Difficulty") << QString("chVsDifficulty") << 4;
    QTest::newRow("Options") << QString("rgVsCharOptions") << 4;
    QTest::newRow("Freed Characters, the rows shown whole") << QString("clbVsChars") << 4;
}

void tst_windowlook::indicatorsWholeAndApart()
{
    QFETCH(QString, control);
    QFETCH(int, indicators);
    openPage(1);
    w->btnMakePWD->setFocus();   // no focus frame near the indicators

    QImage image;
    QRect items;   // the items' area, in the image's device pixels
    if (auto *group = w->findChild<TRadioGroup *>(control)) {
        image = group->grab().toImage();
        for (int i = 0; i < group->Items().size(); ++i)
            items |= group->Button(i)->geometry();
    } else {
        auto *list = w->findChild<TCheckListBox *>(control);
        list->SetChecked(1, true);   // a checked box among unchecked ones
        image = list->viewport()->grab().toImage();
        items = list->viewport()->rect();
    }
    const qreal ratio = image.devicePixelRatio();
    items = QRect((QPointF(items.topLeft()) * ratio).toPoint(), (QSizeF(items.size()) * ratio).toSize())
                .intersected(image.rect());

    QList<QRect> boxes = indicatorBoxes(image, items, backgroundOf(image, items));
    // A row the list shows only in part lies at its bottom edge.
    boxes.removeIf([&](const QRect &box) { return box.bottom() >= items.bottom(); });
    QCOMPARE(boxes.size(), indicators);   // fewer: some touch or overlap
    for (const QRect &box : std::as_const(boxes)) {
        // Circles and squares: a cut one is lower than it is wide.
        QVERIFY2(qAbs(box.width() - box.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2 at %3").arg(QString::number(box.width()), QString::number(box.height()),
                                                                  QString::number(box.top()))));
        QVERIFY(box.top() > items.top());
    }
    for (qsizetype i = 1; i < boxes.size(); ++i)
        QVERIFY(boxes.at(i).top() > boxes.at(i - 1).bottom() + 1);   // a clear row between
}

QTEST_MAIN(tst_windowlook)
#include "tst_windowlook.moc"
