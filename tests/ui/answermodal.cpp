// SPDX-License-Identifier: MIT
#include "tests/ui/answermodal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// Answers a modal box while the call that opened it is still blocked. The box's own event loop
// keeps timers running, so a 10 ms timer started before the action can find the box and hand it to
// the callback.
bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    bool answered = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !answered) {
            // Set before the callback, whose clicks and keys may process events and let the timer
            // fire again.
            answered = true;
            answer(modal);
        }
    });
    timer.start();
    action();
    return answered;
}

void answerYesNo(QMessageBox *box, Answer answer)
{
    switch (answer) {
    case Answer::EnterForYes: QTest::keyClick(box, Qt::Key_Return); break;
    case Answer::ClickYes: QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); break;
    case Answer::EscapeForNo: QTest::keyClick(box, Qt::Key_Escape); break;
    case Answer::ClickNo: QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton); break;
    case Answer::CloseBox: box->close(); break;
    }
}
