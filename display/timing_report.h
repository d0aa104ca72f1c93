#pragma once

#include <string>

#include "display/frame_timer.h"
#include "display/present_log.h"

namespace bounce {

// The name of a present method as reports print it: "present" or "fallback".
const char* methodName(PresentMethod method);

// One line on how a run kept its timing, printed when it stops, e.g.
// "run: 1234 frame steps, 2470 presents, 0 late, 60.00 Hz, present".
std::string runLine(const RunTiming& run, PresentMethod method);

// The report of a display sync test, for people to read, with how long the run paused.
std::string textReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RunPauses& pauses);

// The same as one JSON object with the keys method, shared_memory, refresh_hz, steps,
// presents, late, the pauses' keys (pause_report.h), step_blanks and right_before_left_blanks;
// the histograms map blanks to counts and leave out what never happened. Numbers are written
// the same in every locale.
std::string jsonReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RunPauses& pauses);

}  // namespace bounce
