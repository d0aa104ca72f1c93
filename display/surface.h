#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/colour.h"
#include "display/pixel_format.h"

namespace bounce {

// A rectangle of pixels in one pixel format that keeps its content until something
// draws over it. Rows are `pitch()` bytes apart, top row first.
class Surface {
public:
    Surface() = default;
    Surface(PixelFormat format, int width, int height);

    PixelFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return pitch_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* scanline(int y) { return bytes_.data() + static_cast<std::size_t>(y) * pitch_; }
    const std::uint8_t* scanline(int y) const {
        return bytes_.data() + static_cast<std::size_t>(y) * pitch_;
    }

    DeviceColour pixel(int x, int y) const;
    void setPixel(int x, int y, DeviceColour value);

    // Every pixel takes the raw value, cut to the bits that the format keeps.
    void fill(DeviceColour value);

private:
    PixelFormat format_ = PixelFormat::Xrgb8888;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace bounce
