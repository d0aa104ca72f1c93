#include "display/vertical_blank.h"

#include <thread>

namespace bounce {

namespace {

// The scheduler wakes a sleeping thread late by up to a millisecond or so on a loaded
// machine; sleeping until this long before the blank and spinning the rest keeps the wait
// from overrunning it.
constexpr auto kSpinMargin = std::chrono::microseconds(2000);

}  // namespace

BlankClock::time_point nextBlank(BlankClock::time_point origin, BlankClock::duration period,
                                 BlankClock::time_point now) {
    const auto passed = (now - origin) / period;
    return origin + (passed + 1) * period;
}

SoftwareVerticalBlank::SoftwareVerticalBlank(BlankClock::duration period)
    : origin_(BlankClock::now()), period_(period) {}

std::uint64_t SoftwareVerticalBlank::blankAt(BlankClock::time_point time) const {
    return time <= origin_ ? 0 : static_cast<std::uint64_t>((time - origin_) / period_);
}

BlankClock::time_point SoftwareVerticalBlank::startOf(std::uint64_t blank) const {
    return origin_ + static_cast<BlankClock::rep>(blank) * period_;
}

std::uint64_t SoftwareVerticalBlank::wait() const {
    const auto blank = nextBlank(origin_, period_, BlankClock::now());
    std::this_thread::sleep_until(blank - kSpinMargin);
    // A plain spin over the last stretch: yielding in it was measured to hand the processor
    // away for whole time slices on a busy machine, overrunning the blank more often.
    while (BlankClock::now() < blank) {
    }
    return blankAt(blank);
}

}  // namespace bounce
