#include "display/display_clock.h"

#include <cmath>

#include "display/decimal_text.h"

namespace bounce {

namespace {

// Two clocks whose rates differ by more than this are not one: a display's own blank clock
// measured over a few blanks lies far closer to its mode's rate, a timer standing in for it
// far off (60 Hz against 74.90 Hz is a quarter).
constexpr double kSameRateTolerance = 0.005;

bool isSoftware(PacingClock clock) {
    switch (clock) {
        case PacingClock::Display:
        case PacingClock::NotChecked:
        case PacingClock::Compositor:
            return false;
        case PacingClock::SoftwareNotDisplays:
        case PacingClock::SoftwareNoCrtc:
        case PacingClock::SoftwareNoPresent:
        case PacingClock::SoftwareAskedFor:
            return true;
    }
    return true;
}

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
    return isSoftware(clock) ? PresentMethod::Fallback : PresentMethod::Present;
}

bool needsMeasurement(PresentMethod available, ServerKind server,
                      const DisplayUnderWindow& display) {
    return available == PresentMethod::Present && server == ServerKind::Native &&
           display.givesRate();
}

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
    if (!display.onCrtc) {
        return PacingClock::SoftwareNoCrtc;
    }
    if (display.modeHz <= 0.0) {
        return PacingClock::NotChecked;
    }
    if (measuredHz <= 0.0 ||
        std::abs(measuredHz - display.modeHz) > kSameRateTolerance * display.modeHz) {
        return PacingClock::SoftwareNotDisplays;
    }
    return PacingClock::Display;
}

std::string clockReason(const RunClock& clock) {
    switch (clock.clock) {
        case PacingClock::Display:
            return "the display's";
        case PacingClock::NotChecked:
            return "not checked: the mode gives no rate";
        case PacingClock::Compositor:
            return "XWayland: the Wayland compositor's frame clock";
        case PacingClock::SoftwareNotDisplays:
            return softwareRate(clock) +
                   (clock.serverHz > 0.0
                        ? ": the server's blank clock runs at " + decimalText(clock.serverHz, 2) +
                              " Hz"
                        : std::string(": the server's blank clock reported no blanks"));
        case PacingClock::SoftwareNoCrtc:
            return softwareRate(clock) + ": the window lies on no display";
        case PacingClock::SoftwareNoPresent:
            return softwareRate(clock) + ": the server has no blank clock";
        case PacingClock::SoftwareAskedFor:
            return softwareRate(clock) + ": asked for";
    }
    return {};
}

std::string clockSummary(const RunClock& clock) {
    switch (clock.clock) {
        case PacingClock::Display:
            return "present (the display's clock)";
        case PacingClock::NotChecked:
            return "present (clock not checked: the mode gives no rate)";
        case PacingClock::Compositor:
            return "present (XWayland: the Wayland compositor's frame clock)";
        case PacingClock::SoftwareNotDisplays:
            return "software clock (the server's clock is not the display's)";
        case PacingClock::SoftwareNoCrtc:
            return "software clock (the window lies on no display)";
        case PacingClock::SoftwareNoPresent:
            return "software clock (the server has no blank clock)";
        case PacingClock::SoftwareAskedFor:
            return "software clock (asked for)";
    }
    return {};
}

}  // namespace bounce
