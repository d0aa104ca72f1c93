#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace bounce {

// The system's millisecond clock; it wraps around after 2^32 ms like the one it stands for.
class MillisecondClock {
  public:
    virtual ~MillisecondClock() = default;
    virtual std::uint32_t now() const = 0;
};

// Why a running frame timer gave no ticks for a while.
enum class PauseReason {
    // With `activeOnly`: no window of the program was the active one.
    AnotherProgramActive,
    // A modal dialog of the program was open, so that no frame was drawn behind it.
    DialogOpen,
};

// How long the frame timer of one run was paused, by reason, in milliseconds.
struct RunPauses {
    std::uint64_t anotherProgramActive = 0;
    std::uint64_t dialogOpen = 0;

    std::uint64_t total() const { return anotherProgramActive + dialogOpen; }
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
    // What runs when a pause of the enabled timer ends, before the tick that follows it: the
    // frames that follow a pause can't keep the pace of those before it.
    void setOnResume(std::function<void()> onResume) { onResume_ = std::move(onResume); }

    bool enabled() const { return enabled_; }
    // Setting the value it already has changes nothing, not even the time of the last tick.
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int interval) { interval_ = interval; }

    bool activeOnly() const { return activeOnly_; }
    void setActiveOnly(bool activeOnly);

    // The program gained or lost the active window.
    void setApplicationActive(bool active);

    // A modal dialog of the program opened or closed. The ticks carry on from where they
    // were when it closes, as a frame step that waited behind the dialog.
    void setDialogOpen(bool open);

    // Whether the idle loop should poll at all.
    bool wantsPolling() const { return enabled_ && !pauseReason(); }

    // How long the current run, or the last one once the timer is off, has been paused so
    // far; a pause still going on counts up to now. Enabling starts a new run at zero.
    RunPauses pauses() const;

    // Called whenever the event queue is empty: runs the handler once if a tick is due.
    // Returns whether it ticked.
    bool poll();

  private:
    // What keeps an enabled timer from ticking now; another program's window takes
    // precedence over a dialog of the program's own, which the operator cannot see then.
    std::optional<PauseReason> pauseReason() const;
    // Closes the pause that has ended and opens the one that has begun, if any.
    void notePauses();

    const MillisecondClock& clock_;
    Handler onTimer_;
    std::function<void()> onResume_;
    bool enabled_ = false;
    bool activeOnly_ = true;
    bool active_ = true;
    bool dialogOpen_ = false;
    int interval_ = 1;
    std::uint32_t previousTick_ = 0;
    RunPauses pauses_;
    std::optional<PauseReason> pausedFor_;
    std::uint32_t pausedSince_ = 0;
};

}  // namespace bounce
