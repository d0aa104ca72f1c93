#pragma once

#include <string>

#include "display/wayland/wayland_unusable.h"

namespace bounce {

// Why the fields cannot be shown on the Wayland compositor, in the operator's words (UTF-8).
std::string waylandUnusableText(const WaylandUnusableError& error);

// The compositor went away while the fields were shown, in the operator's words (UTF-8).
std::string waylandLostText();

}  // namespace bounce
