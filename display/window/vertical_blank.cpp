#include "display/window/vertical_blank.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace bounce {

namespace {

// The scheduler wakes a sleeping thread late by up to a millisecond or so on a loaded
// machine; sleeping until this long before the blank and spinning the rest keeps the wait
// from overrunning it.
constexpr auto kSpinMargin = std::chrono::microseconds(2000);

constexpr double kDefaultRefreshRate = 60.0;

}  // namespace

Pacing pacingFromEnvironment() {
    static const Pacing pacing = [] {
        const char* value = std::getenv("BOUNCE_VBLANK");
        return value != nullptr && std::string_view(value) == "off" ? Pacing::Off : Pacing::On;
    }();
    return pacing;
}

BlankClock::time_point nextBlank(BlankClock::time_point origin, BlankClock::duration period,
                                 BlankClock::time_point now) {
    const auto passed = (now - origin) / period;
    return origin + (passed + 1) * period;
}

bool swapsWaitForBlank(std::span<const BlankClock::duration> swapTimes,
                       BlankClock::duration period) {
    if (swapTimes.empty()) {
        return false;
    }
    std::vector<BlankClock::duration> sorted(swapTimes.begin(), swapTimes.end());
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle * 2 >= period;
}

BlankClock::duration refreshPeriod(double refreshRateHz) {
    const double rate = refreshRateHz > 0.0 ? refreshRateHz : kDefaultRefreshRate;
    return std::chrono::duration_cast<BlankClock::duration>(
        std::chrono::duration<double>(1.0 / rate));
}

SoftwareVerticalBlank::SoftwareVerticalBlank(BlankClock::duration period)
    : origin_(BlankClock::now()), period_(period) {}

void SoftwareVerticalBlank::wait() const {
    const auto blank = nextBlank(origin_, period_, BlankClock::now());
    std::this_thread::sleep_until(blank - kSpinMargin);
    // A plain spin over the last stretch: yielding in it was measured to hand the processor
    // away for whole time slices on a busy machine, overrunning the blank more often.
    while (BlankClock::now() < blank) {
    }
}

}  // namespace bounce
