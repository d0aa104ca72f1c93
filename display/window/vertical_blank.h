#pragma once

#include <chrono>
#include <span>

namespace bounce {

using BlankClock = std::chrono::steady_clock;

// Whether presents wait for the vertical blank. Always on in the program; benchmarks that
// measure the drawing itself turn it off with BOUNCE_VBLANK=off.
enum class Pacing { On, Off };

// The pacing the environment asks for, read once for the whole process.
Pacing pacingFromEnvironment();

// The start of the first blank strictly after `now` on the grid origin + k * period. Since
// it is strictly after, a wait that starts right at a blank goes on to the following one, so
// two presents in a row always lie a whole period apart. `now` is never before `origin`.
BlankClock::time_point nextBlank(BlankClock::time_point origin, BlankClock::duration period,
                                 BlankClock::time_point now);

// Whether a series of timed swap-buffer calls shows that the swap itself waits for the
// vertical blank: their median takes at least half a refresh period. A driver that ignores
// the swap interval, or a virtual display with no vertical blank at all, returns at once.
bool swapsWaitForBlank(std::span<const BlankClock::duration> swapTimes,
                       BlankClock::duration period);

// The refresh period of a display whose rate in Hz the window system reports; 60 Hz where
// the rate is unknown (reported as 0 or less).
BlankClock::duration refreshPeriod(double refreshRateHz);

// A vertical blank in software, for displays whose swaps do not wait: a grid of blanks at
// the display's refresh rate. Both drawing controls share one, so that they take turns on
// the same grid as they would on the hardware's.
class SoftwareVerticalBlank {
  public:
    explicit SoftwareVerticalBlank(BlankClock::duration period);

    BlankClock::duration period() const { return period_; }

    // Blocks until the next blank begins.
    void wait() const;

  private:
    BlankClock::time_point origin_;
    BlankClock::duration period_;
};

}  // namespace bounce
