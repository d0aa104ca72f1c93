#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/colour.h"
#include "display/pixel_format.h"

namespace bounce {

// A rectangle of pixels in one pixel format that keeps its content until something
// draws over it. Rows are `pitch()` bytes apart, top row first.
//
// A surface owns its pixels, or draws into memory that belongs to whoever shows it (the
// memory the display server reads a field from), so that nothing is copied between drawing
// and showing. A copy of either kind owns its pixels.
class Surface {
  public:
    Surface() = default;
    Surface(PixelFormat format, int width, int height);
    // Pixels in `memory`, which must hold `height` rows of `pitch` bytes and outlive the surface.
    static Surface inMemory(PixelFormat format, int width, int height, int pitch,
                            std::uint8_t* memory);

    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    PixelFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return pitch_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* scanline(int y) { return pixels_ + static_cast<std::size_t>(y) * pitch_; }
    const std::uint8_t* scanline(int y) const {
        return pixels_ + static_cast<std::size_t>(y) * pitch_;
    }
    // Whether the surface draws straight into `memory`.
    bool drawsInto(const std::uint8_t* memory) const {
        return memory != nullptr && pixels_ == memory;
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
    std::vector<std::uint8_t> owned_;
    std::uint8_t* pixels_ = nullptr;
};

}  // namespace bounce
