/*
 * Compares the pixels row by row and stops at the first that differs; a surface without pixels
 * passes.
 */
#pragma once

#include "display/surface.h"

namespace bounce::testing {

inline bool allPixelsAre(const Surface& surface, DeviceColour value) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) != value) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace bounce::testing
