// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QSize>
#include <QString>

// An icon whose image file is read the first time its pixels are wanted.
// Only some window systems ask for the window icon's pixels (X11 and Windows
// do, Wayland and the offscreen platform do not), and decoding a large image
// was most of what setting the icon cost at start-up. Until it is read, the
// icon knows the one size its file holds and answers sizes from it, as an
// icon made from that file does; once read, it draws as that icon.
class TDeferredIconEngine : public QIconEngine
{
public:
    TDeferredIconEngine(const QString &fileName, QSize size);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    const QIcon &Read();

    QString m_fileName;
    QSize m_size;
    QIcon m_read;
};

// The icon of `fileName`, an image of `size` pixels, read when first drawn.
QIcon DeferredIcon(const QString &fileName, QSize size);
