#pragma once

#include <optional>
#include <string>

#include "display/display_server.h"

namespace bounce {

// Where the fields are shown, and why they are on X where they were meant for a Wayland
// compositor.
struct FieldsChoice {
    DisplayServer server = DisplayServer::X11;
    WaylandFallback fallback = WaylandFallback::None;
    // The interface the compositor lacks, where that is why.
    std::string missingInterface = {};
    // Whether the command line insisted on the Wayland compositor: the fields are then on it,
    // or nowhere, never on its XWayland.
    bool waylandForced = false;
};

// The display server the fields are shown on: `forced` where the command line names one;
// otherwise the Wayland compositor WAYLAND_DISPLAY names where it can show them, so that on a
// Wayland desktop every present's refresh comes from the compositor itself, and the X server
// where it cannot (XWayland included), saying why where a compositor answered but lacks what
// the fields need. Throws WaylandUnusableError where the compositor cannot show the fields and
// Wayland is forced, or WAYLAND_DISPLAY is set and no DISPLAY is; an X server is checked as X
// always is, when Qt is prepared (prepareForQt).
FieldsChoice chooseDisplayServer(std::optional<DisplayServer> forced);

}  // namespace bounce
