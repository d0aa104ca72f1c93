/*
 * Stores pixels as bytes that a surface either owns or borrows, and reaches them through pixels_
 * in both cases. In an owning surface pixels_ points at the start of owned_; in a borrowing one
 * owned_ stays empty. Construction, copying and moving each have to keep that pairing.
 */
#include "display/surface.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace bounce {

// The initialisers build on one another in the order the class declares the members: 3 x 2 pixels
// of 2 bytes give a pitch of 6 and 12 zeroed bytes.
Surface::Surface(PixelFormat format, int width, int height)
    : format_(format),
      width_(width),
      height_(height),
      pitch_(width * bytesPerPixel(format)),
      owned_(static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height), 0),
      pixels_(owned_.data()) {
    // A negative size could only come from a layout table with a typo.
    assert(width >= 0 && height >= 0);
}

Surface Surface::inMemory(PixelFormat format, int width, int height, int pitch,
                          std::uint8_t* memory) {
    // A pitch shorter than a row would make rows overlap: a mistake of the caller.
    assert(width >= 0 && height >= 0 && pitch >= width * bytesPerPixel(format));
    Surface surface;
    surface.format_ = format;
    surface.width_ = width;
    surface.height_ = height;
    surface.pitch_ = pitch;
    surface.pixels_ = memory;
    return surface;
}

// Reads through other.pixels_ rather than other.owned_, so that a copy of borrowed memory gets
// bytes of its own. The pitch carries over, padding included.
Surface::Surface(const Surface& other)
    : format_(other.format_),
      width_(other.width_),
      height_(other.height_),
      pitch_(other.pitch_),
      owned_(other.pixels_, other.pixels_ + static_cast<std::size_t>(other.pitch_) * other.height_),
      pixels_(owned_.data()) {}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        *this = Surface(other);
    }
    return *this;
}

Surface::Surface(Surface&& other) noexcept {
    *this = std::move(other);
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        format_ = other.format_;
        width_ = other.width_;
        height_ = other.height_;
        pitch_ = other.pitch_;
        owned_ = std::move(other.owned_);
        // Moving the vector hands over its buffer at the same address, so this pointer stays right
        // for owned and borrowed pixels alike. The source is then left empty.
        pixels_ = other.pixels_;
        other.format_ = PixelFormat::Xrgb8888;
        other.width_ = other.height_ = other.pitch_ = 0;
        other.owned_.clear();
        other.pixels_ = nullptr;
    }
    return *this;
}

DeviceColour Surface::pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const std::uint8_t* at = scanline(y) + x * bytesPerPixel(format_);
    if (bytesPerPixel(format_) == 2) {
        std::uint16_t value;
        // memcpy reads the value whatever the alignment of its address.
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
    if (bytesPerPixel(format_) == 2) {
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
        // Copies the full pitch, so any padding after row 0 is repeated in the rows below.
        std::memcpy(scanline(y), scanline(0), static_cast<std::size_t>(pitch_));
    }
}

}  // namespace bounce
