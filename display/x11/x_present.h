#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/display_clock.h"
#include "display/field_output.h"
#include "display/present_log.h"
#include "display/present_options.h"
#include "display/present_timeline.h"
#include "display/x11/x_display.h"

struct xcb_connection_t;

namespace bounce {

class XField;

// The projection window's own connection to the X server for its two fields. Both fields
// present through it, so that their presents follow one another on one timeline of blanks
// (PresentTimeline) and land in one log. It is the one reader of the connection's events: it
// hands errors on the fields' resources to the field they concern. Where the server offers
// shared memory (MIT-SHM), a field's pixels live in memory the server reads directly.
//
// A connection that fails is no error here: each field's set-up then reports why.
class XPresentConnection {
  public:
    // What the server reported about a present or a wait for a blank.
    struct Completion {
        std::uint64_t msc = 0;
        std::uint64_t ust = 0;
        PresentMode mode = PresentMode::Copy;
    };

    explicit XPresentConnection(const PresentOptions& options);
    ~XPresentConnection();
    XPresentConnection(const XPresentConnection&) = delete;
    XPresentConnection& operator=(const XPresentConnection&) = delete;

    // How the current run presents; before the first run, as the server allows.
    PresentMethod method() const { return method_; }
    const PresentLog& log() const { return timeline_.log(); }

    // A run starts: finds the display under `projectionWindow`, checks the server's blank
    // clock against it, chooses the clock that paces the run and counts its presents afresh.
    void startRun(std::uint32_t projectionWindow);
    // The run goes on after its frame timer paused.
    void resumeRun() { timeline_.resumeRun(); }
    // The run has ended: its clock is judged again from all its blanks.
    void endRun() {
        timeline_.endRun();
        projectionWindow_ = 0;
        runClock_.clock = judgeOverTheRun(runClock_.clock, runClock_.display,
                                          timeline_.log().run().blanks.rate());
    }
    // Where RandR has notified a change during a run on the server's clock, or on the software
    // clock at the display's rate, looks again at the display under the projection window:
    // where it is gone (switched off or unplugged, the window then on no display or moved onto
    // another by the window manager), the rest of the run goes on the software clock, at the
    // rate of the display that shows the window now or else of the one that did, since the
    // server's clock for a window on no display is a slow timer, and the one checked at the
    // start is not the display's any more. Called before each present.
    void followDisplay();
    // What paced the current run, and why.
    const RunClock& runClock() const { return runClock_; }
    // Sets the hint that asks a compositing manager to leave `window` alone.
    void bypassCompositor(std::uint32_t window) const { display_.bypassCompositor(window); }

    // What the fields present through. A field registers itself for the errors about its
    // resources while it exists.
    void attach(XField& field);
    void detach(XField& field);
    xcb_connection_t* server() const { return connection_; }
    bool usable() const;
    // Why no field can be set up on a connection that is not usable.
    SetUpFailure failure() const;
    bool sharedMemory() const { return sharedMemory_; }
    // Whether the server makes pixmaps on shared memory, so that no upload is needed.
    bool sharedPixmaps() const { return sharedPixmaps_; }
    // Whether the server has a blank clock that reports when presents reach the screen.
    bool hasBlankClock() const { return available_ == PresentMethod::Present; }
    bool waitsForBlank() const { return options_.waitForBlank; }
    PresentTimeline& timeline() { return timeline_; }

    // The blank counter now, as the server counts it for `field`'s window; none when the
    // field was lost on the way.
    std::optional<std::uint64_t> currentMsc(XField& field);
    // Waits until the server reports the notification `serial` of `field`, reading any error
    // on the field's resources on the way. None when no report came, the field being lost
    // then.
    std::optional<Completion> waitForCompletion(XField& field, std::uint32_t serial);
    // Hands the errors that arrived to the fields they concern.
    void readErrors();
    // Drops the errors that arrived: they concern resources that are already gone.
    void dropErrors();
    // Returns once the server has handled every request sent so far.
    void sync();

  private:
    // Restarts the software clock at the rate of `display`, or at the options' period where
    // its mode gives none.
    void restartSoftwareClockFor(const DisplayUnderWindow& display);
    // The rate of the server's blank clock for `field`'s window, from the times it reports for
    // a few blanks; 0 where it reports none.
    BlankRate measureServerClock(XField& field);

    PresentOptions options_;
    xcb_connection_t* connection_ = nullptr;
    // Present where the server has a blank clock and the options ask for it.
    PresentMethod available_ = PresentMethod::Fallback;
    PresentMethod method_ = PresentMethod::Fallback;
    bool sharedMemory_ = false;
    bool sharedPixmaps_ = false;
    PresentTimeline timeline_;
    std::vector<XField*> fields_;
    XDisplayWatch display_;
    RunClock runClock_;
    // The projection window of the current run; 0 between runs.
    std::uint32_t projectionWindow_ = 0;
};

}  // namespace bounce
