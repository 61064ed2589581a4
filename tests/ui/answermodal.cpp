#include "answermodal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    bool answered = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !answered) {
            answered = true;
            answer(modal);
        }
    });
    timer.start();
    action();
    return answered;
}
