#pragma once

#include <cstdint>

#include "display/present_log.h"
#include "display/x11/vertical_blank.h"

namespace bounce {

// The projection window's one timeline of blanks: the serial numbers of its requests to the
// server, the last blank a present reached the screen on, the software clock that paces runs
// where the server's clock can't, and the log of every present. Both fields present through
// it, so that their presents follow one another on one timeline.
class PresentTimeline {
  public:
    explicit PresentTimeline(BlankClock::duration softwarePeriod);

    // A run starts: its presents are counted afresh.
    void startRun();
    // From now on the software clock runs with `period`, starting at once.
    void restartSoftwareClock(BlankClock::duration period);
    const SoftwareVerticalBlank& softwareClock() const { return softwareClock_; }

    // A serial for the next request whose completion the server reports, told apart from all
    // earlier ones.
    std::uint32_t nextSerial() { return ++serial_; }

    // The pacing rule of the projection window. Each present targets the blank after both the
    // current one (`currentMsc`) and the blank the last present completed on. A frame step
    // presents the right field first and then the left one (StimulusEngine::DXTimer1Timer),
    // so the two fields of a step land on consecutive blanks and a frame step takes two
    // blanks. On the software clock the same comes from each present waiting for the next
    // blank of the clock. A present is missed when it completes on a blank after its target,
    // or when the server skips it (PresentRecord::missed).
    std::uint64_t nextTarget(std::uint64_t currentMsc) const;

    // A present the server completed: the next target follows it.
    void recordServerPresent(const PresentRecord& present);
    // A present paced by the software clock, whose blanks the server's targets never follow.
    void recordSoftwarePresent(const PresentRecord& present);

    const PresentLog& log() const { return log_; }

  private:
    std::uint32_t serial_ = 0;
    std::uint64_t lastCompletedMsc_ = 0;
    SoftwareVerticalBlank softwareClock_;
    PresentLog log_;
};

}  // namespace bounce
