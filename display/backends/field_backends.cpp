/*
 * Builds the Wayland backend when the options ask for it, and the X backend otherwise or when the
 * one permitted fallback applies.
 */
#include "display/backends/field_backends.h"

#include "display/wayland/wayland_field_backend.h"
#include "display/wayland/wayland_unusable.h"
#include "display/x11/x_field_backend.h"

namespace bounce {

std::unique_ptr<FieldBackend> makeFieldBackend(PresentOptions options, FieldWindow& left,
                                               FieldWindow& right) {
    if (options.server == DisplayServer::Wayland) {
        try {
            return makeWaylandFieldBackend(options);
        } catch (const WaylandUnusableError& error) {
            if (error.reason() != WaylandUnusable::ShowsNothing || !options.xwaylandFallback) {
                throw;
            }
        }
        // The options are this function's own copy, so the X backend learns the reason while the
        // caller's stay unchanged.
        options.server = DisplayServer::X11;
        options.fallback = WaylandFallback::ShowsNothing;
    }
    return makeXFieldBackend(options, left, right);
}

}  // namespace bounce
