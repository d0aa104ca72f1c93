/*
 * Finds and questions the windows of an X server over one connection, and drives them from
 * outside. A title search walks the whole window tree, drops what is not viewable and compares
 * titles; waiting for a window repeats that search. Geometry comes from the server, while frame
 * widths, active window and stacking order are properties read through one shared helper that
 * gives an empty list when there is nothing to read. Screen grabs borrow the same connection, and
 * keyboard and mouse input goes through a child process.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace bounce::e2e {

namespace {

// Gives an empty list when the request fails, the property is absent or its items are not 32 bits
// wide. The length of 64 caps the result at 64 items.
std::vector<long> cardinals(Display* display, Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib delivers 32-bit items as an array of C longs, even where a long has 64 bits, so the
        // data must not be read as 4-byte integers.
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    // Stands outside the check above because Xlib may hand out a buffer for a property of another
    // format too.
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

// The window that carries the title: the client window the program made, not the frame the
// window manager put around it.
void collect(Display* display, Window window, std::vector<Window>& found) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        found.push_back(children[i]);
        // A window manager may nest the client window inside its frame, so the root's direct
        // children are not enough. Each window is listed before its descendants; the starting
        // window itself is not listed.
        collect(display, children[i], found);
    }
    if (children != nullptr) {
        XFree(children);
    }
}

// The program's windows come and go while the test looks at them: a window that vanished
// between two requests is simply not there any more, not a reason to end the test.
int ignoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the process on the first request to a vanished window.
    XSetErrorHandler(ignoreVanishedWindows);
}

XSession::~XSession() {
    XCloseDisplay(display_);
}

std::string XSession::title(Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string result;
    // The length counts 4-byte units, so up to 4096 bytes are read. A window without this
    // property, or with one of another type, has an empty title.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display_, "UTF8_STRING", False), &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        result.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return result;
}

bool XSession::isViewable(Window window) {
    XWindowAttributes attributes;
    // The order matters: the attributes are filled in only when the request succeeds. IsViewable
    // also requires every ancestor to be mapped.
    return XGetWindowAttributes(display_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

std::optional<Window> XSession::findWindow(const std::string& wanted) {
    std::vector<Window> windows;
    collect(display_, DefaultRootWindow(display_), windows);
    for (Window window : windows) {
        // With several matches the first in tree order wins.
        if (isViewable(window) && title(window) == wanted) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<Window> XSession::waitForWindow(const std::string& wanted, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Looks at least once, even when `seconds` is 0.
    do {
        if (auto window = findWindow(wanted)) {
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

Point XSession::clientOrigin(Window window) {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

Point XSession::clientSize(Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

FrameExtents XSession::frameExtents(Window window) {
    const std::vector<long> v = cardinals(display_, window, "_NET_FRAME_EXTENTS");
    // A window without the property counts as frameless, which makes its outer rectangle equal to
    // its client area.
    if (v.size() != 4) {
        return {};
    }
    return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
            static_cast<int>(v[3])};
}

std::optional<Window> XSession::activeWindow() {
    const std::vector<long> v =
        cardinals(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    if (v.empty() || v[0] == 0) {
        return std::nullopt;
    }
    return static_cast<Window>(v[0]);
}

std::vector<Window> XSession::stackingOrder() {
    const std::vector<long> v =
        cardinals(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING");
    return std::vector<Window>(v.begin(), v.end());
}

// A client area of 640 x 480 at (100, 120) with frame widths of 4 left, 4 right, 24 top and 4
// bottom gives {96, 96, 648, 508}.
std::vector<int> XSession::outerRect(Window window) {
    const Point origin = clientOrigin(window);
    const Point size = clientSize(window);
    const FrameExtents frame = frameExtents(window);
    return {origin.x - frame.left, origin.y - frame.top, size.x + frame.left + frame.right,
            size.y + frame.top + frame.bottom};
}

void XSession::closeThroughFrame(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    // No reply is awaited, so without the flush the message could stay in Xlib's output buffer.
    // The window may still be open on return.
    XFlush(display_);
}

ScreenImage ScreenImage::grab(XSession& session) {
    return ScreenImage(testing::readScreenPixels(session.display()));
}

void xdotool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = "xdotool";
    argv.push_back(program.data());
    // execvp wants pointers to writable characters; the copies provide them and must stay
    // unchanged in number while argv points into them.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp("xdotool", argv.data());
        // Reached only if xdotool could not be started. _exit keeps the child from running the
        // test's exit handlers or flushing its inherited output buffers a second time.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("xdotool failed");
    }
}

}  // namespace bounce::e2e
