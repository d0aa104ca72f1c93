#pragma once

#include <cstdint>

#include "display/colour.h"

namespace bounce {

// Surfaces take the desktop's pixel format: 32-bit XRGB on a 24- or 32-bit desktop,
// RGB565 on a 16-bit one.
enum class PixelFormat { Xrgb8888, Rgb565 };

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? 2 : 4;
}

// The bits of a device colour that the format keeps; a raw value is cut to these.
constexpr DeviceColour significantBits(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? 0xFFFFu : 0xFFFFFFu;
}

// The one conversion from a colour into a device value, shared by pictures, colour keys
// and ToDeviceColor so that keys compare exactly as the converted pixels do.
constexpr DeviceColour toDeviceColour(PixelFormat format, Rgb rgb) {
    if (format == PixelFormat::Rgb565) {
        return (DeviceColour{rgb.red} >> 3) << 11 | (DeviceColour{rgb.green} >> 2) << 5 |
               DeviceColour{rgb.blue} >> 3;
    }
    return DeviceColour{rgb.red} << 16 | DeviceColour{rgb.green} << 8 | DeviceColour{rgb.blue};
}

// What a device value looks like on the screen, with each channel widened back to
// 8 bits the way displays do (the top bits repeated into the low ones).
constexpr Rgb fromDeviceColour(PixelFormat format, DeviceColour value) {
    if (format == PixelFormat::Rgb565) {
        const auto r5 = (value >> 11) & 0x1Fu;
        const auto g6 = (value >> 5) & 0x3Fu;
        const auto b5 = value & 0x1Fu;
        return Rgb{static_cast<std::uint8_t>(r5 << 3 | r5 >> 2),
                   static_cast<std::uint8_t>(g6 << 2 | g6 >> 4),
                   static_cast<std::uint8_t>(b5 << 3 | b5 >> 2)};
    }
    return Rgb{static_cast<std::uint8_t>((value >> 16) & 0xFFu),
               static_cast<std::uint8_t>((value >> 8) & 0xFFu),
               static_cast<std::uint8_t>(value & 0xFFu)};
}

}  // namespace bounce
