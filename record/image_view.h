#pragma once

#include <cstdint>
#include <span>

namespace bounce::record {

// Pixels 0x00RRGGBB, rows top first and `width` pixels apart, as the canvas holds them.
struct ImageView {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;
};

}  // namespace bounce::record
