#pragma once

#include <cstdint>
#include <memory>

#include "display/wayland/shm_buffer.h"

struct wl_output;
struct wl_surface;
struct wp_presentation_feedback;
struct xdg_surface;
struct xdg_toplevel;

namespace bounce {

class WaylandConnection;

// The projection window on the compositor: a maximised toplevel titled "Projektionsfenster"
// whose own surface shows nothing but black. The fields are its subsurfaces. On an output the
// compositor scales, its buffer has the output's scale, so that it covers the output pixel for
// pixel; its size and its subsurfaces' places are in the compositor's logical units, `scale`
// device pixels each.
class WaylandProjectionWindow {
  public:
    // Makes the window and waits until the compositor has given it its size and it shows.
    explicit WaylandProjectionWindow(WaylandConnection& connection);
    ~WaylandProjectionWindow();
    WaylandProjectionWindow(const WaylandProjectionWindow&) = delete;
    WaylandProjectionWindow& operator=(const WaylandProjectionWindow&) = delete;

    wl_surface* surface() const { return surface_; }
    // How many device pixels a logical unit of the window has each way.
    int scale() const { return scale_; }
    // Commits the window's own surface, which is when its subsurfaces' new places take effect.
    void commit();
    // Makes the window full-screen on `output` again, where the monitor asked for came back.
    void fillOutput(wl_output* output);

    // Whether the desktop's input goes to the window, as the compositor last said.
    bool activated() const { return activated_; }

    // Waits for the compositor's word on the window's first present, its black, for at most
    // the answer deadline: whether the compositor showed it. One that discards it, or does not
    // answer (a headless sway, a shell that maps the window nowhere), would show the fields
    // nowhere either.
    bool showsPresents();
    // What the feedback on that present delivers.
    void answered(bool shown);

    // What the compositor's configure events deliver.
    void resize(int width, int height, bool activated);
    void configured(std::uint32_t serial);

  private:
    WaylandConnection& connection_;
    wl_surface* surface_ = nullptr;
    xdg_surface* shellSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    int scale_ = 1;
    // In logical units.
    int width_ = 0;
    int height_ = 0;
    bool configured_ = false;
    bool activated_ = false;
    // The feedback on the window's first present, until it is answered, and what it said.
    struct wp_presentation_feedback* feedback_ = nullptr;
    bool shown_ = false;
    std::unique_ptr<ShmBuffer> black_;
};

}  // namespace bounce
