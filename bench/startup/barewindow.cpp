// The reference for the start-up of svpass: a bare Qt main window of the
// same size, with the same window flags, title and menu bar, and nothing in
// its client area. Built with the same flags as the program.

#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Skelvane/Morrowick Passwords"));
    auto *client = new QWidget(&window);
    client->setFixedSize(266, 354);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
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

    window.show();
    return QApplication::exec();
}
