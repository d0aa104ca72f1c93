/*
 * Collects the gaps between a run's presents in a histogram, picks a typical gap from it, and
 * judges whether a gap fits a refresh period.
 */
#include "display/present_spacing.h"

#include <algorithm>

namespace bounce {

void PresentSpacing::startRun() {
    bins_.fill(0);
    intervals_ = 0;
    previousNs_.reset();
}

void PresentSpacing::presented(std::uint64_t timeNs) {
    // A time earlier than the previous one adds no interval but becomes the next starting point.
    if (previousNs_ && timeNs >= *previousNs_) {
        const std::uint64_t bin =
            std::min<std::uint64_t>((timeNs - *previousNs_) / kBinNs, kBins - 1);
        ++bins_[bin];
        ++intervals_;
    }
    previousNs_ = timeNs;
}

std::optional<std::uint64_t> PresentSpacing::typicalNs() const {
    if (intervals_ < kEnoughIntervals) {
        return std::nullopt;
    }
    // Rounded up: of 10 intervals the third shortest decides, so a few long gaps don't shift the
    // result.
    const std::uint64_t quarter = (intervals_ + 3) / 4;
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        seen += bins_[bin];
        if (seen >= quarter) {
            // The middle of the bin.
            return bin * kBinNs + kBinNs / 2;
        }
    }
    return (kBins - 1) * kBinNs;
}

bool spacingAgrees(std::optional<std::uint64_t> spacingNs, std::uint32_t refreshNs) {
    if (!spacingNs || refreshNs == 0) {
        return true;
    }
    const std::uint64_t periods = (*spacingNs + refreshNs / 2) / refreshNs;
    if (periods == 0) {
        return false;
    }
    // With a refresh of 100 and a spacing of 208, periods is 2 and off is 8, within a tenth; 212
    // is off by 12 and fails.
    const std::uint64_t grid = periods * refreshNs;
    const std::uint64_t off = grid > *spacingNs ? grid - *spacingNs : *spacingNs - grid;
    return off * 10 <= refreshNs;
}

}  // namespace bounce
