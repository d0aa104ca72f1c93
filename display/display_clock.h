#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/compositor_refresh.h"
#include "display/display_server.h"
#include "display/flag_set.h"
#include "display/pacing_clock.h"
#include "display/present_log.h"

namespace bounce {

// How a mode scans its lines, as RandR's mode flags say.
enum class ScanFlag : std::uint32_t {
    None = 0,
    DoubleScan = 1u << 0,
    Interlace = 1u << 1,
};

template <>
inline constexpr bool kIsFlagSet<ScanFlag> = true;

// The timings of a display mode that its refresh rate follows from.
struct ModeTimings {
    // Pixels a second; 0 where the server does not know it (Xvfb's modes).
    std::uint32_t dotClock = 0;
    std::uint32_t htotal = 0;
    std::uint32_t vtotal = 0;
    ScanFlag flags = ScanFlag::None;
};

// Blanks a second of a mode: the dot clock over the pixels of a whole frame, a double-scanned
// mode drawing every line twice and an interlaced one drawing half of them per field. 0 where
// the timings give no rate.
double refreshRateOf(const ModeTimings& mode);

// The display that shows the projection window: the output that shows the most of it (on X,
// that of the CRTC), and its mode.
struct DisplayUnderWindow {
    // False where the window lies on no display (off every monitor, or every monitor off).
    bool onDisplay = false;
    std::string output;
    std::string mode;
    int width = 0;
    int height = 0;
    // The mode's refresh rate; 0 where the mode gives none.
    double modeHz = 0.0;
    // How a Wayland compositor describes the output; "" on X.
    std::string description{};

    // Whether a display shows the window and its mode gives a rate.
    bool givesRate() const { return onDisplay && modeHz > 0.0; }
};

// What stands behind the X server's blank clock.
enum class ServerKind {
    // An X server of its own: its clock is the display's where the driver supports Present.
    Native,
    // XWayland: the Wayland compositor's frame callbacks drive the clock.
    XWayland,
    // A Wayland compositor, which the fields present to directly.
    Wayland,
};

// Two clocks whose rates differ by more than this part of the mode's rate, in percent, are not
// one: a display's own blank clock measured over a few blanks lies far closer to its mode's
// rate, a timer standing in for it far off (60 Hz against 74.90 Hz is a quarter). The manual
// page of bounce-timing takes the figure from here.
inline constexpr double kSameRateTolerancePercent = 0.5;

// A display's own blank clock keeps within this part of its mode's rate, in percent, over a
// whole run, where the blanks' many times give the clock's rate to a few parts in a hundred
// thousand: a timer standing in for it at a nearby rate (60 Hz beside a mode of 59.92 Hz, a
// seventh of a percent) is told from it there, while at a run's start its few blanks cannot.
// The manual page of bounce-timing takes the figure from here.
inline constexpr double kRunRateTolerancePercent = 0.1;

// Whether the server's clock paced the presents through Present, or the software clock paced
// plain uploads.
PresentMethod methodOf(PacingClock clock);

// Whether the server's clock must be measured before a run can be judged: only where it is
// used, the window is on a display whose mode gives a rate, and the server is no XWayland.
bool needsMeasurement(PresentMethod available, ServerKind server,
                      const DisplayUnderWindow& display);

// The clock that paces a run. `available` is Present where the server has a blank clock and
// nobody asked for the software one; `measuredHz` is the server's clock's rate as measured at
// the run's start (0 where it was not measured or reported no blanks). The two rates count as
// one where they differ by at most kSameRateTolerancePercent.
PacingClock judgeClock(PresentMethod available, PresentMethod asked, ServerKind server,
                       const DisplayUnderWindow& display, double measuredHz);

// The clock of a run as its end shows it: a run that the start judged to be on the display's
// clock was not, where the server's blanks over the run (`overTheRun`) ran further from the
// mode's rate than kRunRateTolerancePercent by more than three times their uncertainty.
// `started` as it is otherwise.
PacingClock judgeOverTheRun(PacingClock started, const DisplayUnderWindow& display,
                            const BlankRate& overTheRun);

// The clock of a run on XWayland whose fields were meant for the compositor itself and came to
// XWayland for `fallback`: the XWayland rows that say why, where the compositor's frame clock
// paced it; `judged` as it is otherwise.
PacingClock afterFallback(PacingClock judged, WaylandFallback fallback);

// The clock behind a Wayland compositor's presents, as the flags of `presents`, those of a run
// that reached the screen, say: the display's where every one of them came at a refresh of the
// display (vsync) timed by its hardware, the display's refreshes timed by the compositor where
// every one came at a refresh but some were timed by the compositor, and the compositor's own
// timer where any came at no refresh of the display, or none reached the screen at all.
PacingClock judgeCompositorClock(const PresentFlagTally& presents);

// What a Wayland compositor's numbers came to when checked against each other: where the
// refreshes presents reached were counted from, and whether the presents lay whole refresh
// periods apart.
struct FeedbackCheck {
    RefreshCount count = RefreshCount::Counter;
    std::optional<CounterDisagreement> disagreement{};
    // The typical spacing of the run's presents (PresentSpacing::typicalNs); nothing where
    // the run had too few presents to say.
    std::optional<std::uint64_t> spacingNs{};
    bool spacingAgrees = true;
};

// Everything about a run's clock that the reports say.
struct RunClock {
    PacingClock clock = PacingClock::NotChecked;
    ServerKind server = ServerKind::Native;
    DisplayUnderWindow display;
    // The server's clock's rate measured at the run's start; 0 where not measured. On a Wayland
    // compositor, the rate of the refresh period its feedback gave.
    double serverHz = 0.0;
    // On X, that measurement's uncertainty and the blanks it took.
    double serverUncertaintyHz = 0.0;
    std::size_t serverBlanks = 0;
    // The refresh period a Wayland compositor's feedback gave, in nanoseconds; 0 on X.
    std::uint32_t refreshNs = 0;
    // On a Wayland compositor, how its counter, its period and the presents' times agreed.
    FeedbackCheck feedback{};
    // Why the fields are on XWayland where they were meant for the compositor, and the
    // interface it lacks where that is why.
    WaylandFallback fallback = WaylandFallback::None;
    std::string missingInterface{};
    // The rate of the software clock, where it paced the run.
    double softwareHz = 0.0;
    // The name of the compositing manager that owns the screen's selection; "" where none
    // does, "unknown" where one does without saying its name.
    std::string compositingManager;
};

// Why the run was paced as it was, for the reports, in the words of kPacingClockWords, e.g. "the
// display's", "not checked: the mode gives no rate" or "software clock at the display's 74.90 Hz:
// the server's blank clock runs at 60.00 Hz".
std::string clockReason(const RunClock& clock);

// The same in a few words for the stop line, e.g. "present (the display's clock)" or
// "software clock (the server's clock is not the display's)".
std::string clockSummary(const RunClock& clock);

}  // namespace bounce
