#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "display/pixel_format.h"

namespace bounce {

// How the display server lays out the pixels of a window: what its visual says of the colours,
// and the bits per pixel, row padding and byte order of its images.
struct VisualLayout {
    // TrueColor is the one class whose pixel values are colours by themselves; the others go
    // through a colour map that the program does not control.
    enum class Class { TrueColor, Other };

    Class visualClass = Class::Other;
    int depth = 0;
    int bitsPerPixel = 0;
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
    std::endian imageByteOrder = std::endian::native;
    // Rows of an image are padded to a multiple of this many bits.
    int scanlinePad = 32;
};

// The surface format that a window of this layout shows pixel for pixel, or nothing when the
// program can't draw it exactly. The start-up check and the fields' set-up both ask this, so
// that a desktop accepted at start is one the fields can draw on.
std::optional<PixelFormat> pixelFormatFor(const VisualLayout& layout);

// Whether some layout of this depth is drawn exactly: 15, 16, 24 and 30 bits.
bool depthSupported(int depth);

}  // namespace bounce
