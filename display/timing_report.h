#pragma once

#include <string>

#include "display/display_clock.h"
#include "display/frame_timer.h"
#include "display/present_log.h"
#include "realtime/realtime_scheduling.h"

namespace bounce {

// The name of a present method as reports print it: "present" or "fallback".
const char* methodName(PresentMethod method);

// One line on how a run kept its timing, printed when it stops: the rate measured over the run
// and the clock that paced it, e.g. "run: 300 frame steps, 602 presents, 0 late, 74.90 Hz,
// software clock (the server's clock is not the display's)".
std::string runLine(const RunTiming& run, const RunClock& clock);

// The report of a display sync test, for people to read: the display, the server (on a Wayland
// compositor with the output's description, the refresh period its feedback gave, the flags of
// the presents, those it discarded, where the refreshes reached were counted from and how the
// presents lay apart beside the period), the compositing manager, the clock that paced the run
// and why, how the presents met its blanks, the blanks the late ones missed, and how long the
// run paused and the real-time scheduling it had.
std::string textReport(const RunTiming& run, const RunClock& clock, bool sharedMemory,
                       const RunPauses& pauses, const RealtimeScheduling& realtime);

// The same as one JSON object with the keys output, mode, mode_size, mode_hz (null where
// unknown; the first three null where the window lies on no display), server ("x", "xwayland"
// or "wayland", which alone is followed by output_description, refresh_period_ns,
// present_flags (presented, vsync, hw_clock, hw_completion, zero_copy), discarded,
// refresh_count ("counter" or "times"), refresh_count_reason, present_spacing_ns (null where
// too few presents said) and spacing_agrees_with_period),
// compositing_manager (null where none), realtime_scheduling (an object with
// source ("none", "own limit", "RealtimeKit"), policy, priority, dropped_by_time_limit and the
// description the text report gives), clock (the kind of its row in
// display/pacing_clock.h), clock_reason, server_clock_hz (null where not measured), method,
// shared_memory, refresh_hz, steps, presents, late, missed_blanks, the pauses' keys
// (pause_report.h),
// completion_modes (copy, flip, suboptimal_copy, skip, software), step_blanks and
// right_before_left_blanks; the histograms map blanks to counts and leave out what never happened.
std::string jsonReport(const RunTiming& run, const RunClock& clock, bool sharedMemory,
                       const RunPauses& pauses, const RealtimeScheduling& realtime);

}  // namespace bounce
