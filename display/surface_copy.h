#pragma once

#include "display/colour.h"
#include "display/surface.h"

namespace bounce {

// Copies all of `source` 1:1 into `target` with its top-left corner at (x, y), clipped to
// `target`: what falls outside it is left out, whatever the position. Both surfaces are in
// the same pixel format.
void blit(const Surface& source, Surface& target, int x, int y);

// As blit, but leaves out every source pixel whose raw value is `key`: the drawing of a
// transparent picture item, see display/colour_key.h.
void blitKeyed(const Surface& source, Surface& target, int x, int y, DeviceColour key);

}  // namespace bounce
