#include "display/blank_rate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bounce {

namespace {

// A run's start measures a few dozen blanks at the most.
constexpr std::size_t kMostRobustBlanks = 64;

// The median distance from a line, scaled so that for times scattered normally it is their
// standard deviation.
constexpr double kMedianToDeviation = 1.4826;

double median(std::span<double> values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) {
        return upper;
    }
    return (*std::max_element(values.begin(),
                              values.begin() + static_cast<std::ptrdiff_t>(middle)) +
            upper) /
           2.0;
}

// The rate of a line of `usPerBlank` and its uncertainty, where the times' scatter about it is
// `deviationUs` and the blanks' own spread about their mean sums to `blankSquares`.
BlankRate rateOf(double usPerBlank, double deviationUs, double blankSquares, std::size_t count) {
    if (usPerBlank <= 0.0 || blankSquares <= 0.0) {
        return {};
    }
    const double hz = 1e6 / usPerBlank;
    const double slopeUncertainty = deviationUs / std::sqrt(blankSquares);
    return {.hz = hz, .uncertaintyHz = hz * slopeUncertainty / usPerBlank, .blanks = count};
}

}  // namespace

BlankRate robustBlankRate(std::span<const BlankTime> blanks) {
    const std::size_t count = std::min(blanks.size(), kMostRobustBlanks);
    if (count < 3) {
        return {};
    }
    // Counted from the first blank, so that the numbers stay small and exact.
    std::array<double, kMostRobustBlanks> x{};
    std::array<double, kMostRobustBlanks> y{};
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<double>(blanks[i].blank - blanks[0].blank);
        y[i] = static_cast<double>(blanks[i].us) - static_cast<double>(blanks[0].us);
    }
    std::array<double, kMostRobustBlanks*(kMostRobustBlanks - 1) / 2> slopes{};
    std::size_t slopeCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (x[j] != x[i]) {
                slopes[slopeCount++] = (y[j] - y[i]) / (x[j] - x[i]);
            }
        }
    }
    if (slopeCount == 0) {
        return {};
    }
    const double slope = median(std::span(slopes.data(), slopeCount));
    std::array<double, kMostRobustBlanks> offsets{};
    for (std::size_t i = 0; i < count; ++i) {
        offsets[i] = y[i] - slope * x[i];
    }
    const double offset = median(std::span(offsets.data(), count));
    std::array<double, kMostRobustBlanks> distances{};
    double meanX = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        distances[i] = std::abs(offsets[i] - offset);
        meanX += x[i];
    }
    meanX /= static_cast<double>(count);
    double blankSquares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        blankSquares += (x[i] - meanX) * (x[i] - meanX);
    }
    const double deviation = kMedianToDeviation * median(std::span(distances.data(), count));
    return rateOf(slope, deviation, blankSquares, count);
}

void BlankRateFit::add(BlankTime blank) {
    if (count_ == 0) {
        first_ = blank;
    }
    ++count_;
    // Welford's running means and sums of products about them, from the first blank on, so that
    // a long run's large numbers cancel nothing away.
    const double x = static_cast<double>(blank.blank - first_.blank);
    const double y = static_cast<double>(blank.us) - static_cast<double>(first_.us);
    const double n = static_cast<double>(count_);
    const double dx = x - meanBlank_;
    const double dy = y - meanUs_;
    meanBlank_ += dx / n;
    meanUs_ += dy / n;
    blankSquares_ += dx * (x - meanBlank_);
    usSquares_ += dy * (y - meanUs_);
    products_ += dx * (y - meanUs_);
}

BlankRate BlankRateFit::rate() const {
    if (count_ < 3 || blankSquares_ <= 0.0) {
        return {};
    }
    const double slope = products_ / blankSquares_;
    const double residualSquares = std::max(0.0, usSquares_ - slope * products_);
    const double deviation = std::sqrt(residualSquares / static_cast<double>(count_ - 2));
    return rateOf(slope, deviation, blankSquares_, count_);
}

}  // namespace bounce
