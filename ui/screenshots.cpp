// Writes a picture of each page of the window, with a password made, to the
// folder given (default: the current one). Used for the pictures in docs/.
//   svpass_screenshots [folder]

#include "pagecontrol.h"
#include "svpuzzle.h"
#include "tmain.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWidget>

int main(int argc, char *argv[])
{
    svpuzzle::BuildCharTables();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TfmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const struct { QWidget *page; const char *file; } shots[] = {
        {window.tsPuzzle, "screenshot-puzzle.png"},
        {window.tsVS, "screenshot-vs.png"},
        {window.tsStageClear, "screenshot-stageclear.png"},
    };
    for (const auto &shot : shots) {
        window.PageControl1->setCurrentWidget(shot.page);
        QTest::mouseClick(window.btnMakePWD, Qt::LeftButton);
        QTest::qWait(50);
        if (!window.grab().save(folder.filePath(QLatin1String(shot.file))))
            return 1;
    }
    svpuzzle::ReleaseCharTables();
    return 0;
}
