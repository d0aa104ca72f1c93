#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "display/typed_key.h"

struct wl_keyboard;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace bounce {

// The keyboard of the seat while it is on the fields' window: the keys pressed there, read
// through the keymap the compositor sends, kept until the program takes them. A compositor
// gives the keyboard to the window the operator clicked last, and the fields' window is one of
// them on Wayland, where a window cannot decline it.
class WaylandKeyboard {
  public:
    // `onTyped` hears of each key kept.
    explicit WaylandKeyboard(std::function<void()> onTyped);
    ~WaylandKeyboard();
    WaylandKeyboard(const WaylandKeyboard&) = delete;
    WaylandKeyboard& operator=(const WaylandKeyboard&) = delete;

    // A seat object of its own: its capabilities say whether it has a keyboard.
    void useSeat(wl_seat* seat);
    // The keys pressed since the last call, oldest first.
    std::vector<TypedKey> takeTyped();

    // What the seat's and the keyboard's events deliver; public for their listeners.
    void seatCapabilities(std::uint32_t capabilities);
    void keymap(std::uint32_t format, int descriptor, std::uint32_t size);
    void pressed(std::uint32_t key);
    void modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                   std::uint32_t group);

  private:
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    std::function<void()> onTyped_;
    std::vector<TypedKey> typed_;
};

}  // namespace bounce
