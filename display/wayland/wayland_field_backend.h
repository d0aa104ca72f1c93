#pragma once

#include <memory>

#include "display/field_backend.h"
#include "display/present_options.h"

namespace bounce {

// The fields of the projection window on the Wayland compositor WAYLAND_DISPLAY names: a
// maximised black toplevel of their own with one subsurface a field, every present confirmed
// by the compositor's feedback on one timeline of refreshes; where `options` has presents not
// wait for the blank, they are committed without waiting for the feedback. Throws
// WaylandUnusableError where the compositor cannot show them.
std::unique_ptr<FieldBackend> makeWaylandFieldBackend(const PresentOptions& options = {});

// Whether the compositor WAYLAND_DISPLAY names could show the fields, found by connecting to it
// and asking for what they need, without opening a window. Throws WaylandUnusableError where
// it could not.
void checkWaylandFieldsUsable();

}  // namespace bounce
