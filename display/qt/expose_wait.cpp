/*
 * Polls the window's exposed state, handling queued events and sleeping 5 ms between checks, since
 * the exposure itself arrives as an event.
 */
#include "display/qt/expose_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <thread>

namespace bounce {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);

}  // namespace

bool waitUntilExposed(const QWindow& window, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (!window.isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(kPoll);
    }
    // Asked afresh: the last pass may have exposed the window as time ran out.
    return window.isExposed();
}

}  // namespace bounce
