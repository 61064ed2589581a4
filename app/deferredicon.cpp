// SPDX-License-Identifier: MIT
#include "app/deferredicon_p.h"

#include <QFileInfo>

TDeferredIconEngine::TDeferredIconEngine(const QString &fileName, QSize size)
    : m_fileName(fileName)
    , m_size(size)
{
}

void TDeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                                QIcon::State state)
{
    Read().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap TDeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // At a ratio of 1 the icon hands over what its engine makes, unscaled.
    return Read().pixmap(size, 1.0, mode, state);
}

QSize TDeferredIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Never larger than asked for, the file's proportions kept; every mode
    // and state is drawn from the one image.
    QSize actual = m_size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> TDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The file gives the normal image only; the others are made from it.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return {};
    return {m_size};
}

bool TDeferredIconEngine::isNull()
{
    return m_read.isNull() && !QFileInfo::exists(m_fileName);
}

QString TDeferredIconEngine::key() const
{
    return QStringLiteral("TDeferredIconEngine");
}

QIconEngine *TDeferredIconEngine::clone() const
{
    return new TDeferredIconEngine(*this);
}

const QIcon &TDeferredIconEngine::Read()
{
    if (m_read.isNull())
        m_read = QIcon(m_fileName);
    return m_read;
}

QIcon DeferredIcon(const QString &fileName, QSize size)
{
    return QIcon(new TDeferredIconEngine(fileName, size));
}
