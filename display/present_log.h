#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "display/blank_rate.h"
#include "display/present_flags.h"

namespace bounce {

// The two stimulus fields as presents name them: DXDraw1 is the left one, DXDraw2 the right.
enum class Field { Left, Right };

// How the display put a field on the screen.
enum class PresentMode {
    // The server copied the field into its window at the blank.
    Copy,
    // The server showed the field by swapping the scan-out buffer at the blank.
    Flip,
    // The server dropped the present in favour of a later one.
    Skip,
    // Copied at the blank, though the server could have done better.
    SuboptimalCopy,
    // No blank clock on the server: uploaded after a software clock's blank.
    Software,
};

constexpr std::size_t kPresentModes = 5;

// How presents reach the screen: on the display server's own blank clock, or by an upload
// paced by a software clock where the server has none.
enum class PresentMethod { Present, Fallback };

// One present: the blank it aimed at, the blank on which it reached the screen, and the time
// of that blank in microseconds of the server's clock.
struct PresentRecord {
    Field field = Field::Left;
    std::uint64_t targetMsc = 0;
    std::uint64_t completedMsc = 0;
    std::uint64_t ust = 0;
    PresentMode mode = PresentMode::Copy;
    // What a compositor said of the present; an X server says none of it.
    PresentFlag flags = PresentFlag::None;

    // Whether the present missed its blank, as the pacing rule counts it (see
    // PresentTimeline::nextTarget in display/present_timeline.h).
    bool missed() const { return completedMsc > targetMsc || mode == PresentMode::Skip; }
};

// What the presents of one run came to. A frame step is a present of the right field
// followed by one of the left (PresentTimeline::nextTarget); the histograms count blanks, the
// last bucket taking that many blanks or more.
struct RunTiming {
    static constexpr std::size_t kBuckets = 16;

    std::uint64_t steps = 0;
    std::uint64_t presents = 0;
    // Presents that missed their blank: late ones and skipped ones.
    std::uint64_t late = 0;
    // The blanks the late presents that reached the screen missed, all told: a present aimed
    // at blank 10 and shown on blank 13 missed 3.
    std::uint64_t missedBlanks = 0;
    // How the presents reached the screen, counted by PresentMode.
    std::array<std::uint64_t, kPresentModes> modes{};
    // The flags of the presents that reached the screen (none skipped).
    PresentFlagTally flags;
    // Blanks from one frame step's right field to the next one's.
    std::array<std::uint64_t, kBuckets> stepBlanks{};
    // Blanks from a frame step's right field to its left one.
    std::array<std::uint64_t, kBuckets> rightBeforeLeftBlanks{};
    std::uint64_t firstMsc = 0;
    std::uint64_t firstUst = 0;
    std::uint64_t lastMsc = 0;
    std::uint64_t lastUst = 0;

    // Every blank the run's presents reached, for its rate fitted over the whole run.
    BlankRateFit blanks;

    // The refresh rate the server's clock showed over the run; 0 before two blanks are known.
    double refreshHz() const;
};

// Every present of the projection window, the newest ones kept in a ring of fixed size, and
// the timing of the current run. Recording allocates nothing, so that frames cost the same
// however long a run lasts.
class PresentLog {
  public:
    static constexpr std::size_t kCapacity = 8192;

    void record(const PresentRecord& present);

    // Starts counting a new run; the ring keeps its older presents.
    void startRun();
    // The presents from the next one on count on another clock, whose blanks are numbered
    // afresh: the run's rate is taken from them alone.
    void restartRate() { rateRestarts_ = true; }
    const RunTiming& run() const { return run_; }

    // How many presents the ring holds, and the n-th newest of them (0 the newest).
    std::size_t size() const { return count_ < kCapacity ? count_ : kCapacity; }
    const PresentRecord& newest(std::size_t n) const;

  private:
    std::array<PresentRecord, kCapacity> ring_{};
    std::size_t count_ = 0;
    RunTiming run_;
    bool rateRestarts_ = false;
    // The run's previous present, and the right field's present of its last frame step.
    bool hasPrevious_ = false;
    PresentRecord previous_;
    bool hasStep_ = false;
    std::uint64_t lastStepMsc_ = 0;
};

}  // namespace bounce
