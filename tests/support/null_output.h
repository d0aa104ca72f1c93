#pragma once

#include "display/field_output.h"

namespace bounce::testing {

// An output that takes every present and keeps nothing: for runs whose frames are looked at
// on the surfaces, or not at all.
class NullOutput : public FieldOutput {
  public:
    explicit NullOutput(PixelFormat format = PixelFormat::Xrgb8888) : format_(format) {}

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
