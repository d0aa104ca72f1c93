#pragma once

#include <cstdint>

#include "display/flag_set.h"

namespace bounce {

// How a compositor says it showed a present. The bits are those of the presentation-time
// protocol's feedback kinds, so that a Wayland backend passes them on as they come.
enum class PresentFlag : std::uint32_t {
    None = 0,
    // The present reached the screen at a refresh of the display, not torn across one.
    Vsync = 0x1,
    // Its time is the display hardware's own, not the compositor's estimate.
    HwClock = 0x2,
    // The hardware said when the present was done, rather than the compositor guessing.
    HwCompletion = 0x4,
    // The display scanned the buffer out itself, without a copy.
    ZeroCopy = 0x8,
};

template <>
inline constexpr bool kIsFlagSet<PresentFlag> = true;

// How many of a run's presents that reached the screen carried each flag.
struct PresentFlagTally {
    std::uint64_t presented = 0;
    std::uint64_t vsync = 0;
    std::uint64_t hwClock = 0;
    std::uint64_t hwCompletion = 0;
    std::uint64_t zeroCopy = 0;

    // Counts one present that reached the screen with `flags`.
    void count(PresentFlag flags);
};

}  // namespace bounce
