#pragma once

#include <optional>
#include <string_view>

#include "display/geometry.h"

struct xcb_connection_t;

namespace bounce {

// Where the RandR monitor `name` (as `xrandr --listmonitors` names it) lies on the screen of
// `window` as the X server has it now. A toolkit's own picture of the monitors may lag: Qt has
// been seen to keep a monitor's old place after another monitor was switched off. Nothing
// where the server knows no such monitor or no RandR 1.5.
std::optional<Rect> monitorPlace(xcb_connection_t* connection, std::uint32_t window,
                                 std::string_view name);

}  // namespace bounce
