// SPDX-License-Identifier: MIT
// Preloaded into a program to time its start-up: once a paint event has
// reached a widget of a shown window, the event loop is asked to end, so that
// the program returns from exec() and exits as it does when the window is
// closed.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_quitting && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->isVisible()) {
            m_quitting = true;
            // After the paint has been delivered and put on the screen.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_quitting = false;
};

void InstallQuitAfterFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(
        new QuitAfterFirstPaint);   // lives as long as the application
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
