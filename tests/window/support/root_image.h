#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "screen_pixels.h"

namespace bounce::testing {

// What the X server shows on the whole screen, read back pixel by pixel through a connection
// of the test's own, as raw pixel values of the screen's visual: 0xRRGGBB on a 24-bit
// screen, RGB565 on a 16-bit one, RGB555 on a 15-bit one, 10 bits a channel on a 30-bit one.
class RootImage {
  public:
    // Waits until the X server has carried out every request of the program under test, so
    // that its last swap is on the screen, then reads the screen.
    static RootImage grab();

    int width() const { return pixels_->width; }
    int height() const { return pixels_->height; }
    int depth() const { return pixels_->depth; }
    std::uint32_t raw(int x, int y) const { return pixels_->raw(x, y); }
    std::uint32_t raw(QPoint at) const { return raw(at.x(), at.y()); }

    // The first pixel of `area` (clipped to the screen) whose value differs from `value`, or
    // nothing when all are equal.
    std::optional<QPoint> firstNotEqual(QRect area, std::uint32_t value) const;

  private:
    explicit RootImage(std::shared_ptr<const ScreenPixels> pixels) : pixels_(std::move(pixels)) {}

    std::shared_ptr<const ScreenPixels> pixels_;
};

}  // namespace bounce::testing
