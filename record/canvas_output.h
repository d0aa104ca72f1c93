#pragma once

#include <cstddef>
#include <functional>

#include "display/field_output.h"
#include "record/field_canvas.h"

namespace bounce::record {

// The output of one drawing control when nothing is shown: a present puts the surface on the
// canvas at once, never waiting for a vertical blank, and then tells whoever counts the
// display's periods. The canvas starts black, as a control's place does when it is set up.
class CanvasOutput : public FieldOutput {
  public:
    using PresentHandler = std::function<void()>;

    CanvasOutput(FieldCanvas& canvas, std::size_t field, PixelFormat format,
                 PresentHandler onPresent);

    void connect(int width, int height) override;
    PixelFormat pixelFormat() const override { return format_; }
    bool isLost() const override { return false; }
    bool restore() override { return true; }
    void present(const Surface& surface, PresentTiming timing) override;
    // Nothing moves a field during a recording; its place on the canvas is fixed.
    void moveTo(int left, int top) override;

  private:
    FieldCanvas& canvas_;
    std::size_t field_;
    PixelFormat format_;
    PresentHandler onPresent_;
};

}  // namespace bounce::record
