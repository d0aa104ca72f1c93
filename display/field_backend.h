#pragma once

#include <cstdint>
#include <vector>

#include "display/display_clock.h"
#include "display/field_output.h"
#include "display/field_window.h"
#include "display/present_log.h"
#include "display/typed_key.h"

namespace bounce {

// A display server's side of the projection window's two fields: where their surfaces reach
// the screen, the log of their presents on one timeline of blanks, and the clock that paces
// a run. The projection window owns one, made by makeFieldBackend
// (display/backends/field_backends.h), and presents through nothing else. What each one does
// and does not do is listed at the top of display/x11/x_field_backend.h and
// display/wayland/wayland_field_backend.h.
class FieldBackend {
  public:
    virtual ~FieldBackend() = default;

    // Where the field on `side` presents.
    virtual FieldOutput& output(Field side) = 0;

    // Every present of both fields, and how they reached the screen.
    virtual const PresentLog& log() const = 0;
    // The display under the projection window and the clock that paced the current run.
    virtual const RunClock& runClock() const = 0;
    // Whether the server reads both fields from shared memory.
    virtual bool sharedMemory() const = 0;

    // Asks a compositing manager to leave `projectionWindow` to the fields' presents.
    virtual void bypassCompositor(NativeWindow projectionWindow) = 0;
    // A run starts: the clock that paces it is chosen for the display under
    // `projectionWindow`, and its presents are counted afresh.
    virtual void startRun(NativeWindow projectionWindow) = 0;
    // The run goes on after its frame timer paused.
    virtual void resumeRun() = 0;
    // The run has ended.
    virtual void endRun() = 0;

    // Whether the fields lie in a window of the server's side's own rather than in the
    // toolkit's projection window, which then never shows. On X they lie in the toolkit's.
    virtual bool hasOwnWindow() const { return false; }
    // The descriptor on which the own window's connection has events to handle, or -1 where
    // the toolkit's event loop handles them all.
    virtual int eventDescriptor() const { return -1; }
    // Handles what came on that connection: the window's size, its activation, the
    // compositor's checks that the program still answers.
    virtual void handleEvents() {}
    // Whether the own window is the one the desktop's input goes to.
    virtual bool ownWindowActive() const { return false; }
    // The keys pressed in the own window since the last call, oldest first; the toolkit's
    // window has its keys from the toolkit.
    virtual std::vector<TypedKey> takeTypedKeys() { return {}; }
    // A descriptor readable while the own window has news that handleEvents did not bring (a
    // key typed, its activation changed: read from the connection while a present waited), or
    // -1; takeNews quiets it.
    virtual int newsDescriptor() const { return -1; }
    virtual void takeNews() {}
    // Whether the connection to the display server broke; the toolkit notices that of its own.
    virtual bool connectionLost() const { return false; }
    // Whether the mouse pointer is drawn over the own window; the toolkit's window has its
    // pointer from the toolkit.
    virtual void setPointerHidden(bool) {}
};

}  // namespace bounce
