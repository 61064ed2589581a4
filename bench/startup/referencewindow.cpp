// SPDX-License-Identifier: MIT
#include "bench/startup/referencewindow.h"

#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Fills a main window with a title, a client area of fixed size and a menu bar whose items are
// connected to nothing here, so that they add their own creation and layout to the start-up. The
// window owns `client` from setCentralWidget() on.
void SetUpReferenceWindow(QMainWindow &window, QWidget *client)
{
    window.setWindowTitle(QStringLiteral("Skelvane/Morrowick Passwords"));
    client->setFixedSize(266, 354);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    // The window follows its size hint and can't be resized: 266 by 354 for the client, and the
    // menu bar on top.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QMenu *game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto *editions = new QActionGroup(&window);
    for (const QString &edition : {QStringLiteral("&Skelvane"), QStringLiteral("&Morrowick")}) {
        QAction *item = game->addAction(edition);
        item->setCheckable(true);
        editions->addAction(item);
    }
    editions->actions().constFirst()->setChecked(true);
    QMenu *password = window.menuBar()->addMenu(QStringLiteral("&Password"));
    QAction *copy = password->addAction(QStringLiteral("&Copy Password"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setEnabled(false);
    password->addAction(QStringLiteral("&Read Password\u2026"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    window.menuBar()->addAction(QStringLiteral("&About"));
}
