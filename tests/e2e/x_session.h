#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen_pixels.h"

namespace bounce::e2e {

struct Point {
    int x = 0;
    int y = 0;
};

// Left, right, top and bottom widths of the frame the window manager put around a window.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A connection of the test's own to the X server the program under test runs on: finds its
// windows by title and reads the screen, as a person looking at it would.
class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // A mapped top-level window of the program with exactly this title, if there is one.
    std::optional<Window> findWindow(const std::string& title);
    // Waits up to `seconds` for such a window.
    std::optional<Window> waitForWindow(const std::string& title, double seconds = 10);
    bool isViewable(Window window);
    std::string title(Window window);
    // Where the window's client area begins on the screen, and its size.
    Point clientOrigin(Window window);
    Point clientSize(Window window);
    FrameExtents frameExtents(Window window);
    std::optional<Window> activeWindow();
    // The window manager's windows from the bottom of its stack to the top.
    std::vector<Window> stackingOrder();
    // The screen rectangle of a window with its frame: left, top, width, height.
    std::vector<int> outerRect(Window window);
    // Asks the window to close, as a click on its frame's close box does.
    void closeThroughFrame(Window window);

    Display* display() const { return display_; }

  private:
    Display* display_;
};

// The whole screen as raw pixel values of its visual: 0xRRGGBB at 24 bits, RGB565 at 16.
class ScreenImage {
  public:
    static ScreenImage grab(XSession& session);

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    int depth() const { return pixels_.depth; }
    std::uint32_t raw(int x, int y) const { return pixels_.raw(x, y); }

  private:
    explicit ScreenImage(testing::ScreenPixels pixels) : pixels_(std::move(pixels)) {}

    testing::ScreenPixels pixels_;
};

// Runs xdotool with these arguments, as an operator's hand on keyboard and mouse.
void xdotool(const std::vector<std::string>& arguments);

}  // namespace bounce::e2e
