#pragma once

#include <cstdint>
#include <optional>

#include "display/present_log.h"
#include "display/vertical_blank.h"

namespace bounce {

// The projection window's one timeline of blanks: the serial numbers of its requests to the
// server, the blank the previous present reached the screen on, the software clock that paces
// runs where the server's clock can't, and the log of every present. Both fields present
// through it, so that their presents follow one another on one timeline.
class PresentTimeline {
  public:
    explicit PresentTimeline(BlankClock::duration softwarePeriod);

    // A run starts: its presents are counted afresh.
    void startRun();
    // The run goes on after its frame timer paused.
    void resumeRun();
    // The run has ended.
    void endRun();
    // From now on the software clock runs with `period`, starting at once.
    void restartSoftwareClock(BlankClock::duration period);
    const SoftwareVerticalBlank& softwareClock() const { return softwareClock_; }

    // A serial for the next request whose completion the server reports, told apart from all
    // earlier ones.
    std::uint32_t nextSerial() { return ++serial_; }

    // Whether the next present needs the clock's next blank to find its target
    // (nextTarget), which the server tells only when asked.
    bool needsNextBlank() const { return !followsPrevious_; }

    // The pacing rule of the projection window. Within a run, each present targets the blank
    // right after the one the run's previous present completed on. A frame step presents the
    // right field first and then the left one (StimulusEngine::DXTimer1Timer), so the two
    // fields of a step land on consecutive blanks and a frame step takes two blanks.
    //
    // Where the timeline cannot say, the target is `nextBlank`, the first blank still to come
    // on the clock that paces the present, or the blank after the last completed present if
    // that is later: at a run's first present, at the first one after a pause of the frame
    // timer or after presents a window that could not be seen only kept, and at every present
    // outside a run. The server's clock tells its next blank when asked for its current one;
    // the software clock's is the blank its wait ends on. Each present on the software clock
    // waits for the next blank of that clock whatever its target.
    //
    // A present is late when it completes on a blank after its target, or when the server
    // skips it (PresentRecord::missed): within a run, when it reached the screen after the
    // blank right after the previous present's, whatever held it up, the program's own frame
    // step included. That is a dropped frame.
    std::uint64_t nextTarget(std::optional<std::uint64_t> nextBlank) const;

    // A present that reached the screen: the next target follows it.
    void record(const PresentRecord& present);
    // The next present cannot follow the previous one: a window nobody could see kept the
    // frames meanwhile.
    void loseTrack() { followsPrevious_ = false; }

    const PresentLog& log() const { return log_; }

  private:
    std::uint32_t serial_ = 0;
    // Where the timeline can say the next target: within a run, the last present followed the
    // run's previous one with no pause between.
    bool inRun_ = false;
    bool followsPrevious_ = false;
    std::uint64_t lastCompletedMsc_ = 0;
    SoftwareVerticalBlank softwareClock_;
    PresentLog log_;
};

}  // namespace bounce
