#pragma once

#include "display/screen.h"

namespace bounce::testing {

// A screen that takes every present and keeps nothing: for runs whose frames are looked at
// on the surfaces, or not at all.
class NullScreen : public Screen {
  public:
    explicit NullScreen(PixelFormat format = PixelFormat::Xrgb8888) : format_(format) {}

    void connect(int, int) override {}
    PixelFormat pixelFormat() const override { return format_; }
    bool isLost() const override { return false; }
    bool restore() override { return true; }
    void present(const Surface&, PresentTiming) override {}
    void moveTo(int, int) override {}

  private:
    PixelFormat format_;
};

}  // namespace bounce::testing
