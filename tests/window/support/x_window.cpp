/*
 * Each function opens its own connection to the X server and closes it before returning, so its
 * requests are not mixed with those on Qt's connection.
 */
#include "x_window.h"

#include <X11/Xlib.h>

namespace bounce::testing {

QString xWindowTitle(WId window) {
    Display* display = XOpenDisplay(nullptr);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts units of four bytes, so up to 4096 bytes of the title are read.
    XGetWindowProperty(display, static_cast<Window>(window), name, 0, 1024, False, utf8, &type,
                       &format, &count, &remaining, &data);
    const QString title =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    XFree(data);
    XCloseDisplay(display);
    return title;
}

void closeThroughFrame(WId window) {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
    XCloseDisplay(display);
}

}  // namespace bounce::testing

namespace bounce::testing {

void freePixmap(std::uint32_t pixmap) {
    Display* display = XOpenDisplay(nullptr);
    XFreePixmap(display, pixmap);
    // The round trip ensures that the server has handled the request before the test goes on.
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace bounce::testing
