#pragma once

#include <stdexcept>
#include <string>

#include "display/pixel_format.h"
#include "display/surface.h"

namespace bounce {

enum class PresentTiming {
    // A present of the program: it starts at the next vertical blank.
    NextVerticalBlank,
    // A repaint the window system asked for: shown at once.
    Immediately,
};

// Why a drawing control could not be set up. The program tells the operator in words of its
// own (setUpText).
enum class SetUpFailure {
    // No connection to the display server could be made for the fields.
    NoConnection,
    // The connection to the display server broke.
    ConnectionLost,
    // The server can't make an image of the field's width x height.
    TooLarge,
    // The field's window is not on the server.
    WindowMissing,
    // A window of the field's depth can't show the fields pixel for pixel.
    UnsupportedDepth,
    // The server doesn't tell the field when its presents reach the screen.
    NoBlankEvents,
    // The Wayland compositor shows the field nowhere: it answers none of its presents.
    NotShown,
    // The connection to the Wayland compositor broke.
    CompositorLost,
};

// The numbers a set-up failure concerns; those its reason does not name stay 0.
struct SetUpFigures {
    int width = 0;
    int height = 0;
    int depth = 0;
};

// A drawing control could not be set up: the reason, with the numbers it concerns.
class SetUpError : public std::runtime_error {
  public:
    explicit SetUpError(SetUpFailure reason, SetUpFigures figures = {})
        : std::runtime_error("the drawing control could not be set up"),
          reason_(reason),
          figures_(figures) {}

    SetUpFailure reason() const { return reason_; }
    const SetUpFigures& figures() const { return figures_; }

  private:
    SetUpFailure reason_;
    SetUpFigures figures_;
};

// Where one drawing control's surface reaches the display: the field's own area of the
// screen. The projection window implements it on the X server (XFieldOutput), bounce-record on
// a canvas (CanvasOutput); tests record what reaches it.
class FieldOutput {
  public:
    virtual ~FieldOutput() = default;

    // Connects to the display for a surface of the given size and clears the control's
    // place to black. Throws SetUpError with the reason when that is impossible.
    virtual void connect(int width, int height) = 0;

    // The desktop's pixel format, which the control's surfaces take. Valid once connected.
    virtual PixelFormat pixelFormat() const = 0;

    // A surface of the connected size in that format, cleared to black. Where the screen has
    // memory that the display reads directly, the surface draws into it, so that a present
    // copies nothing; such a surface is valid until the next restore.
    virtual Surface makeSurface(int width, int height) {
        return Surface(pixelFormat(), width, height);
    }

    // Whether the connection was lost (a reset or lost context) since it was made.
    virtual bool isLost() const = 0;

    // Makes the connection anew after a loss and clears the control's place to black.
    // Returns whether that worked; a failed restore is tried again at the next call.
    virtual bool restore() = 0;

    // Copies the whole surface 1:1 to the control's place, limited to what is visible.
    virtual void present(const Surface& surface, PresentTiming timing) = 0;

    // The control's window has moved to (left, top) of the projection window's client area.
    virtual void moveTo(int left, int top) = 0;
};

}  // namespace bounce
