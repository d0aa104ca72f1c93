#pragma once

#include <cstdint>

namespace bounce {

// The toolkit's handle of a native window, as the display server names it.
using NativeWindow = std::uintptr_t;

// The native window the toolkit made for one field, as the display server's side of the
// field sees it: it presents into the window, and the toolkit places and shows it.
class FieldWindow {
  public:
    virtual ~FieldWindow() = default;

    // The window's handle now; the toolkit may make the window anew under another one.
    virtual NativeWindow handle() const = 0;
    // Shows the window at the given size in device pixels.
    virtual void show(int width, int height) = 0;
    virtual void hide() = 0;
    // Waits a while for the window manager to put the shown window on the screen, so that
    // set-up ends with the field's place on the screen rather than pending.
    virtual void waitUntilExposed() = 0;
    // Whether any of the window can be seen.
    virtual bool isExposed() const = 0;
    // Moves the window to (left, top) of the projection window's client area, in device
    // pixels.
    virtual void moveTo(int left, int top) = 0;
};

}  // namespace bounce
