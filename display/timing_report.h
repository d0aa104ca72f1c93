#pragma once

#include <string>

#include "display/present_log.h"
#include "display/realtime_scheduling.h"

namespace bounce {

// The name of a present method as reports print it: "present" or "fallback".
const char* methodName(PresentMethod method);

// One line on how a run kept its timing, printed when it stops, e.g.
// "run: 1234 frame steps, 2470 presents, 0 late, 60.00 Hz, present".
std::string runLine(const RunTiming& run, PresentMethod method);

// The report of a display sync test, for people to read.
std::string textReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RealtimeScheduling& realtime);

// The same as one JSON object with the keys method, shared_memory, refresh_hz, steps,
// presents, late, realtime_scheduling, step_blanks and right_before_left_blanks; the histograms
// map blanks to counts and leave out what never happened. realtime_scheduling is an object with
// source ("none", "own limit", "RealtimeKit"), policy, priority, dropped_by_time_limit and the
// description the text report gives.
std::string jsonReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RealtimeScheduling& realtime);

}  // namespace bounce
