#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bounce::testing {

// The compositor's output as weston-screenshooter saves it: 8-bit red, green and blue a pixel.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t at(int x, int y) const;
};

// Runs weston-screenshooter in a folder of its own and reads the PNG it saves there; nothing
// where it saved none.
std::optional<Screenshot> takeScreenshot();

}  // namespace bounce::testing
