#include "record/progress_line.h"

#include <unistd.h>

namespace bounce::record {

namespace {

// A recording counts as long once it has run this long; the line then changes at most this
// often, so that writing it costs nothing worth measuring.
constexpr auto kLongAfter = std::chrono::seconds(1);
constexpr auto kRefresh = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal, int total)
    : out_(::isatty(::fileno(terminal)) ? terminal : nullptr),
      total_(total),
      start_(Clock::now()) {}

ProgressLine::~ProgressLine() {
    if (shown_) {
        // The last state reached, complete or not.
        show(lastDone_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
}

void ProgressLine::update(int done) {
    lastDone_ = done;
    if (out_ == nullptr) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - start_ < kLongAfter || (shown_ && now - lastShown_ < kRefresh)) {
        return;
    }
    lastShown_ = now;
    shown_ = true;
    show(done);
}

void ProgressLine::show(int done) {
    std::fprintf(out_, "\rbounce-record: step %d of %d", done, total_);
    std::fflush(out_);
}

}  // namespace bounce::record
