#include "display/window/frame_timer_driver.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace bounce {

FrameTimerDriver::FrameTimerDriver(FrameTimer& timer, QObject* parent)
    : QObject(parent), timer_(timer) {
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &FrameTimerDriver::pollOnce);
    // Every pass of an event loop announces itself with one of these two signals: a loop that
    // may wait for events with aboutToBlock, one that only handles what is queued with awake.
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            &FrameTimerDriver::resumeIfWanted);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &FrameTimerDriver::resumeIfWanted);
    timer_.setApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                timer_.setApplicationActive(state == Qt::ApplicationActive);
            });
}

bool FrameTimerDriver::mayPoll() const {
    return timer_.wantsPolling() && QApplication::activeModalWidget() == nullptr;
}

void FrameTimerDriver::resumeIfWanted() {
    if (!idle_.isActive() && mayPoll()) {
        idle_.start();
    }
}

void FrameTimerDriver::pollOnce() {
    // Stopping while there is nothing to poll lets the loop block again; it resumes the next
    // time the loop is about to wait and polling is wanted.
    if (!mayPoll()) {
        idle_.stop();
        return;
    }
    timer_.poll();
}

}  // namespace bounce
