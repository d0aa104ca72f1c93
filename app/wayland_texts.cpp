/*
 * Words the reasons for which a compositor cannot show the fields, and the loss of one that did.
 * Two of the sentences carry the error's detail, which is an interface in one and a list of
 * outputs in the other.
 */
#include "app/wayland_texts.h"

#include "display/escaped_text.h"

namespace bounce {

std::string waylandUnusableText(const WaylandUnusableError& error) {
    switch (error.reason()) {
        case WaylandUnusable::NoDisplayNamed:
            return "Kein Wayland-Compositor: WAYLAND_DISPLAY ist nicht gesetzt.";
        case WaylandUnusable::NoCompositor:
            return "Der Wayland-Compositor, den WAYLAND_DISPLAY nennt, ist nicht zu erreichen.";
        case WaylandUnusable::MissingInterface:
            return "Der Wayland-Compositor bietet " + error.detail() +
                   " nicht an, das die Stimulusfelder brauchen.";
        case WaylandUnusable::NoOutput:
            return "Der Wayland-Compositor hat keinen Bildschirm für das Projektionsfenster.";
        case WaylandUnusable::UnknownOutput:
            // These names come from the compositor, so they are escaped to keep the message on one
            // line.
            return "Der Wayland-Compositor hat keinen Bildschirm dieses Namens; er hat: " +
                   escapedText(error.detail());
        case WaylandUnusable::ShowsNothing:
            return "Der Wayland-Compositor zeigt das Projektionsfenster nicht.";
    }
    return {};
}

// Returned by value: a caller that passes on c_str() of the result may use it only within that
// same expression, as handleMessage does with end().
std::string waylandLostText() {
    return "Die Verbindung zum Wayland-Compositor ist abgebrochen.";
}

}  // namespace bounce
