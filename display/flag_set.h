#pragma once

#include <type_traits>

namespace bounce {

// Whether an enum class holds bits that combine, such as the flags of a display mode or of a
// present; an enum says so by specialising this as true, and gets `|` and hasFlag.
template <typename Flag>
inline constexpr bool kIsFlagSet = false;

template <typename Flag>
requires kIsFlagSet<Flag>
constexpr Flag operator|(Flag a, Flag b) {
    using Bits = std::underlying_type_t<Flag>;
    return static_cast<Flag>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

template <typename Flag>
requires kIsFlagSet<Flag>
constexpr bool hasFlag(Flag flags, Flag flag) {
    using Bits = std::underlying_type_t<Flag>;
    return (static_cast<Bits>(flags) & static_cast<Bits>(flag)) != 0;
}

}  // namespace bounce
