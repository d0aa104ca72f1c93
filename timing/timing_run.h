#pragma once

#include "timing/exit_codes.h"
#include "timing/timing_arguments.h"

namespace bounce {

// On the X server: opens the projection window of the arguments' program, runs the test and prints
// its report on standard output. Where the fields cannot be set up, one line on standard error says
// why and the run ends with kExitCannotRun: nothing waits for anyone to read it. Prepares for Qt
// first (prepareForQt); `programName` is what Qt is told the program is called.
int runTimingTest(const TimingArguments& arguments, char* programName);

}  // namespace bounce
