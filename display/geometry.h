#pragma once

#include <algorithm>
#include <cstdint>

namespace bounce {

// A control's place in its window's client area and its size, in physical pixels.
struct ControlGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A rectangle of pixels: its top-left corner and its size. Copies are clipped by intersecting
// rectangles rather than by adjusting each edge on its own, so that one rule decides what a
// copy may touch.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // The pixels that lie in both rectangles; an empty rectangle where they share none, even
    // where they only touch. The edges are added in 64 bits, so that a rectangle reaching past
    // the end of the int range still clips exactly.
    constexpr Rect intersected(const Rect& other) const {
        const std::int64_t newLeft = std::max(left, other.left);
        const std::int64_t newTop = std::max(top, other.top);
        const std::int64_t newRight =
            std::min(std::int64_t{left} + width, std::int64_t{other.left} + other.width);
        const std::int64_t newBottom =
            std::min(std::int64_t{top} + height, std::int64_t{other.top} + other.height);
        if (newRight <= newLeft || newBottom <= newTop) {
            return {};
        }
        return {static_cast<int>(newLeft), static_cast<int>(newTop),
                static_cast<int>(newRight - newLeft), static_cast<int>(newBottom - newTop)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace bounce
