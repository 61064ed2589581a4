// SPDX-License-Identifier: MIT
#include "ui/guidesheetprint.h"

#include "engine/svguidelayout.h"
#include "ui/modelnames.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

QPageSize GuideSheetPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                       : QPageSize::A4);
}

QMarginsF GuideSheetMargins()
{
    return {15, 15, 15, 15};
}

bool PrintGuideSheet(const svguide::GuideSheet &sheet, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Laid out at 96 dots an inch, as a browser lays out the same HTML (its
    // cell padding is in those dots), then scaled to the device.
    constexpr double layoutDpi = 96;
    QImage layoutDevice(1, 1, QImage::Format_RGB32);
    layoutDevice.setDotsPerMeterX(qRound(layoutDpi / 0.0254));
    layoutDevice.setDotsPerMeterY(qRound(layoutDpi / 0.0254));
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&layoutDevice);
    document.setHtml(FromUtf8(svguide::guideHtmlDocument(sheet)));
    // A row that does not fit moves to the next page whole.
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Inch).size() * layoutDpi;
    document.setPageSize(page);
    const double scale = device.logicalDpiY() / layoutDpi;
    for (int at = 0; at < document.pageCount(); ++at) {
        if (at > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -at * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, at * page.height()), page));
        painter.restore();
    }
    return painter.end();
}
