#include "display/surface.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace bounce {

Surface::Surface(PixelFormat format, int width, int height)
    : format_(format),
      width_(width),
      height_(height),
      pitch_(width * bytesPerPixel(format)),
      bytes_(static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height), 0) {
    // A negative size could only come from a layout table with a typo.
    assert(width >= 0 && height >= 0);
}

DeviceColour Surface::pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const std::uint8_t* at = scanline(y) + x * bytesPerPixel(format_);
    if (format_ == PixelFormat::Rgb565) {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Surface::setPixel(int x, int y, DeviceColour value) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    std::uint8_t* at = scanline(y) + x * bytesPerPixel(format_);
    value &= significantBits(format_);
    if (format_ == PixelFormat::Rgb565) {
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(at, &narrow, sizeof narrow);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
}

void Surface::fill(DeviceColour value) {
    if (empty()) {
        return;
    }
    value &= significantBits(format_);
    // Fill the first row pixel by pixel, then copy it down: one memcpy per row.
    for (int x = 0; x < width_; ++x) {
        setPixel(x, 0, value);
    }
    for (int y = 1; y < height_; ++y) {
        std::memcpy(scanline(y), scanline(0), static_cast<std::size_t>(pitch_));
    }
}

}  // namespace bounce
