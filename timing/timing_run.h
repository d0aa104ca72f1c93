#pragma once

#include "timing/timing_arguments.h"

namespace bounce {

// What a test run of bounce-timing ends with, as its manual page lists them.
inline constexpr int kExitOnTarget = 0;
inline constexpr int kExitLateOrFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitSoftwareClock = 3;
// No test could be made: no usable display, fields that could not be set up, or a display
// that went away during the run.
inline constexpr int kExitCannotRun = 4;

// Opens the projection window of the arguments' program, runs the test and prints its report
// on standard output. Where the fields cannot be set up, one line on standard error says why
// and the run ends with kExitCannotRun: nothing waits for anyone to read it. Prepares for Qt
// first (prepareForQt); `programName` is what Qt is told the program is called.
int runTimingTest(const TimingArguments& arguments, char* programName);

}  // namespace bounce
