#pragma once

#include <cstdint>

struct wl_compositor;
struct wl_cursor_theme;
struct wl_pointer;
struct wl_seat;
struct wl_shm;
struct wl_surface;

namespace bounce {

// The mouse pointer over the fields' window, as the compositor shows it for this connection:
// an arrow from the cursor theme, or nothing while a run wants none over the stimulus. A
// compositor asks the client for its cursor each time the pointer enters one of its surfaces,
// so the choice is made again there.
class WaylandPointer {
  public:
    WaylandPointer() = default;
    ~WaylandPointer();
    WaylandPointer(const WaylandPointer&) = delete;
    WaylandPointer& operator=(const WaylandPointer&) = delete;

    // The seat whose pointer it is, the first the compositor offers, taken as soon as it is
    // bound: the seat says at once whether it has a pointer.
    void useSeat(wl_seat* seat);
    // Where the arrow's surface and image come from, once they are bound.
    void useShm(wl_compositor* compositor, wl_shm* shm);
    // Whether the pointer is drawn over the window's surfaces.
    void setHidden(bool hidden);

    // What the seat's and the pointer's events deliver; public for their listeners.
    void seatCapabilities(std::uint32_t capabilities);
    void entered(std::uint32_t serial);
    void left();

  private:
    void apply();

    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_cursor_theme* theme_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;
    bool hidden_ = false;
    bool inside_ = false;
    std::uint32_t enterSerial_ = 0;
};

}  // namespace bounce
