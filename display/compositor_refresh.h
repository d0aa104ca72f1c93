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

// A refresh of the output that a present reached: its number as the program counts it, its
// time, and the compositor's own counter there (0 where it keeps none).
struct ReachedRefresh {
    std::uint64_t counter = 0;
    std::uint64_t timeNs = 0;
    std::uint64_t seq = 0;
};

// Where the refreshes presents reached are counted from.
enum class RefreshCount {
    // The compositor's refresh counter, which agreed with the presents' times.
    Counter,
    // The presents' times in refresh periods, the compositor keeping no counter.
    TimesNoCounter,
    // The presents' times in refresh periods: the compositor's counter disagreed with them.
    TimesCounterDisagreed,
};

// Two presents whose counters disagreed with their times: how far the counter went, and how
// far apart the presents' times lay.
struct CounterDisagreement {
    std::uint64_t counterStep = 0;
    std::uint64_t apartNs = 0;
    std::uint32_t refreshNs = 0;
};

// Whether a compositor's counter agrees with the presents' times: between two presents it
// must go up by their distance in refresh periods, give or take a quarter of a period either
// way beyond the rounding. A counter that repeats a value for presents a period apart (mutter
// 43), or runs at half the times' rate, does not.
bool counterAgrees(std::uint64_t counterStep, std::uint64_t apartNs, std::uint32_t refreshNs);

// Counts the refreshes presents reached. Compositors differ in what they tell: some keep no
// counter, some keep one that disagrees with their own times. So no number is believed alone:
// the counter is used while it agrees with the times and the period, and once it has not, the
// times in refresh periods are, from then on. Without a counter, and without a period either,
// each present is taken to show on the refresh after the previous one.
//
// By the times, a present reached the last refresh of the period's grid at or before its time
// (or up to a quarter of a period after it, for a time taken a little early), the grid laid
// from the first present counted so (the anchor): a present that a compositor's own timer
// showed late on a busy machine moves no present after it. A present whose time differs from
// the previous one's reached a later refresh all the same. A period that changes lays the grid
// afresh.
class RefreshReckoning {
  public:
    // The refresh the present that `feedback` answers reached; the next one counts on from it.
    ReachedRefresh reached(const PresentedFeedback& feedback);

    // The latest refresh a present reached; nothing before the first.
    const std::optional<ReachedRefresh>& last() const { return last_; }
    RefreshCount count() const { return count_; }
    // The first two presents whose counter and times disagreed, where any did.
    const std::optional<CounterDisagreement>& disagreement() const { return disagreement_; }

  private:
    ReachedRefresh byTimes(const PresentedFeedback& feedback);

    std::optional<ReachedRefresh> last_;
    // Where the grid of refreshes by the times is laid from, and with which period.
    std::optional<ReachedRefresh> anchor_;
    std::uint32_t anchorPeriodNs_ = 0;
    RefreshCount count_ = RefreshCount::Counter;
    std::optional<CounterDisagreement> disagreement_;
};

// The first refresh still to come at `nowNs` of the compositor's clock, as `last`, the latest
// refresh a present reached, and the refresh period say. Nothing where neither is known.
std::optional<std::uint64_t> nextRefreshAt(std::uint64_t nowNs,
                                           const std::optional<ReachedRefresh>& last,
                                           std::uint32_t refreshNs);

}  // namespace bounce
