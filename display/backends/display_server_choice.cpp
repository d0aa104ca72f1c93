#include "display/backends/display_server_choice.h"

#include <cstdlib>

#include "display/wayland/wayland_field_backend.h"
#include "display/wayland/wayland_unusable.h"

namespace bounce {

FieldsChoice chooseDisplayServer(std::optional<DisplayServer> forced) {
    if (forced == DisplayServer::X11) {
        return {.server = DisplayServer::X11};
    }
    try {
        checkWaylandFieldsUsable();
        return {.server = DisplayServer::Wayland,
                .waylandForced = forced == DisplayServer::Wayland};
    } catch (const WaylandUnusableError& error) {
        // Without an X display to fall back on, why the compositor was refused is the one
        // thing the operator needs to know.
        const char* display = std::getenv("DISPLAY");
        const bool noX = display == nullptr || *display == '\0';
        if (forced == DisplayServer::Wayland ||
            (noX && error.reason() != WaylandUnusable::NoDisplayNamed)) {
            throw;
        }
        // A compositor that answered but lacks what the fields need is the desktop's: the
        // reports say why its fields are on XWayland rather than on it.
        if (error.reason() == WaylandUnusable::MissingInterface) {
            return {.server = DisplayServer::X11,
                    .fallback = WaylandFallback::MissingInterface,
                    .missingInterface = error.detail()};
        }
        return {.server = DisplayServer::X11};
    }
}

}  // namespace bounce
