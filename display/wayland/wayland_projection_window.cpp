#include "display/wayland/wayland_projection_window.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>

#include "display/answer_deadline.h"
#include "display/wayland/protocols/presentation-time-client-protocol.h"
#include "display/wayland/protocols/xdg-shell-client-protocol.h"
#include "display/wayland/wayland_connection.h"

namespace bounce {

namespace {

WaylandProjectionWindow& windowOf(void* data) {
    return *static_cast<WaylandProjectionWindow*>(data);
}

void onSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial) {
    windowOf(data).configured(serial);
}

constexpr xdg_surface_listener kShellSurfaceListener = {.configure = onSurfaceConfigure};

bool holdsActivated(const wl_array* states) {
    const auto* state = static_cast<const std::uint32_t*>(states->data);
    const std::size_t count = states->size / sizeof(std::uint32_t);
    return std::find(state, state + count, XDG_TOPLEVEL_STATE_ACTIVATED) != state + count;
}

void onToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height,
                         wl_array* states) {
    windowOf(data).resize(width, height, holdsActivated(states));
}

// Closing the window only hides it in the programs; here the fields go on until the run ends.
void onClose(void*, xdg_toplevel*) {}

// Bound at version 1, the shell sends neither; the listener still has their places.
void onConfigureBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void onWmCapabilities(void*, xdg_toplevel*, wl_array*) {}

constexpr xdg_toplevel_listener kToplevelListener = {.configure = onToplevelConfigure,
                                                     .close = onClose,
                                                     .configure_bounds = onConfigureBounds,
                                                     .wm_capabilities = onWmCapabilities};

void onSyncOutput(void*, struct wp_presentation_feedback*, wl_output*) {}

void onPresented(void* data, struct wp_presentation_feedback*, std::uint32_t, std::uint32_t,
                 std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {
    windowOf(data).answered(true);
}

void onDiscarded(void* data, struct wp_presentation_feedback*) {
    windowOf(data).answered(false);
}

constexpr wp_presentation_feedback_listener kFeedbackListener = {
    .sync_output = onSyncOutput, .presented = onPresented, .discarded = onDiscarded};

}  // namespace

WaylandProjectionWindow::WaylandProjectionWindow(WaylandConnection& connection)
    : connection_(connection),
      scale_(std::max(1, connection.output().scale)),
      width_(connection.output().width / scale_),
      height_(connection.output().height / scale_) {
    surface_ = wl_compositor_create_surface(connection.compositor());
    wl_surface_set_buffer_scale(surface_, scale_);
    shellSurface_ = xdg_wm_base_get_xdg_surface(connection.shell(), surface_);
    xdg_surface_add_listener(shellSurface_, &kShellSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(shellSurface_);
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_title(toplevel_, "Projektionsfenster");
    xdg_toplevel_set_app_id(toplevel_, "bounce");
    // On a monitor asked for by name, the window fills that output: a Wayland client cannot
    // say where a maximised window goes, only on which output it is full-screen.
    if (wl_output* output = connection.namedOutput()) {
        xdg_toplevel_set_fullscreen(toplevel_, output);
    } else {
        xdg_toplevel_set_maximized(toplevel_);
    }
    // The first commit carries no buffer: the compositor answers it with the window's size.
    wl_surface_commit(surface_);
    while (!configured_ && !connection.isLost()) {
        connection.dispatch();
    }
    connection.roundtrip();
}

WaylandProjectionWindow::~WaylandProjectionWindow() {
    if (feedback_ != nullptr) {
        wp_presentation_feedback_destroy(feedback_);
    }
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(shellSurface_);
    wl_surface_destroy(surface_);
}

void WaylandProjectionWindow::resize(int width, int height, bool activated) {
    if (activated != activated_) {
        connection_.noteNews();
    }
    activated_ = activated;
    // A size of 0 leaves it to the client: the window then fills the output.
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

void WaylandProjectionWindow::configured(std::uint32_t serial) {
    xdg_surface_ack_configure(shellSurface_, serial);
    configured_ = true;
    const int width = width_ * scale_;
    const int height = height_ * scale_;
    if (black_ == nullptr || black_->width() != width || black_->height() != height) {
        // The window's first present tells whether the compositor shows it (showsPresents).
        if (black_ == nullptr) {
            feedback_ = wp_presentation_feedback(connection_.presentation(), surface_);
            wp_presentation_feedback_add_listener(feedback_, &kFeedbackListener, this);
        }
        // The compositor only reads the black buffer, which never changes, so one is enough.
        black_ = std::make_unique<ShmBuffer>(connection_.shm(), width, height);
        wl_surface_attach(surface_, black_->buffer(), 0, 0);
        wl_surface_damage_buffer(surface_, 0, 0, width, height);
    }
    wl_surface_commit(surface_);
}

bool WaylandProjectionWindow::showsPresents() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
    while (feedback_ != nullptr && !connection_.isLost()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !connection_.dispatchWithin(left)) {
            break;
        }
    }
    if (feedback_ != nullptr) {
        // An answer that still comes finds no listener.
        wp_presentation_feedback_destroy(feedback_);
        feedback_ = nullptr;
    }
    return shown_;
}

void WaylandProjectionWindow::answered(bool shown) {
    wp_presentation_feedback_destroy(feedback_);
    feedback_ = nullptr;
    shown_ = shown;
}

void WaylandProjectionWindow::fillOutput(wl_output* output) {
    xdg_toplevel_set_fullscreen(toplevel_, output);
    wl_surface_commit(surface_);
}

void WaylandProjectionWindow::commit() {
    wl_surface_commit(surface_);
}

}  // namespace bounce
