#pragma once

#include <cstdint>
#include <optional>

#include "display/present_flags.h"

namespace bounce {

// What a compositor's feedback says of a present that reached the screen.
struct PresentedFeedback {
    // The output's refresh counter at the present; 0 where the compositor keeps none.
    std::uint64_t seq = 0;
    // When the present turned to light, in nanoseconds of the compositor's clock.
    std::uint64_t timeNs = 0;
    // The output's refresh period in nanoseconds; 0 where the compositor does not know it.
    std::uint32_t refreshNs = 0;
    PresentFlag flags = PresentFlag::None;
};

// A refresh of the output that a present reached: its number and its time.
struct ReachedRefresh {
    std::uint64_t counter = 0;
    std::uint64_t timeNs = 0;
};

// The refresh a present reached. Where the compositor counts refreshes, its counter says it.
// Otherwise it is worked out from the time since `previous`, the refresh the previous present
// reached, in whole refresh periods; a compositor that gives no period either is taken to show
// each present on the refresh after the previous one. The first present without a counter
// gets the number of refreshes since the compositor's clock started, where the period says it.
ReachedRefresh refreshReached(const PresentedFeedback& feedback,
                              const std::optional<ReachedRefresh>& previous);

// The first refresh still to come at `nowNs` of the compositor's clock, as `last`, the latest
// refresh a present reached, and the refresh period say. Nothing where neither is known.
std::optional<std::uint64_t> nextRefreshAt(std::uint64_t nowNs,
                                           const std::optional<ReachedRefresh>& last,
                                           std::uint32_t refreshNs);

}  // namespace bounce
