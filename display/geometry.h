#pragma once

namespace bounce {

// A control's place in its window's client area and its size, in physical pixels.
struct ControlGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace bounce
