#pragma once

#include <cstdint>

#include "display/field_output.h"
#include "display/field_window.h"
#include "display/present_log.h"
#include "display/x11/x_field.h"

namespace bounce {

class XPresentConnection;

// One drawing control's place on the screen: a native child window of its own, into which
// the X server copies the control's pixels on a blank of its own clock. The window system
// clips every copy to what is visible of the window.
class XFieldOutput : public FieldOutput {
  public:
    XFieldOutput(FieldWindow& window, XPresentConnection& connection, Field side);

    // The server's name of the pixmap that holds the control's pixels, for tests.
    std::uint32_t pixmapId() const { return field_.pixmap(); }
    bool sharedMemory() const { return field_.sharedMemory(); }

    void connect(int width, int height) override;
    PixelFormat pixelFormat() const override { return field_.pixelFormat(); }
    Surface makeSurface(int width, int height) override;
    bool isLost() const override;
    bool restore() override;
    void present(const Surface& surface, PresentTiming timing) override;
    void moveTo(int left, int top) override { window_.moveTo(left, top); }

  private:
    std::uint32_t windowId() const { return static_cast<std::uint32_t>(window_.handle()); }

    FieldWindow& window_;
    XField field_;
};

}  // namespace bounce
