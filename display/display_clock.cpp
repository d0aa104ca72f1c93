/*
 * Judges which clock paces a run and puts the verdict into words. judgeClock decides at the start
 * from the mode's rate and the measured one, judgeOverTheRun and afterFallback refine particular
 * verdicts, and judgeCompositorClock works from present flags instead. The functions share no
 * state: each takes a verdict or measurements and returns a new value. The texts come from the row
 * that wordsOf gives for the clock.
 */
#include "display/display_clock.h"

#include <cmath>

#include "display/decimal_text.h"

namespace bounce {

namespace {

// "at the display's 74.90 Hz" where the mode gives the rate the software clock runs at,
// "at 60.00 Hz" where it does not.
std::string softwareRate(const RunClock& clock) {
    return "software clock at " + std::string(clock.display.givesRate() ? "the display's " : "") +
           decimalText(clock.softwareHz, 2) + " Hz";
}

}  // namespace

double refreshRateOf(const ModeTimings& mode) {
    if (mode.dotClock == 0 || mode.htotal == 0 || mode.vtotal == 0) {
        return 0.0;
    }
    // Kept as a double because halving an odd total leaves half a line: 74,250,000 over 2200 by
    // 1125 gives 30 Hz, and interlaced, over 562.5 lines, 60 Hz.
    double lines = mode.vtotal;
    if (hasFlag(mode.flags, ScanFlag::DoubleScan)) {
        lines *= 2.0;
    }
    if (hasFlag(mode.flags, ScanFlag::Interlace)) {
        lines /= 2.0;
    }
    return static_cast<double>(mode.dotClock) / (static_cast<double>(mode.htotal) * lines);
}

PresentMethod methodOf(PacingClock clock) {
    return wordsOf(clock).software ? PresentMethod::Fallback : PresentMethod::Present;
}

bool needsMeasurement(PresentMethod available, ServerKind server,
                      const DisplayUnderWindow& display) {
    return available == PresentMethod::Present && server == ServerKind::Native &&
           display.givesRate();
}

// The first test that holds decides, so the order matters: a request for the software clock
// outranks everything, and XWayland is answered before the display or the measurement is looked
// at.
PacingClock judgeClock(PresentMethod available, PresentMethod asked, ServerKind server,
                       const DisplayUnderWindow& display, double measuredHz) {
    if (asked == PresentMethod::Fallback) {
        return PacingClock::SoftwareAskedFor;
    }
    if (available == PresentMethod::Fallback) {
        return PacingClock::SoftwareNoPresent;
    }
    if (server == ServerKind::XWayland) {
        return PacingClock::Compositor;
    }
    if (!display.onDisplay) {
        return PacingClock::SoftwareNoCrtc;
    }
    if (display.modeHz <= 0.0) {
        return PacingClock::NotChecked;
    }
    // A measurement of 0 counts as a mismatch. For a 60 Hz mode the tolerance is 0.3 Hz, so 59.8
    // passes and 59.6 does not.
    if (measuredHz <= 0.0 || std::abs(measuredHz - display.modeHz) >
                                 kSameRateTolerancePercent / 100.0 * display.modeHz) {
        return PacingClock::SoftwareNotDisplays;
    }
    return PacingClock::Display;
}

PacingClock judgeOverTheRun(PacingClock started, const DisplayUnderWindow& display,
                            const BlankRate& overTheRun) {
    if (started != PacingClock::Display || overTheRun.hz <= 0.0 || display.modeHz <= 0.0) {
        return started;
    }
    // For a mode of 59.92 Hz the fixed part is about 0.06 Hz. A clock at 60.00 Hz, 0.08 off, is
    // told apart at an uncertainty of 0.005 Hz (0.075 allowed) but not at 0.01 Hz (0.09 allowed).
    const double allowed =
        kRunRateTolerancePercent / 100.0 * display.modeHz + 3.0 * overTheRun.uncertaintyHz;
    return std::abs(overTheRun.hz - display.modeHz) > allowed ? PacingClock::ServerNotDisplays
                                                              : started;
}

PacingClock afterFallback(PacingClock judged, WaylandFallback fallback) {
    // Verdicts other than Compositor, such as a software clock that was asked for, keep their own
    // reason.
    if (judged != PacingClock::Compositor) {
        return judged;
    }
    switch (fallback) {
        case WaylandFallback::MissingInterface:
            return PacingClock::XWaylandInterfaceMissing;
        case WaylandFallback::ShowsNothing:
            return PacingClock::XWaylandNothingShown;
        case WaylandFallback::None:
            break;
    }
    return judged;
}

PacingClock judgeCompositorClock(const PresentFlagTally& presents) {
    // Zero presents must be caught here, since 0 < 0 is false in both comparisons and would yield
    // WaylandDisplay. A single present without vsync is enough for the timer verdict: 99 of 100
    // fails.
    if (presents.presented == 0 || presents.vsync < presents.presented) {
        return PacingClock::WaylandTimer;
    }
    return presents.hwClock < presents.presented ? PacingClock::WaylandDisplayRefresh
                                                 : PacingClock::WaylandDisplay;
}

std::string clockReason(const RunClock& clock) {
    const PacingClockWords& words = wordsOf(clock.clock);
    std::string reason(words.reason);
    if (words.namesMissingInterface) {
        reason += " " + clock.missingInterface + ", which the fields need there";
    }
    // A rate of 0 is worded as no blanks, so no "0.00 Hz" is printed.
    if (words.reasonNamesServerRate) {
        reason += clock.serverHz > 0.0 ? " runs at " + decimalText(clock.serverHz, 2) + " Hz"
                                       : std::string(" reported no blanks");
    }
    return words.software ? softwareRate(clock) + ": " + reason : reason;
}

std::string clockSummary(const RunClock& clock) {
    const PacingClockWords& words = wordsOf(clock.clock);
    // Left empty for clocks whose row names no interface, so that the bracket closes right after
    // the stop line's words.
    const std::string interface =
        words.namesMissingInterface ? " " + clock.missingInterface : std::string();
    return std::string(words.software ? "software clock" : "present") + " (" +
           std::string(words.stopLine) + interface + ")";
}

}  // namespace bounce
