#pragma once

#include "timing/timing_arguments.h"

namespace bounce {

// The test on the Wayland compositor WAYLAND_DISPLAY names, without a toolkit: the fields in a
// projection window of their own, the frame steps run as fast as their presents let them, the
// report printed. Answers the exit code; where the compositor cannot show the fields, says why
// on standard error and answers kExitCannotRun.
int runWaylandTest(const TimingArguments& arguments);

}  // namespace bounce
