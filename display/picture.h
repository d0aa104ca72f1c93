#pragma once

#include <cstddef>
#include <vector>

#include "display/colour.h"

namespace bounce {

// A picture as its stored bitmap describes it, independent of any display: colours
// top row first, left to right.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace bounce
