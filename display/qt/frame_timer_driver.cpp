#include "display/qt/frame_timer_driver.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>

#include "display/refresh_period.h"

namespace bounce {

namespace {

using std::chrono::steady_clock;

// The refresh period of the primary screen.
steady_clock::duration primaryRefreshPeriod() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return refreshPeriod(screen != nullptr ? screen->refreshRate() : 0.0);
}

}  // namespace

std::chrono::milliseconds restAfterTick(steady_clock::duration spent,
                                        steady_clock::duration period) {
    if (spent >= period) {
        return std::chrono::milliseconds(0);
    }
    return std::chrono::ceil<std::chrono::milliseconds>(period - spent);
}

FrameTimerDriver::FrameTimerDriver(FrameTimer& timer, QObject* parent)
    : QObject(parent), timer_(timer) {
    idle_.setInterval(0);
    idle_.setTimerType(Qt::PreciseTimer);
    connect(&idle_, &QTimer::timeout, this, &FrameTimerDriver::pollOnce);
    // Every pass of an event loop announces itself with one of these two signals: a loop that
    // may wait for events with aboutToBlock, one that only handles what is queued with awake.
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            &FrameTimerDriver::resumeIfWanted);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &FrameTimerDriver::resumeIfWanted);
    tellApplicationActive();
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &FrameTimerDriver::tellApplicationActive);
}

void FrameTimerDriver::setOtherWindowActive(bool active) {
    otherWindowActive_ = active;
    tellApplicationActive();
}

void FrameTimerDriver::tellApplicationActive() {
    timer_.setApplicationActive(otherWindowActive_ ||
                                QGuiApplication::applicationState() == Qt::ApplicationActive);
}

bool FrameTimerDriver::mayPoll() {
    // A modal dialog opens and closes in a pass of an event loop, its own nested one or the
    // outer one, so the timer hears of it on the pass that follows.
    timer_.setDialogOpen(QApplication::activeModalWidget() != nullptr);
    return timer_.wantsPolling();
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
        idle_.setInterval(0);
        return;
    }
    const steady_clock::time_point start = steady_clock::now();
    if (timer_.poll()) {
        idle_.setInterval(restAfterTick(steady_clock::now() - start, primaryRefreshPeriod()));
    }
}

}  // namespace bounce
