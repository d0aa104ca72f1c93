#pragma once

#include <string>
#include <vector>

namespace bounce {

// Where one output of a Wayland compositor lies in its desktop, in logical units, by the name
// the compositor gives it.
struct WaylandOutputPlace {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every output of the compositor WAYLAND_DISPLAY names, as xdg-output (or else wl_output)
// places it; none where no compositor answers. A compositor's XWayland shows each output as a
// monitor of its own at the same place and size, named otherwise (XWAYLAND0, ...): the place
// tells which monitor an output's name stands for.
std::vector<WaylandOutputPlace> waylandOutputPlaces();

}  // namespace bounce
