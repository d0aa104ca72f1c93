#include "operator_hand.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bounce::e2e {

std::vector<std::string> movingDotsKeys(Build build) {
    const std::string wanted = build == Build::Full ? "full" : "reduced";
    std::ifstream file(BOUNCE_MOVING_DOTS_KEYS);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name != wanted) {
            continue;
        }
        std::vector<std::string> keys;
        for (std::string key; words >> key;) {
            keys.push_back(key);
        }
        return keys;
    }
    throw std::runtime_error(std::string("no line \"") + wanted + "\" in " +
                             BOUNCE_MOVING_DOTS_KEYS);
}

namespace {

// Whether the X server's keyboard focus lies in the window: on it or on a window inside it.
bool hasFocus(Display* display, Window window) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    while (focus != 0 && focus != PointerRoot && focus != window) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0) {
            return false;
        }
        if (children != nullptr) {
            XFree(children);
        }
        focus = parent == root ? 0 : parent;
    }
    return focus == window;
}

}  // namespace

void typeInto(Window window, const std::vector<std::string>& keys) {
    xdotool({"windowactivate", "--sync", std::to_string(window)});
    // The window manager names the window active before the keyboard focus has moved there,
    // and a key typed in between goes to the window that had it; a person types once the
    // window shows that it has the focus. Its own connection: the callers' may be busy.
    static Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!hasFocus(display, window)) {
        if (std::chrono::steady_clock::now() >= until) {
            throw std::runtime_error("window " + std::to_string(window) +
                                     " did not get the keyboard focus");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> arguments{"key", "--delay", "40"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    xdotool(arguments);
}

bool chooseMovingDots(XSession& x, Window panel, Build build) {
    typeInto(panel, {"alt+e"});
    const auto dialog = x.waitForWindow("Eigenschaften");
    if (!dialog) {
        return false;
    }
    std::vector<std::string> keys = movingDotsKeys(build);
    keys.push_back("Return");
    typeInto(*dialog, keys);
    // "ok" shows the panel again; an operator waits for it before going on.
    return x.waitForWindow("ZEL").has_value();
}

}  // namespace bounce::e2e
