#pragma once

namespace bounce {

// bounce-timing's exit codes, as its manual page gives them.
inline constexpr int kExitOnTarget = 0;
inline constexpr int kExitLateOrFailed = 1;
inline constexpr int kExitUsage = 2;
// No present waited for the display's refresh: a software clock paced the run on X, a
// compositor's own timer on Wayland, or the Wayland output under the window went away.
inline constexpr int kExitNotOnTheDisplaysRefresh = 3;
// No test could be made: no usable display, fields that could not be set up, or an X server
// or Wayland compositor that went away during the run.
inline constexpr int kExitCannotRun = 4;

}  // namespace bounce
