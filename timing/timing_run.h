#pragma once

#include "display/backends/display_server_choice.h"
#include "timing/exit_codes.h"
#include "timing/timing_arguments.h"

namespace bounce {

// Opens the projection window of the arguments' program with its fields where `choice` puts
// them (the X server, or a Wayland compositor, and from there its XWayland where the
// compositor shows nothing), runs the test and prints its report on standard output. Where
// the fields cannot be set up, one line on standard error says why and the run ends with
// kExitCannotRun: nothing waits for anyone to read it; a monitor there is not ends it with
// kExitUsage. Prepares for Qt first (prepareForQt); `programName` is what Qt is told the
// program is called.
int runTimingTest(const TimingArguments& arguments, const FieldsChoice& choice, char* programName);

}  // namespace bounce
