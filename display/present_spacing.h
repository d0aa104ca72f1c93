#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace bounce {

// How the presents of a run lay apart in time on a compositor, beside the refresh period it
// names. On a display's refreshes, presents that follow one another lie whole periods apart;
// presents closer together than the period, or between whole periods, show that the period
// the compositor names is not the one it shows them by (weston's X11 backend names 60 Hz and
// repaints every 11.4 ms). Counting allocates nothing, however long the run.
class PresentSpacing {
  public:
    // Fewer intervals than this say too little of the spacing to judge it.
    static constexpr std::uint64_t kEnoughIntervals = 20;
    // The spacing is taken in steps of this many nanoseconds, up to kBins of them.
    static constexpr std::uint64_t kBinNs = 20'000;
    static constexpr std::size_t kBins = 10'000;

    // A run starts: its spacing is counted afresh.
    void startRun();
    // The next present does not follow the previous one: a pause or a discarded present lay
    // between.
    void interrupt() { previousNs_.reset(); }
    // A present reached the screen at `timeNs`.
    void presented(std::uint64_t timeNs);

    // The typical spacing of the run's presents, the shortest quarter of their intervals
    // lying at or below it: robust to the many late presents a slow machine makes (longer
    // intervals) and to a few early ones; nothing before kEnoughIntervals.
    std::optional<std::uint64_t> typicalNs() const;

  private:
    std::array<std::uint32_t, kBins> bins_{};
    std::uint64_t intervals_ = 0;
    std::optional<std::uint64_t> previousNs_;
};

// Whether presents `spacingNs` apart agree with a refresh period of `refreshNs`: the spacing
// lies within a tenth of a period of a whole number of periods, at least one. A period of 0,
// or a spacing not known, gives nothing to disagree with.
bool spacingAgrees(std::optional<std::uint64_t> spacingNs, std::uint32_t refreshNs);

}  // namespace bounce
