#pragma once

#include <chrono>
#include <cstdio>

namespace bounce::record {

// One line on a terminal that tells how far a long recording has come, rewritten in place.
// Short recordings, and output that goes to a file or a pipe, get no line at all: a log
// should not fill with carriage returns.
class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(std::FILE* terminal, int total);
    // Ends the line, so that whatever follows starts on a fresh one.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void update(int done);

  private:
    void show(int done);

    std::FILE* out_;
    int total_;
    Clock::time_point start_;
    Clock::time_point lastShown_;
    bool shown_ = false;
    int lastDone_ = 0;
};

}  // namespace bounce::record
