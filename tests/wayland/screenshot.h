#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bounce::testing {

// The compositor's output as a test sees it: 8-bit red, green and blue a pixel.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t at(int x, int y) const;
};

// The compositor's output, from where the compositor's script says it is to be read: where
// COMPOSITOR_SCREENSHOT is xwd (scripts/with-compositor --nested), the window on the Xvfb
// COMPOSITOR_INPUT_DISPLAY that COMPOSITOR_SCREENSHOT_WINDOW names, which shows the output
// pixel for pixel, read with xwd; where it is grim (scripts/with-compositor sway), the output
// as grim copies it from the compositor; else weston's output, read with weston-screenshooter
// in a folder of its own. Nothing where no picture came.
std::optional<Screenshot> takeScreenshot();

// Whether the X server whose pointer the test moves shows a pointer of its own where it rests:
// a nested KWin hands the server it is drawn into the pointer's image to draw, as a display's
// cursor plane would, where weston and mutter draw the pointer into their output and leave the
// server's own pointer blank. On sway, which has no pointer device headless and so draws no
// pointer, the server is its XWayland, moved through its test extension: its pointer's image is
// the one the window under it asks for, which sway would show with a pointer device. A
// screenshot shows neither. Nothing where there is no such server or it cannot be asked.
std::optional<bool> inputDisplayShowsPointer();

}  // namespace bounce::testing
