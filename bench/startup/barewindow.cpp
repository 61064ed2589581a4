// SPDX-License-Identifier: MIT
// The reference for the start-up of svpass: a bare Qt main window of the
// same size, with the same window flags, title and menu bar, and nothing in
// its client area. Built with the same flags as the program.

#include "bench/startup/referencewindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window(nullptr, kReferenceWindowFlags);
    SetUpReferenceWindow(window, new QWidget(&window));
    window.show();
    return QApplication::exec();
}
