#pragma once

namespace bounce {

// bounce-timing's exit codes, as its manual page gives them.
inline constexpr int kExitOnTarget = 0;
inline constexpr int kExitLateOrFailed = 1;
inline constexpr int kExitUsage = 2;
// No present waited for the display's refresh: a software clock paced the run on X, or its
// server's clock proved by the run's blanks not to be the display's; a
// compositor's own timer on Wayland, or the Wayland output under the window went away.
inline constexpr int kExitNotOnTheDisplaysRefresh = 3;
// No test could be made: no usable display, fields that could not be set up, or an X server
// or Wayland compositor that went away during the run.
inline constexpr int kExitCannotRun = 4;
// What was asked for, the report or the answer to --help or --version, could not be written
// to standard output: a full disk, /dev/full, a closed stream. Whatever the run came to, the
// caller has nothing to read it in.
inline constexpr int kExitOutputNotWritten = 5;

}  // namespace bounce
