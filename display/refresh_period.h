#pragma once

#include <chrono>

namespace bounce {

// The time from one blank of a display to the next, for a display whose rate in Hz the window
// system reports; 60 Hz where the rate is unknown (reported as 0 or less). The software blank
// clock and the idle pacing of the frame timer both take their period from here, so that they
// agree on a display of unknown rate.
std::chrono::steady_clock::duration refreshPeriod(double refreshRateHz);

}  // namespace bounce
