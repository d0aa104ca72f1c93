#pragma once

#include <cstdint>

#include "display/colour.h"

namespace bounce {

// Surfaces take the desktop's pixel format: 32-bit XRGB on a 24-bit desktop, RGB565 on a 16-bit
// one, RGB555 in 16-bit pixels on a 15-bit one, and 10 bits a channel in 32-bit pixels on a
// 30-bit one, red or blue in the high bits as the desktop's visual has it.
enum class PixelFormat { Xrgb8888, Rgb565, Rgb555, X2r10g10b10, X2b10g10r10 };

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgb565 || format == PixelFormat::Rgb555 ? 2 : 4;
}

// Whether the format keeps 10 bits a channel.
constexpr bool tenBitsPerChannel(PixelFormat format) {
    return format == PixelFormat::X2r10g10b10 || format == PixelFormat::X2b10g10r10;
}

// The bits of a device colour that the format keeps; a raw value is cut to these.
constexpr DeviceColour significantBits(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgb565:
            return 0xFFFFu;
        case PixelFormat::Rgb555:
            return 0x7FFFu;
        case PixelFormat::X2r10g10b10:
        case PixelFormat::X2b10g10r10:
            return 0x3FFFFFFFu;
        case PixelFormat::Xrgb8888:
            break;
    }
    return 0xFFFFFFu;
}

// An 8-bit channel widened to 10 bits by repeating its top bits below it: 0 stays 0, 255
// becomes 1023, and every step of the 8-bit scale stays a step of its own, so distinct
// colours stay distinct, as colour keys need (display/colour_key.h).
constexpr DeviceColour widenTo10Bits(std::uint8_t channel) {
    return DeviceColour{channel} << 2 | DeviceColour{channel} >> 6;
}

// The pixel value that shows a colour on a surface of `format`: the one conversion from a
// colour into a device value, for the pixels of pictures, colour keys (display/colour_key.h)
// and ToDeviceColor. Formats with fewer bits keep the top bits of each channel.
constexpr DeviceColour encodePixel(PixelFormat format, Rgb rgb) {
    const DeviceColour red = rgb.red;
    const DeviceColour green = rgb.green;
    const DeviceColour blue = rgb.blue;
    switch (format) {
        case PixelFormat::Rgb565:
            return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
        case PixelFormat::Rgb555:
            return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
        case PixelFormat::X2r10g10b10:
            return widenTo10Bits(rgb.red) << 20 | widenTo10Bits(rgb.green) << 10 |
                   widenTo10Bits(rgb.blue);
        case PixelFormat::X2b10g10r10:
            return widenTo10Bits(rgb.blue) << 20 | widenTo10Bits(rgb.green) << 10 |
                   widenTo10Bits(rgb.red);
        case PixelFormat::Xrgb8888:
            break;
    }
    return red << 16 | green << 8 | blue;
}

// The inverse of encodePixel: what a device value looks like on the screen in 8 bits a channel:
// narrower channels widened back the way displays do (the top bits repeated into the low ones),
// 10-bit channels cut to their top 8 bits, which gives back exactly the colour a picture pixel was
// converted from.
constexpr Rgb decodePixel(PixelFormat format, DeviceColour value) {
    const auto widen5 = [](DeviceColour v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
    const auto narrow10 = [](DeviceColour v) { return static_cast<std::uint8_t>(v >> 2); };
    switch (format) {
        case PixelFormat::Rgb565: {
            const auto g6 = (value >> 5) & 0x3Fu;
            return Rgb{widen5((value >> 11) & 0x1Fu), static_cast<std::uint8_t>(g6 << 2 | g6 >> 4),
                       widen5(value & 0x1Fu)};
        }
        case PixelFormat::Rgb555:
            return Rgb{widen5((value >> 10) & 0x1Fu), widen5((value >> 5) & 0x1Fu),
                       widen5(value & 0x1Fu)};
        case PixelFormat::X2r10g10b10:
            return Rgb{narrow10((value >> 20) & 0x3FFu), narrow10((value >> 10) & 0x3FFu),
                       narrow10(value & 0x3FFu)};
        case PixelFormat::X2b10g10r10:
            return Rgb{narrow10(value & 0x3FFu), narrow10((value >> 10) & 0x3FFu),
                       narrow10((value >> 20) & 0x3FFu)};
        case PixelFormat::Xrgb8888:
            break;
    }
    return Rgb{static_cast<std::uint8_t>((value >> 16) & 0xFFu),
               static_cast<std::uint8_t>((value >> 8) & 0xFFu),
               static_cast<std::uint8_t>(value & 0xFFu)};
}

// The device value that a raw fill value stands for on a surface of `format`. The calibration
// lights its fields with the raw value 0x00FFFFFF and a stop blanks them with 0, values written
// for the 16-, 24- and 32-bit desktops the program was made for, where they are white and black
// in every format (a 16- or 15-bit surface keeps the low bits, all ones). Taken as it is, a
// 30-bit surface would show 0x00FFFFFF as a dim blue-green, so there the raw value is read as
// the 32-bit XRGB pixel it is on those desktops and widened as every colour is.
constexpr DeviceColour rawFillValue(PixelFormat format, DeviceColour raw) {
    if (tenBitsPerChannel(format)) {
        return encodePixel(format, decodePixel(PixelFormat::Xrgb8888, raw));
    }
    return raw;
}

}  // namespace bounce
