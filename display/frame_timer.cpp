#include "display/frame_timer.h"

#include <utility>

namespace bounce {

FrameTimer::FrameTimer(const MillisecondClock& clock, Handler onTimer)
    : clock_(clock), onTimer_(std::move(onTimer)) {}

void FrameTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        previousTick_ = clock_.now();
    }
}

void FrameTimer::setApplicationActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active_) {
        previousTick_ = clock_.now();
    }
}

bool FrameTimer::poll() {
    if (!wantsPolling()) {
        return false;
    }
    const std::uint32_t now = clock_.now();
    // Unsigned difference: correct across the clock's wrap-around.
    const std::uint32_t elapsed = now - previousTick_;
    const std::uint32_t interval = interval_ > 0 ? static_cast<std::uint32_t>(interval_) : 0u;
    if (elapsed < interval) {
        return false;
    }
    const std::uint32_t divisor = interval > 0 ? interval : 1u;
    const std::uint32_t lag = elapsed / divisor;
    previousTick_ = now;
    if (onTimer_) {
        onTimer_(lag > 0 ? static_cast<int>(lag > 0x7FFFFFFFu ? 0x7FFFFFFFu : lag) : 1);
    }
    return true;
}

}  // namespace bounce
