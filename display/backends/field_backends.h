#pragma once

#include <memory>

#include "display/field_backend.h"
#include "display/field_window.h"
#include "display/present_options.h"

namespace bounce {

// The one place the fields of a display server are made, for the projection window, and so
// for the programs, bounce-timing and the benchmarks alike. A new display server plugs in
// here, beside DisplayServer (display/display_server.h) and chooseDisplayServer
// (display_server_choice.h), which decides between them.
//
// `options.server` says which: on X, the fields present into the toolkit's windows `left` and
// `right`; on a Wayland compositor, in a window of their own there. A compositor that shows
// nothing presented to it has them on X instead, where `options.xwaylandFallback` allows it
// (the toolkit's windows being on its XWayland), the clock saying why; otherwise, and for
// every other reason a compositor cannot show them, this throws WaylandUnusableError.
std::unique_ptr<FieldBackend> makeFieldBackend(PresentOptions options, FieldWindow& left,
                                               FieldWindow& right);

}  // namespace bounce
