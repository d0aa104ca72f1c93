#pragma once

namespace bounce {

// The kind of display server the projection window's fields are shown on.
enum class DisplayServer {
    // An X server (Xorg, Xvfb, XWayland), through Present.
    X11,
    // A Wayland compositor, directly.
    Wayland,
};

}  // namespace bounce
