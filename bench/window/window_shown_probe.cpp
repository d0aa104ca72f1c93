// Starts a program and measures how long after its start a window of it with a given title
// is on the screen, that is mapped and viewable: with a window manager, once the manager has
// mapped the frame around it as well.
//
//   window_shown_probe TITLE PROGRAM [ARGUMENTS...]
//
// Prints "<process id> <milliseconds>" once the window is viewable, then waits for the program
// to end and exits with its exit status, so that a script can work the program in between.
// The clock starts right before the fork, so the figure includes loading the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace bounce {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(30);
// How often the program's process is looked at while no X event comes.
constexpr int kPollMilliseconds = 100;
// Frames of a window manager nest the program's window a level or two below the root.
constexpr int kSearchDepth = 3;

// Windows can vanish between the event that named them and the request about them, as the
// program and the window manager go on working; such errors only mean "not this one".
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string windowTitle(Display* display, Window window) {
    const Atom names[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
    for (const Atom name : names) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 256, False, AnyPropertyType, &type,
                               &format, &count, &remaining, &data) == Success &&
            data != nullptr) {
            std::string title(reinterpret_cast<const char*>(data), format == 8 ? count : 0);
            XFree(data);
            if (!title.empty()) {
                return title;
            }
        }
    }
    return {};
}

// Whether a viewable window titled `title` lies at or below `window`. Only viewable windows
// can hold one, so the search stays out of everything hidden.
bool viewableWindowTitled(Display* display, Window window, std::string_view title, int depth);

// Whether a viewable window titled `title` lies among the children of `window`, or at most
// `depth` levels below them.
bool childTitled(Display* display, Window window, std::string_view title, int depth) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = viewableWindowTitled(display, children[i], title, depth);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

bool viewableWindowTitled(Display* display, Window window, std::string_view title, int depth) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return false;
    }
    if (windowTitle(display, window) == title) {
        return true;
    }
    return depth > 0 && childTitled(display, window, title, depth - 1);
}

bool shown(Display* display, std::string_view title) {
    return childTitled(display, DefaultRootWindow(display), title, kSearchDepth - 1);
}

pid_t start(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

// Waits for X events until the window is viewable. A window becomes viewable when the last
// of it and its ancestors is mapped, and every such map is reported to the window it was
// mapped in: the root for windows and frames at the top, the frame for a window the window
// manager moved into one. So the search runs after each map the root or a frame reports,
// and right after a frame starts reporting, in case it mapped the window just before.
std::optional<Clock::time_point> waitUntilShown(Display* display, std::string_view title, pid_t pid,
                                                Clock::time_point started) {
    const Window root = DefaultRootWindow(display);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - started < kGiveUpAfter) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            bool look = event.type == MapNotify;
            if (event.type == ReparentNotify && event.xreparent.parent != root) {
                XSelectInput(display, event.xreparent.parent, SubstructureNotifyMask);
                look = true;
            }
            if (look && shown(display, title)) {
                return Clock::now();
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "window_shown_probe: the program ended before showing \"%s\"\n",
                         std::string(title).c_str());
            return std::nullopt;
        }
        poll(&connection, 1, kPollMilliseconds);
    }
    std::fprintf(stderr, "window_shown_probe: no window \"%s\" within %lld s\n",
                 std::string(title).c_str(), static_cast<long long>(kGiveUpAfter.count()));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

int run(std::string_view title, char** command) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_shown_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    // Listening before the program starts, so that no map can come before it.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t pid = start(command);
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    const auto shownAt = waitUntilShown(display, title, pid, started);
    XCloseDisplay(display);
    if (!shownAt) {
        return 1;
    }
    std::printf("%d %.1f\n", static_cast<int>(pid),
                std::chrono::duration<double, std::milli>(*shownAt - started).count());
    std::fflush(stdout);

    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shown_probe TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    return bounce::run(argv[1], argv + 2);
}
