#pragma once

#include "display/display_clock.h"
#include "display/frame_timer.h"
#include "display/present_log.h"
#include "realtime/realtime_scheduling.h"
#include "timing/timing_arguments.h"

namespace bounce {

// What a test run came to, whichever display server showed it.
struct TimingOutcome {
    RunTiming run;
    RunClock clock;
    bool sharedMemory = false;
    RunPauses pauses;
    RealtimeScheduling realtime;
};

// Prints the report the arguments ask for on standard output and answers the exit code:
// kExitOutputNotWritten, after a line on standard error, where the report could not be written.
int reportOutcome(const TimingArguments& arguments, const TimingOutcome& outcome);

}  // namespace bounce
