#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace bounce {

// The system's millisecond clock; it wraps around after 2^32 ms like the one it stands for.
class MillisecondClock {
  public:
    virtual ~MillisecondClock() = default;
    virtual std::uint32_t now() const = 0;
};

// The frame timer: polled from the event loop's idle time, it ticks as soon as `interval`
// milliseconds have passed since the previous tick. With `activeOnly` it stays silent while
// no window of the program is active and counts from the moment the program is active again.
class FrameTimer {
  public:
    using Handler = std::function<void(int lagCount)>;

    FrameTimer(const MillisecondClock& clock, Handler onTimer);

    // What a tick runs. A timer made before what it drives gets its handler here.
    void setOnTimer(Handler onTimer) { onTimer_ = std::move(onTimer); }

    bool enabled() const { return enabled_; }
    // Setting the value it already has changes nothing, not even the time of the last tick.
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int interval) { interval_ = interval; }

    bool activeOnly() const { return activeOnly_; }
    void setActiveOnly(bool activeOnly) { activeOnly_ = activeOnly; }

    // The program gained or lost the active window.
    void setApplicationActive(bool active);

    // Whether the idle loop should poll at all.
    bool wantsPolling() const { return enabled_ && (active_ || !activeOnly_); }

    // Called whenever the event queue is empty: runs the handler once if a tick is due.
    // Returns whether it ticked.
    bool poll();

  private:
    const MillisecondClock& clock_;
    Handler onTimer_;
    bool enabled_ = false;
    bool activeOnly_ = true;
    bool active_ = true;
    int interval_ = 1;
    std::uint32_t previousTick_ = 0;
};

}  // namespace bounce
