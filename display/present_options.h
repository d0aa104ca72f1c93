#pragma once

#include <string>

#include "display/display_server.h"
#include "display/present_log.h"
#include "display/refresh_period.h"
#include "display/vertical_blank.h"

namespace bounce {

// How a projection window presents. The program uses the defaults; the timing tool and the
// benchmarks choose otherwise to compare the paths.
struct PresentOptions {
    // Fallback forces the software-paced upload even where the server has a blank clock.
    PresentMethod method = PresentMethod::Present;
    // Whether a present waits for the next blank. Only the benchmark of the drawing itself
    // turns this off: the fields are then shown as soon as the server gets them.
    bool waitForBlank = true;
    // The refresh period of the software clock where no display's mode gives one.
    BlankClock::duration softwarePeriod = refreshPeriod(0.0);
    // Whether a run raises the presenting thread to real-time scheduling where allowed; the
    // benchmarks compare runs without it.
    bool realtimeRuns = true;
    // Where the fields are shown: in the toolkit's window on the X server, or in a window of
    // their own on the Wayland compositor WAYLAND_DISPLAY names.
    DisplayServer server = DisplayServer::X11;
    // The Wayland output, by name, that the fields' own window is to fill; empty where the
    // compositor chooses where it maximises the window.
    std::string waylandOutput = {};
    // Whether fields meant for the Wayland compositor may go to its XWayland where the
    // compositor shows nothing of them: not where the command line insisted on the compositor,
    // and only where the toolkit's windows are on X.
    bool xwaylandFallback = false;
    // Why fields meant for the compositor are on X (XWayland) all the same, and the interface
    // the compositor lacks where that is why.
    WaylandFallback fallback = WaylandFallback::None;
    std::string missingInterface = {};
};

}  // namespace bounce
