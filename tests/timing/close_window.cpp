// Asks the window of the given name on DISPLAY to close, as a window manager's close button
// does (WM_DELETE_WINDOW): weston's X11 backend then takes away the output that window shows,
// as a monitor switched off or unplugged goes away.
//
//   close_window NAME
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Whether the window's _NET_WM_NAME, which weston sets, is `name`.
bool isNamed(Display* display, Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &count, &after, &value) != Success ||
        value == nullptr) {
        return false;
    }
    const bool same =
        format == 8 && std::strlen(name) == count && std::memcmp(value, name, count) == 0;
    XFree(value);
    return same;
}

std::optional<Window> windowNamed(Display* display, Window parent, const char* name) {
    if (isNamed(display, parent, name)) {
        return parent;
    }
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> window;
    for (unsigned int i = 0; i < count && !window; ++i) {
        window = windowNamed(display, children[i], name);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: no X display\n");
        return 1;
    }
    const std::optional<Window> window = windowNamed(display, DefaultRootWindow(display), argv[1]);
    if (!window) {
        std::fprintf(stderr, "close_window: no window \"%s\"\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
