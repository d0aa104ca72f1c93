#pragma once

#include <string>

#include "display/present_log.h"

namespace bounce {

// The name of a present method as reports print it: "present" or "fallback".
const char* methodName(PresentMethod method);

// One line on how a run kept its timing, printed when it stops, e.g.
// "run: 1234 frame steps, 2470 presents, 0 late, 60.00 Hz, present".
std::string runLine(const RunTiming& run, PresentMethod method);

// The report of a display sync test, for people to read.
std::string textReport(const RunTiming& run, PresentMethod method, bool sharedMemory);

// The same as one JSON object with the keys method, shared_memory, refresh_hz, steps,
// presents, late, step_blanks and right_before_left_blanks; the histograms map blanks to
// counts and leave out what never happened.
std::string jsonReport(const RunTiming& run, PresentMethod method, bool sharedMemory);

}  // namespace bounce
