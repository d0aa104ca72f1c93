/*
 * Sets the cursor the compositor draws while the pointer is over this connection's surfaces. Seat
 * events make the wl_pointer, and its enter and leave events record whether the pointer is inside
 * and with which serial. Both entered() and setHidden() end in apply(), which sends either the
 * theme's arrow or no cursor. A choice made while the pointer is outside is kept in `hidden_` and
 * sent at the next enter.
 */
#include "display/wayland/wayland_pointer.h"

#include <wayland-client.h>
#include <wayland-cursor.h>

namespace bounce {

namespace {

// The cursor size most desktops use; the theme's own size where it has no other.
constexpr int kCursorSize = 24;

WaylandPointer& pointerOf(void* data) {
    return *static_cast<WaylandPointer*>(data);
}

void onCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    pointerOf(data).seatCapabilities(capabilities);
}

void onSeatName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener kSeatListener = {.capabilities = onCapabilities, .name = onSeatName};

void onEnter(void* data, wl_pointer*, std::uint32_t serial, wl_surface*, wl_fixed_t, wl_fixed_t) {
    pointerOf(data).entered(serial);
}

void onLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
    pointerOf(data).left();
}

// Only entering and leaving matter for the cursor; the other events need a function because
// libwayland aborts on a null entry.
void onMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void onButton(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void onAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void onFrame(void*, wl_pointer*) {}
void onAxisSource(void*, wl_pointer*, std::uint32_t) {}
void onAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void onAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void onAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

// Bound at version 1, the pointer sends only enter, leave, motion, button and axis; the
// listener still has places for the rest.
constexpr wl_pointer_listener kPointerListener = {.enter = onEnter,
                                                  .leave = onLeave,
                                                  .motion = onMotion,
                                                  .button = onButton,
                                                  .axis = onAxis,
                                                  .frame = onFrame,
                                                  .axis_source = onAxisSource,
                                                  .axis_stop = onAxisStop,
                                                  .axis_discrete = onAxisDiscrete,
                                                  .axis_value120 = onAxisValue120};

}  // namespace

WaylandPointer::~WaylandPointer() {
    // The surface goes before the theme, since the theme owns the buffer attached to it.
    if (cursorSurface_ != nullptr) {
        wl_surface_destroy(cursorSurface_);
    }
    if (theme_ != nullptr) {
        wl_cursor_theme_destroy(theme_);
    }
    if (pointer_ != nullptr) {
        wl_pointer_destroy(pointer_);
    }
    if (seat_ != nullptr) {
        wl_seat_destroy(seat_);
    }
}

void WaylandPointer::useSeat(wl_seat* seat) {
    seat_ = seat;
    wl_seat_add_listener(seat_, &kSeatListener, this);
}

// Both stay the caller's: the destructor does not destroy them, so they must remain valid while
// apply() can run. Nothing is drawn here; the arrow appears at the next enter or setHidden().
void WaylandPointer::useShm(wl_compositor* compositor, wl_shm* shm) {
    compositor_ = compositor;
    shm_ = shm;
}

void WaylandPointer::seatCapabilities(std::uint32_t capabilities) {
    // The null check keeps a repeated announcement from making a second pointer.
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) != 0 && pointer_ == nullptr) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &kPointerListener, this);
    }
}

void WaylandPointer::entered(std::uint32_t serial) {
    inside_ = true;
    // A cursor request must carry the serial of the latest enter, or the compositor ignores it;
    // setHidden() reuses the one stored here.
    enterSerial_ = serial;
    apply();
}

void WaylandPointer::left() {
    inside_ = false;
}

void WaylandPointer::setHidden(bool hidden) {
    hidden_ = hidden;
    apply();
}

void WaylandPointer::apply() {
    // Outside the surfaces there is no valid enter serial to send, so the request waits for
    // entered().
    if (pointer_ == nullptr || !inside_) {
        return;
    }
    if (hidden_ || compositor_ == nullptr) {
        // A null surface hides the cursor. It is also sent before useShm(), when no arrow can be
        // made yet.
        wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
        return;
    }
    if (theme_ == nullptr) {
        // Without XCURSOR_THEME, the desktop's default theme, or libwayland-cursor's own
        // arrows where none is installed.
        theme_ = wl_cursor_theme_load(nullptr, kCursorSize, shm_);
    }
    wl_cursor* arrow = theme_ != nullptr ? wl_cursor_theme_get_cursor(theme_, "left_ptr") : nullptr;
    // Without an arrow, the cursor stays as it was, and the next apply() tries again.
    if (arrow == nullptr || arrow->image_count == 0) {
        return;
    }
    // An animated cursor has several images; only its first is shown.
    wl_cursor_image* image = arrow->images[0];
    // One surface serves every later call, whether or not the arrow was hidden in between.
    if (cursorSurface_ == nullptr) {
        cursorSurface_ = wl_compositor_create_surface(compositor_);
    }
    // The attached buffer and its damage take effect only with the commit. The buffer belongs to
    // the theme, so it is not destroyed here.
    wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(image), 0, 0);
    wl_surface_damage(cursorSurface_, 0, 0, static_cast<std::int32_t>(image->width),
                      static_cast<std::int32_t>(image->height));
    wl_surface_commit(cursorSurface_);
    // The hotspot is the pixel of the image that lies at the pointer's position, for an arrow its
    // tip.
    wl_pointer_set_cursor(pointer_, enterSerial_, cursorSurface_,
                          static_cast<std::int32_t>(image->hotspot_x),
                          static_cast<std::int32_t>(image->hotspot_y));
}

}  // namespace bounce
