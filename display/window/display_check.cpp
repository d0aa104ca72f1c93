#include "display/window/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace bounce {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The platform part of QT_QPA_PLATFORM: "xcb", "wayland", "offscreen", ... The variable may
// carry options after a colon and a list of fallbacks after semicolons; the first one counts.
std::string_view platformName(std::string_view setting) {
    return setting.substr(0, setting.find_first_of(":;"));
}

bool xDisplayReachable(std::string& reason) {
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        reason = "no display: DISPLAY is not set";
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable) {
        reason = "cannot connect to the X display \"" + std::string(display) + "\"";
    }
    return reachable;
}

}  // namespace

bool displayAvailable(std::string& reason) {
    const std::string_view platform = platformName(environment("QT_QPA_PLATFORM"));
    if (platform == "xcb") {
        return xDisplayReachable(reason);
    }
    if (platform.starts_with("wayland")) {
        if (environment("WAYLAND_DISPLAY").empty()) {
            reason = "no display: WAYLAND_DISPLAY is not set";
            return false;
        }
        return true;
    }
    if (!platform.empty()) {
        // Platforms such as offscreen, vnc or eglfs need no display server to be reached.
        return true;
    }
    // Without a choice Qt takes the session's own display: X, or Wayland where X is absent.
    std::string xReason;
    if (xDisplayReachable(xReason)) {
        return true;
    }
    if (!environment("WAYLAND_DISPLAY").empty()) {
        return true;
    }
    reason = xReason;
    return false;
}

}  // namespace bounce
