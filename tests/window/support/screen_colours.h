#pragma once

#include <cstdint>
#include <optional>

#include "display/colour.h"

namespace bounce::testing {

// The raw pixel value that shows `rgb` on a screen of `depth` bits as the X servers of these
// tests lay it out (red in the high bits), written here from what each depth keeps of a colour
// rather than taken from the program: 24 bits show it as it is, 16 and 15 keep the top 5 or 6
// bits of each channel, and 30 widen each channel to 10 bits by repeating its top two bits.
// Nothing for a depth the tests do not run at.
constexpr std::optional<std::uint32_t> screenValue(int depth, Rgb rgb) {
    const std::uint32_t r = rgb.red;
    const std::uint32_t g = rgb.green;
    const std::uint32_t b = rgb.blue;
    switch (depth) {
        case 24:
            return r << 16 | g << 8 | b;
        case 16:
            return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
        case 15:
            return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        case 30:
            return (r << 2 | r >> 6) << 20 | (g << 2 | g >> 6) << 10 | (b << 2 | b >> 6);
        default:
            return std::nullopt;
    }
}

}  // namespace bounce::testing
