#pragma once

#include <memory>

#include "display/field_backend.h"
#include "display/present_options.h"

namespace bounce {

// The fields of the projection window on the Wayland compositor WAYLAND_DISPLAY names: a
// black toplevel of their own, maximised, or full-screen on the output `options.waylandOutput`
// names, with one desynchronised subsurface a field, every present confirmed by the
// compositor's feedback on one timeline of refreshes; where `options` has presents not wait
// for the blank, they are committed without waiting for the feedback. Throws
// WaylandUnusableError where the compositor cannot show them: it lacks an interface they
// need, has no output of the name asked for, or did not show the window's first present
// within kAnswerDeadline (ShowsNothing, which makeFieldBackend answers with XWayland).
//
// What it does, and does not:
// - No target blank: Wayland has no way to ask for one. Each present is committed at once and
//   waits for the compositor's feedback (wp_presentation), which says the refresh it reached,
//   its time and its flags; the log judges it against the refresh after the previous
//   present's. A present not answered within kAnswerDeadline counts as dropped.
// - Checks the compositor's clock from that feedback: the flags (vsync, hw clock) give the
//   Wayland row of the clocks (judgeCompositorClock); the refresh counter is believed only
//   while it agrees with the presents' times and the period, else the times in refresh
//   periods count (RefreshReckoning); the presents' spacing is set beside the period
//   (PresentSpacing).
// - Shared memory: always, two wl_shm buffers a field, in turn.
// - Buffer scale: yes, the output's, so that each pixel of a buffer is one of the display's.
// - A lost output is followed: where the window's output (the one asked for by name, or else
//   the compositor's first) goes away during a run, the run goes on and its clock is
//   WaylandDisplayGone; where an output of the name asked for comes back, the window fills it
//   again. A lost compositor is noticed (connectionLost).
// - The pointer over the fields' window, the first seat's, is hidden during a run
//   (setPointerHidden).
// - No compositing manager to bypass: the compositor composes the subsurfaces itself.
// - Its fallback is the factory's: XWayland for a compositor that shows nothing, where the
//   toolkit's windows are on it.
std::unique_ptr<FieldBackend> makeWaylandFieldBackend(const PresentOptions& options = {});

// Whether the compositor WAYLAND_DISPLAY names could show the fields, found by connecting to it
// and asking for what they need, without opening a window. Throws WaylandUnusableError where
// it could not.
void checkWaylandFieldsUsable();

}  // namespace bounce
