#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/display_clock.h"

struct xcb_connection_t;

namespace bounce {

// What the X server says about the displays of its screen (RandR), about itself (XWayland or
// not) and about a compositing manager, read on the projection window's own connection. The
// CRTCs are read once and again only after RandR has notified a change, so that a run's start
// costs no more than a few requests.
class XDisplayWatch {
  public:
    // Starts following RandR's notifications on screen `screenNumber` of `connection`.
    void attach(xcb_connection_t* connection, int screenNumber);

    // Takes note of an event read from the connection's queue, by its response type: a RandR
    // notification makes the CRTCs be read anew when next needed.
    void noteEvent(std::uint8_t responseType);

    // The display that shows the most of `window` now. The caller reads the connection's queue
    // first, so that every notification that has come is noted.
    DisplayUnderWindow displayUnder(std::uint32_t window);
    // Whether RandR has notified a change since the displays were last read.
    bool changed() const { return stale_; }
    // XWayland or an X server of its own; known once displayUnder has read the outputs.
    ServerKind serverKind() const { return server_; }
    // The name of the compositing manager that owns the screen's _NET_WM_CM_S selection, ""
    // where none does, "unknown" where it does not say its name.
    std::string compositingManager() const;
    // Asks a compositing manager to leave `window` alone, so that it reaches the screen as the
    // server's presents put it there rather than a frame of the compositor later.
    void bypassCompositor(std::uint32_t window) const;

  private:
    struct Crtc {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        DisplayUnderWindow display = {};
    };

    void readCrtcs();
    std::uint32_t atom(const std::string& name) const;
    std::string windowName(std::uint32_t window) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int screenNumber_ = 0;
    bool hasRandr_ = false;
    std::uint8_t randrEvents_ = 0;
    bool stale_ = true;
    bool xwaylandExtension_ = false;
    ServerKind server_ = ServerKind::Native;
    std::vector<Crtc> crtcs_;
};

}  // namespace bounce
