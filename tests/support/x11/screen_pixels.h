#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Xlib's own header stays out of here: its macros (Bool, Status, None) trip up Qt's headers.
struct _XDisplay;

namespace bounce::testing {

// The whole screen as raw pixel values of its visual: 0xRRGGBB at 24 bits, RGB565 at 16,
// RGB555 at 15, 10 bits a channel at 30.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    int depth = 0;
    std::vector<std::uint32_t> values;

    std::uint32_t raw(int x, int y) const {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads the root window through `display`, after a round trip on it.
ScreenPixels readScreenPixels(_XDisplay* display);
// Reads one window, its children's pixels included, as readScreenPixels reads the root. For
// servers that keep no picture of their root window (XWayland without a root of its own).
ScreenPixels readWindowPixels(_XDisplay* display, unsigned long window);

}  // namespace bounce::testing
