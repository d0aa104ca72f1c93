#include "app/display_server_choice.h"

#include <cstdlib>

#include "display/wayland/wayland_field_backend.h"
#include "display/wayland/wayland_unusable.h"

namespace bounce {

DisplayServer chooseDisplayServer(std::optional<DisplayServer> forced) {
    if (forced == DisplayServer::X11) {
        return DisplayServer::X11;
    }
    try {
        checkWaylandFieldsUsable();
        return DisplayServer::Wayland;
    } catch (const WaylandUnusableError& error) {
        // Without an X display to fall back on, why the compositor was refused is the one
        // thing the operator needs to know.
        const char* display = std::getenv("DISPLAY");
        const bool noX = display == nullptr || *display == '\0';
        if (forced == DisplayServer::Wayland ||
            (noX && error.reason() != WaylandUnusable::NoDisplayNamed)) {
            throw;
        }
        return DisplayServer::X11;
    }
}

}  // namespace bounce
