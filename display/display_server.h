#pragma once

namespace bounce {

// The kind of display server the projection window's fields are shown on.
enum class DisplayServer {
    // An X server (Xorg, Xvfb, XWayland), through Present.
    X11,
    // A Wayland compositor, directly.
    Wayland,
};

// Why fields meant for a Wayland compositor are shown on its XWayland instead.
enum class WaylandFallback {
    // They are not: they are where they were meant to be.
    None,
    // The compositor lacks an interface the fields need on it (KWin 5.27 offers no
    // wp_presentation).
    MissingInterface,
    // The compositor showed nothing presented to it (a headless sway discards every present).
    ShowsNothing,
};

}  // namespace bounce
