/*
 * Turns the seat's keyboard events into a short queue of key symbols with their modifiers.
 * libwayland calls the free functions below with the object as `data`, and they pass the events on
 * to its methods. The seat's capabilities make or drop the wl_keyboard; its keymap event builds
 * the XKB state, which modifier events update and key presses are looked up in. Each press kept
 * goes into `typed_` and is announced through `onTyped_`, until takeTyped() empties the queue.
 * Until a keymap has compiled, presses are dropped.
 */
#include "display/wayland/wayland_keyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <utility>

namespace bounce {

namespace {

// Keys nobody takes (the forms are busy, or none are shown) are kept up to this many; a held
// key's repeats come from the client, not the compositor, so this many is far more than an
// operator types between two turns of the event loop.
constexpr std::size_t kMostKept = 64;

// The offset between the compositor's key codes (evdev's) and XKB's.
constexpr std::uint32_t kEvdevToXkb = 8;

WaylandKeyboard& keyboardOf(void* data) {
    return *static_cast<WaylandKeyboard*>(data);
}

void onCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    keyboardOf(data).seatCapabilities(capabilities);
}

// libwayland aborts on an event whose listener entry is null, so events of no use here still get
// an empty function.
void onSeatName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener kSeatListener = {.capabilities = onCapabilities, .name = onSeatName};

void onKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t descriptor,
              std::uint32_t size) {
    keyboardOf(data).keymap(format, descriptor, size);
}

// Keys already held when the focus arrives come in the array here and do not count as typed.
void onEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void onLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}

void onKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
           std::uint32_t state) {
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
        keyboardOf(data).pressed(key);
    }
}

void onModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                 std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
    keyboardOf(data).modifiers(depressed, latched, locked, group);
}

void onRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

constexpr wl_keyboard_listener kKeyboardListener = {.keymap = onKeymap,
                                                    .enter = onEnter,
                                                    .leave = onLeave,
                                                    .key = onKey,
                                                    .modifiers = onModifiers,
                                                    .repeat_info = onRepeatInfo};

// The call gives 1 for active, 0 for inactive and -1 for a modifier the keymap lacks; the
// comparison reads the last two alike as not held.
bool active(xkb_state* state, const char* modifier) {
    return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

}  // namespace

WaylandKeyboard::WaylandKeyboard(std::function<void()> onTyped) : onTyped_(std::move(onTyped)) {}

WaylandKeyboard::~WaylandKeyboard() {
    if (state_ != nullptr) {
        xkb_state_unref(state_);
    }
    if (keymap_ != nullptr) {
        xkb_keymap_unref(keymap_);
    }
    if (context_ != nullptr) {
        xkb_context_unref(context_);
    }
    if (keyboard_ != nullptr) {
        wl_keyboard_destroy(keyboard_);
    }
    if (seat_ != nullptr) {
        wl_seat_destroy(seat_);
    }
}

void WaylandKeyboard::useSeat(wl_seat* seat) {
    seat_ = seat;
    // The listener keeps `this`, so the object must stay at its address while the seat lives. The
    // destructor destroys the seat.
    wl_seat_add_listener(seat_, &kSeatListener, this);
}

std::vector<TypedKey> WaylandKeyboard::takeTyped() {
    return std::exchange(typed_, {});
}

void WaylandKeyboard::seatCapabilities(std::uint32_t capabilities) {
    const bool has = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    // Capabilities can be announced again with the keyboard unchanged; the null check then
    // prevents a second one.
    if (has && keyboard_ == nullptr) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
    } else if (!has && keyboard_ != nullptr) {
        wl_keyboard_destroy(keyboard_);
        keyboard_ = nullptr;
    }
}

void WaylandKeyboard::keymap(std::uint32_t format, int descriptor, std::uint32_t size) {
    // The descriptor is the program's to close, whatever it holds.
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0) {
        close(descriptor);
        return;
    }
    // Newer seat versions allow only a private mapping of the keymap. The mapping stays valid once
    // the descriptor is closed.
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (text == MAP_FAILED) {
        return;
    }
    if (context_ == nullptr) {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    }
    // The size includes the text's closing null, which is not part of the keymap: of 1000 bytes
    // mapped, 999 are parsed.
    xkb_keymap* keymap =
        context_ == nullptr
            ? nullptr
            : xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text), size - 1,
                                         XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    // A keymap that does not compile leaves the one before it in force.
    if (keymap == nullptr) {
        return;
    }
    if (state_ != nullptr) {
        xkb_state_unref(state_);
    }
    if (keymap_ != nullptr) {
        xkb_keymap_unref(keymap_);
    }
    keymap_ = keymap;
    // The new state starts with no modifier held, until the next modifiers() call fills it in.
    state_ = xkb_state_new(keymap_);
}

void WaylandKeyboard::pressed(std::uint32_t key) {
    // With 64 keys waiting, the 65th is dropped and not announced; the older ones stay.
    if (state_ == nullptr || typed_.size() >= kMostKept) {
        return;
    }
    // The lookup applies the current layout and modifiers, so Shift with the A key gives a
    // capital. That key is evdev's 30, looked up as 38. A key with no symbol, or several, gives
    // XKB_KEY_NoSymbol.
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state_, key + kEvdevToXkb);
    if (symbol == XKB_KEY_NoSymbol) {
        return;
    }
    typed_.push_back(TypedKey{.symbol = symbol,
                              .alt = active(state_, XKB_MOD_NAME_ALT),
                              .control = active(state_, XKB_MOD_NAME_CTRL),
                              .shift = active(state_, XKB_MOD_NAME_SHIFT)});
    // Called after the push, so that a handler calling takeTyped() already finds this key.
    onTyped_();
}

void WaylandKeyboard::modifiers(std::uint32_t depressed, std::uint32_t latched,
                                std::uint32_t locked, std::uint32_t group) {
    if (state_ != nullptr) {
        // The event's group is the effective layout; it goes in as the locked one, with the
        // depressed and latched layouts left at 0.
        xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
    }
}

}  // namespace bounce
