#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "display/field_output.h"
#include "display/present_log.h"
#include "display/x11/x_present.h"

class QWidget;

namespace bounce {

class ControlWindow;

// One drawing control's place on the screen: a native child window of its own, into which
// the X server copies the control's pixels on a blank of its own clock. The window system
// clips every copy to what is visible of the window.
class XFieldOutput : public FieldOutput {
  public:
    // Makes the control's window, hidden, inside `parent` under the object name `name`; it
    // appears once connected.
    XFieldOutput(QWidget& parent, const QString& name, XPresentConnection& connection, Field side);
    ~XFieldOutput() override;
    XFieldOutput(const XFieldOutput&) = delete;
    XFieldOutput& operator=(const XFieldOutput&) = delete;

    QWidget& container() const { return *container_; }

    // What to do when the window system asks for the control to be drawn again.
    void setRepaintHandler(std::function<void()> handler);

    // The server's name of the pixmap that holds the control's pixels, for tests.
    std::uint32_t pixmapId() const { return field_.pixmap(); }
    bool sharedMemory() const { return field_.sharedMemory(); }

    void connect(int width, int height) override;
    PixelFormat pixelFormat() const override { return field_.pixelFormat(); }
    Surface makeSurface(int width, int height) override;
    bool isLost() const override;
    bool restore() override;
    void present(const Surface& surface, PresentTiming timing) override;
    void moveTo(int left, int top) override;

  private:
    std::uint32_t windowId() const;
    int toLogical(int devicePixels) const;

    XField field_;
    ControlWindow* window_;
    QWidget* container_;
};

}  // namespace bounce
