#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

namespace bounce::testing {

// What the X server shows on the whole screen, read back pixel by pixel through a connection
// of the test's own, as raw pixel values of the screen's visual: 0xRRGGBB on a 24-bit
// screen, RGB565 on a 16-bit one.
class RootImage {
  public:
    // Waits until the X server has carried out every request of the program under test, so
    // that its last swap is on the screen, then reads the screen.
    static RootImage grab();

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    std::uint32_t raw(int x, int y) const;
    std::uint32_t raw(QPoint at) const { return raw(at.x(), at.y()); }

    // The first pixel of `area` (clipped to the screen) whose value differs from `value`, or
    // nothing when all are equal.
    std::optional<QPoint> firstNotEqual(QRect area, std::uint32_t value) const;

  private:
    RootImage() = default;

    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    std::shared_ptr<const std::uint32_t[]> pixels_;
};

}  // namespace bounce::testing
