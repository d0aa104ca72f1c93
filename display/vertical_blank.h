#pragma once

#include <chrono>
#include <cstdint>

#include "display/refresh_period.h"

namespace bounce {

using BlankClock = std::chrono::steady_clock;

// The start of the first blank strictly after `now` on the grid origin + k * period. Since
// it is strictly after, a wait that starts right at a blank goes on to the following one, so
// two presents in a row always lie a whole period apart. `now` is never before `origin`.
BlankClock::time_point nextBlank(BlankClock::time_point origin, BlankClock::duration period,
                                 BlankClock::time_point now);

// A vertical blank in software, for display servers that offer no blank clock: a grid of
// blanks at the display's refresh rate. Both drawing controls share one, so that they take
// turns on the same grid as they would on the server's.
class SoftwareVerticalBlank {
  public:
    explicit SoftwareVerticalBlank(BlankClock::duration period);

    BlankClock::duration period() const { return period_; }

    // The number of the blank that began last at `time`, counted from the clock's start.
    std::uint64_t blankAt(BlankClock::time_point time) const;
    // When blank number `blank` begins.
    BlankClock::time_point startOf(std::uint64_t blank) const;

    // Blocks until the next blank begins and returns its number.
    std::uint64_t wait() const;

  private:
    BlankClock::time_point origin_;
    BlankClock::duration period_;
};

}  // namespace bounce
