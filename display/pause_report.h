#pragma once

#include <string>

#include "display/frame_timer.h"

namespace bounce {

// How a run's pauses read in its summaries. A run that paused for a second while another
// program was active and never for a dialog:
//
//   stop line:    ", paused 1.0 s: another program was active" (nothing for a run without one)
//   text report:  "paused:                1.0 s: another program was active\n"
//                 ("paused:                0.0 s\n" for a run without one)
//   JSON fields:  "paused_s": 1.000, "paused_another_program_active_s": 1.000,
//                 "paused_dialog_open_s": 0.000
//
// Each reason that paused the run has a clause or line of its own, in this order: another
// program was active, a dialog was open.
std::string pauseClause(const RunPauses& pauses);
std::string pauseTextLines(const RunPauses& pauses);
std::string pauseJsonFields(const RunPauses& pauses);

}  // namespace bounce
