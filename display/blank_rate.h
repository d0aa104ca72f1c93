#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bounce {

// A blank as a clock reported it: its number on the clock's counter, and its time in
// microseconds.
struct BlankTime {
    std::uint64_t blank = 0;
    std::uint64_t us = 0;
};

// A clock's rate as measured from the blanks it reported, with the standard uncertainty of
// the measurement: the times' scatter about the straight line through them, over the span the
// blanks cover. Nothing (0 Hz) from fewer than three blanks.
struct BlankRate {
    double hz = 0.0;
    double uncertaintyHz = 0.0;
    std::size_t blanks = 0;
};

// The rate from a few blanks, robust to a blank or two the server reported late (a busy
// machine's): the median of the slopes between every two of them, and its uncertainty from the
// median distance of the times from that line. For the blanks of a run's start: the work
// grows with the square of their number.
BlankRate robustBlankRate(std::span<const BlankTime> blanks);

// The rate from every blank of a run, added one at a time: the least-squares line through
// them, kept as running means and sums about them so that neither precision nor memory
// depends on the run's length. One late blank among a run's hundreds moves it by a trifle.
class BlankRateFit {
  public:
    void add(BlankTime blank);
    BlankRate rate() const;

  private:
    std::size_t count_ = 0;
    BlankTime first_;
    double meanBlank_ = 0.0;
    double meanUs_ = 0.0;
    double blankSquares_ = 0.0;
    double usSquares_ = 0.0;
    double products_ = 0.0;
};

}  // namespace bounce
