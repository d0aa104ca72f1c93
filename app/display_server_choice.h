#pragma once

#include <optional>

#include "display/display_server.h"

namespace bounce {

// The display server the fields are shown on: `forced` where the command line names one;
// otherwise the Wayland compositor WAYLAND_DISPLAY names where it can show them, so that on a
// Wayland desktop every present's refresh comes from the compositor itself, and the X server
// where it cannot (XWayland included). Throws WaylandUnusableError where the compositor cannot
// show the fields and Wayland is forced, or WAYLAND_DISPLAY is set and no DISPLAY is; an X
// server is checked as X always is, when Qt is prepared (prepareForQt).
DisplayServer chooseDisplayServer(std::optional<DisplayServer> forced);

}  // namespace bounce
