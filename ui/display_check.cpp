/*
 * Selects Qt's X11 platform and finds out whether the X display can be used. displayProblem tests
 * in order that DISPLAY is set, that a server answers and that its colour depth is supported, and
 * returns the first failure as a German message, or nothing when all three hold. chooseX11Platform
 * has to run before the Qt application is made, since Qt picks its platform then.
 */
#include "ui/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <cstdlib>
#include <string_view>

namespace bounce {

namespace {

// An unset variable reads as empty, so callers need no null check.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The depth of the screen that a connection to DISPLAY opens on, or nothing when no X server
// answers there.
std::optional<int> defaultScreenDepth() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    std::optional<int> depth;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // The iterator only steps forward: for DISPLAY ":0.1" the screen number is 1 and one step
        // is taken.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        if (screens.rem > 0) {
            depth = screens.data->root_depth;
        }
    }
    // xcb_connect returns an object even on failure, so it is released on both paths.
    xcb_disconnect(connection);
    return depth;
}

}  // namespace

void chooseX11Platform() {
    // The platform's own options after a colon ("xcb:nomitshm") are kept.
    if (!environment("QT_QPA_PLATFORM").starts_with("xcb")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

bool depthSupported(int depth) {
    return depth == 15 || depth == 16 || depth == 24 || depth == 30;
}

std::optional<std::string> displayProblem() {
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        return "keine Anzeige: DISPLAY ist nicht gesetzt, das Programm braucht X11";
    }
    const std::optional<int> depth = defaultScreenDepth();
    if (!depth) {
        return "keine Anzeige: der X-Server \"" + std::string(display) + "\" ist nicht erreichbar";
    }
    if (!depthSupported(*depth)) {
        return "der Bildschirm hat " + std::to_string(*depth) +
               " Bit Farbtiefe; das Programm braucht 15, 16, 24 oder 30 Bit";
    }
    return std::nullopt;
}

}  // namespace bounce
