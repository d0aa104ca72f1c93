#pragma once

#include <cstdint>

namespace bounce {

// A key the operator pressed in a window of the fields' own, where the forms' keys do not
// reach: its symbol as XKB names it (the X keysyms: 0x61 for "a", 0xff1b for Escape) with the
// modifiers held, so that the forms can take it as if typed to them.
struct TypedKey {
    std::uint32_t symbol = 0;
    bool alt = false;
    bool control = false;
    bool shift = false;
};

}  // namespace bounce
