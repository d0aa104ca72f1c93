/*
 * Converts a refresh rate to a period, cut to whole clock ticks; a NaN rate also fails the
 * comparison and takes the default.
 */
#include "display/refresh_period.h"

namespace bounce {

namespace {

constexpr double kDefaultRefreshRate = 60.0;

}  // namespace

std::chrono::steady_clock::duration refreshPeriod(double refreshRateHz) {
    const double rate = refreshRateHz > 0.0 ? refreshRateHz : kDefaultRefreshRate;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
}

}  // namespace bounce
