#pragma once

#include <cstdint>
#include <optional>

#include "display/geometry.h"

struct xcb_connection_t;

namespace bounce {

// Where the frame of the top-level window `window` lies on the screen as the X server has it
// now: the window's place on the root window, widened by the frame the window manager
// announces for it (_NET_FRAME_EXTENTS). Nothing where the window manager has announced no
// frame (yet) or the server does not know the window.
std::optional<Rect> announcedFrame(xcb_connection_t* connection, std::uint32_t window);

}  // namespace bounce
