#include "app/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <cstdlib>
#include <string_view>

#include "display/escaped_text.h"
#include "display/visual_format.h"
#include "display/x11/x_visual.h"

namespace bounce {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// What a connection to DISPLAY finds on the screen it opens on: the depth and layout of its
// default visual, which the program's windows take. Nothing when no X server answers there.
struct ScreenVisual {
    int depth = 0;
    std::optional<VisualLayout> layout;
};

std::optional<ScreenVisual> screenVisual() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    std::optional<ScreenVisual> found;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        if (screens.rem > 0) {
            const xcb_screen_t* screen = screens.data;
            found = ScreenVisual{screen->root_depth,
                                 visualLayout(connection, screen->root_visual, screen->root_depth)};
        }
    }
    xcb_disconnect(connection);
    return found;
}

}  // namespace

void chooseX11Platform() {
    // The platform's own options after a colon ("xcb:nomitshm") are kept.
    if (!environment("QT_QPA_PLATFORM").starts_with("xcb")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

std::optional<std::string> displayProblem() {
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        return "keine Anzeige: DISPLAY ist nicht gesetzt, das Programm braucht X11";
    }
    const std::optional<ScreenVisual> screen = screenVisual();
    if (!screen) {
        return "keine Anzeige: der X-Server \"" + escapedText(display) + "\" ist nicht erreichbar";
    }
    const std::string depth = std::to_string(screen->depth);
    if (!depthSupported(screen->depth)) {
        return "der Bildschirm hat " + depth +
               " Bit Farbtiefe; das Programm braucht 15, 16, 24 oder 30 Bit";
    }
    if (!screen->layout || !pixelFormatFor(*screen->layout)) {
        // A colour-mapped visual or an unknown order of the colour bits: the depth alone
        // would let the program start, and its fields would then show nothing.
        return "der Bildschirm hat " + depth +
               " Bit Farbtiefe, aber keine Farbdarstellung, die das Programm Pixel für Pixel "
               "zeigen kann; es braucht TrueColor mit 15, 16, 24 oder 30 Bit";
    }
    return std::nullopt;
}

}  // namespace bounce
