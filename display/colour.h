#pragma once

#include <cstdint>

namespace bounce {

// A colour as the colour dialogs deliver it, 0x00BBGGRR. A negative value names a
// system colour by its index in the low byte.
using Colour = std::int32_t;

// A raw pixel value in the pixel format of one surface.
using DeviceColour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clRed = 0x0000FF;
// No colour at all; what it means as a colour key: display/colour_key.h.
inline constexpr Colour clNone = 0x1FFFFFFF;

constexpr Colour systemColour(int index) {
    return static_cast<Colour>(0x80000000u | static_cast<std::uint32_t>(index));
}

inline constexpr Colour clWindowText = systemColour(8);
inline constexpr Colour clBtnFace = systemColour(15);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Replaces a system colour by its value in the classic desktop colour scheme and drops
// every bit above bit 23, so that what remains is 0x00BBGGRR.
Rgb resolveColour(Colour colour);

}  // namespace bounce
