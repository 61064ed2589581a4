// Writes a picture of each page of the window, with a password made, and one
// of the Read Password dialog reading a mistyped password back, to the folder
// given (default: the current one). Used for the pictures in docs/.
//   svpass_screenshots [folder]

#include "dsEdit.h"
#include "dscombo.h"
#include "pagecontrol.h"
#include "panel.h"
#include "passwordclipboard.h"
#include "radiobutton.h"
#include "readpassworddialog.h"
#include "svpuzzle.h"
#include "tmain.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>

int main(int argc, char *argv[])
{
    svpuzzle::BuildCharTables();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TfmMain window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;

    // Each page with a few values of its own, entered as a user would.
    const struct { QWidget *page; const char *file; std::function<void()> enter; } shots[] = {
        {window.tsPuzzle, "screenshot-puzzle.png", [&] {
             window.ePuzStageHi->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(window.ePuzStageHi, QStringLiteral("3"));
             QTest::keyClick(window.ePuzStageHi, Qt::Key_Tab);
             QTest::keyClicks(window.ePuzStageLo, QStringLiteral("7"));
         }},
        {window.tsVS, "screenshot-vs.png", [&] {
             window.cbVsStage->setFocus(Qt::TabFocusReason);
             for (int i = 0; i < 4; ++i)
                 QTest::keyClick(window.cbVsStage, Qt::Key_Down);
         }},
        {window.tsStageClear, "screenshot-stageclear.png", [&] {
             QTest::mouseClick(window.rbClearFinal, Qt::LeftButton, {}, QPoint(8, 8));
         }},
    };
    QString puzzlePassword;
    for (const auto &shot : shots) {
        window.PageControl1->setCurrentWidget(shot.page);
        shot.enter();
        QTest::mouseClick(window.btnMakePWD, Qt::LeftButton);
        QTest::qWait(50);
        if (!window.grab().save(folder.filePath(QLatin1String(shot.file))))
            return 1;
        if (shot.page == window.tsPuzzle)
            puzzlePassword = ShownPassword(window.pPassword->Caption());
    }

    // The Puzzle password as a player might write it down: in lower case, in
    // two groups, with one character misread.
    QString written = puzzlePassword.toLower();
    written[5] = written.at(5) == u'k' ? u'x' : u'k';
    written.insert(4, u'-');
    TReadPasswordDialog reader(svpuzzle::Skelvane, &window);
    reader.show();
    if (!QTest::qWaitForWindowExposed(&reader))
        return 1;
    QTest::keyClicks(reader.ePassword, written);
    QTest::qWait(50);
    if (!reader.grab().save(folder.filePath(QStringLiteral("screenshot-read.png"))))
        return 1;
    svpuzzle::ReleaseCharTables();
    return 0;
}
