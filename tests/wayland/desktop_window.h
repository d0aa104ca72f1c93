#pragma once

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace bounce::testing {

// A window of the desktop's type on the X server DISPLAY names, filling its screen in one
// colour, as a desktop's shell shows its background: KWin without Plasma's shell shows nothing
// but black where no window lies, which a test cannot tell from the projection window's black.
// KWin keeps such a window below every other one. It stays as long as the object.
class DesktopWindow {
  public:
    // Nothing where DISPLAY names no X server that takes the window.
    static std::unique_ptr<DesktopWindow> show(std::uint32_t rgb);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

  private:
    explicit DesktopWindow(xcb_connection_t* connection) : connection_(connection) {}
    xcb_connection_t* connection_;
};

}  // namespace bounce::testing
