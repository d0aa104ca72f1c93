#pragma once

#include <cstdint>
#include <optional>

#include "display/visual_format.h"

struct xcb_connection_t;

namespace bounce {

// The layout of the server's visual `visual` for windows of `depth`, as the server describes it
// on connecting; nothing when it names no such visual or no image format for that depth.
std::optional<VisualLayout> visualLayout(xcb_connection_t* connection, std::uint32_t visual,
                                         int depth);

}  // namespace bounce
