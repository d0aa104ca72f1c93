/*
 * Tallies presents by flag; one present may carry several, so the flag counts can add up to more
 * than presented.
 */
#include "display/present_flags.h"

namespace bounce {

void PresentFlagTally::count(PresentFlag flags) {
    ++presented;
    vsync += hasFlag(flags, PresentFlag::Vsync) ? 1 : 0;
    hwClock += hasFlag(flags, PresentFlag::HwClock) ? 1 : 0;
    hwCompletion += hasFlag(flags, PresentFlag::HwCompletion) ? 1 : 0;
    zeroCopy += hasFlag(flags, PresentFlag::ZeroCopy) ? 1 : 0;
}

}  // namespace bounce
