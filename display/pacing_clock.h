#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bounce {

// Which clock paced a run, and why.
enum class PacingClock {
    // The server's blank clock, checked against the display's mode.
    Display,
    // The server's blank clock; the mode gives no rate to check it against.
    NotChecked,
    // The server's blank clock under XWayland: the compositor's frame clock.
    Compositor,
    // The software clock at the mode's rate: the server's clock runs at another rate.
    SoftwareNotDisplays,
    // The server's blank clock, which the run's start took for the display's, but whose
    // blanks over the whole run came at another rate than the mode's: a timer at a rate near
    // the display's.
    ServerNotDisplays,
    // The software clock: the window lies on no CRTC, where the server's clock is a timer.
    SoftwareNoCrtc,
    // The software clock from the moment the display under the window went away during the
    // run (switched off or unplugged, the window then on no display or on another); the
    // server's clock before it.
    SoftwareDisplayGone,
    // The software clock from the moment the mode of the display under the window changed
    // during the run, at the new mode's rate; the server's clock, or the software clock at the
    // old rate, before it.
    SoftwareModeChanged,
    // The software clock: the server has no blank clock (no Present extension).
    SoftwareNoPresent,
    // The software clock, as asked for (bounce-timing --fallback).
    SoftwareAskedFor,
    // A Wayland compositor's presents, on refreshes of the display timed by its hardware.
    WaylandDisplay,
    // A Wayland compositor's presents on refreshes of the display, timed by the compositor.
    WaylandDisplayRefresh,
    // A Wayland compositor's presents on its own timer, not on the display's refreshes (a
    // headless compositor, or one that says nothing of the display).
    WaylandTimer,
    // The server's blank clock under XWayland, the fields having been meant for the Wayland
    // compositor itself, which lacks an interface they need there.
    XWaylandInterfaceMissing,
    // The same, the compositor having shown nothing presented to it directly.
    XWaylandNothingShown,
    // A Wayland compositor's presents, the output under the window having gone away during
    // the run (switched off or unplugged): its presents after that met no refresh of it.
    WaylandDisplayGone,
};

// What the stop line and the reports of bounce-timing say of one clock. These are the only
// place its words are written; README.md and the manual pages refer here.
struct PacingClockWords {
    PacingClock clock;
    // Whether the software clock paced plain uploads rather than the server's clock presents.
    bool software;
    // Whether each present waited for a refresh of the display itself; where it did not, no
    // present can be said to have met the display, and bounce-timing ends with 3.
    bool waitsForDisplay;
    // The JSON report's "clock".
    std::string_view kind;
    // The stop line's words in the brackets after "present" or "software clock".
    std::string_view stopLine;
    // The text report's "clock" line, after "software clock at [the display's] R Hz: " for a
    // software clock.
    std::string_view reason;
    // Whether the reason goes on with the server's clock's measured rate, " runs at R Hz", or
    // with " reported no blanks" where it was measured without any.
    bool reasonNamesServerRate;
    // Whether the stop line's words and the reason go on with the name of the interface the
    // compositor lacks.
    bool namesMissingInterface = false;
};

inline constexpr std::array<PacingClockWords, 16> kPacingClockWords{{
    {.clock = PacingClock::Display,
     .software = false,
     .waitsForDisplay = true,
     .kind = "display",
     .stopLine = "the display's clock",
     .reason = "the display's",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::NotChecked,
     .software = false,
     .waitsForDisplay = true,
     .kind = "not checked",
     .stopLine = "clock not checked: the mode gives no rate",
     .reason = "not checked: the mode gives no rate",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::Compositor,
     .software = false,
     .waitsForDisplay = true,
     .kind = "xwayland",
     .stopLine = "XWayland: the Wayland compositor's frame clock",
     .reason = "XWayland: the Wayland compositor's frame clock",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareNotDisplays,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "the server's clock is not the display's",
     .reason = "the server's blank clock",
     .reasonNamesServerRate = true},
    {.clock = PacingClock::ServerNotDisplays,
     .software = false,
     .waitsForDisplay = false,
     .kind = "server",
     .stopLine = "the server's clock, not the display's, by the run's blanks",
     .reason = "the server's blank clock, not the display's: over the run its blanks came at "
               "another rate than the mode's",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareNoCrtc,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "the window lies on no display",
     .reason = "the window lies on no display",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareDisplayGone,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "the display went away during the run",
     .reason = "the display under the window went away during the run",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareModeChanged,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "the display's mode changed during the run",
     .reason = "the mode of the display under the window changed during the run",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareNoPresent,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "the server has no blank clock",
     .reason = "the server has no blank clock",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::SoftwareAskedFor,
     .software = true,
     .waitsForDisplay = false,
     .kind = "software",
     .stopLine = "asked for",
     .reason = "asked for",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::WaylandDisplay,
     .software = false,
     .waitsForDisplay = true,
     .kind = "display",
     .stopLine = "Wayland: the display's clock",
     .reason = "Wayland: the display's",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::WaylandDisplayRefresh,
     .software = false,
     .waitsForDisplay = true,
     .kind = "display refresh",
     .stopLine = "Wayland: the display's refreshes, timed by the compositor",
     .reason = "Wayland: the display's refreshes, timed by the compositor, not the display",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::WaylandTimer,
     .software = false,
     .waitsForDisplay = false,
     .kind = "compositor timer",
     .stopLine = "Wayland: the compositor's own timer, not the display's",
     .reason = "Wayland: the compositor's own timer, not the display's refreshes",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::XWaylandInterfaceMissing,
     .software = false,
     .waitsForDisplay = true,
     .kind = "xwayland",
     .stopLine = "XWayland: the Wayland compositor offers no",
     .reason = "XWayland: the Wayland compositor's frame clock; the fields are on XWayland since "
               "the compositor offers no",
     .reasonNamesServerRate = false,
     .namesMissingInterface = true},
    {.clock = PacingClock::XWaylandNothingShown,
     .software = false,
     .waitsForDisplay = true,
     .kind = "xwayland",
     .stopLine = "XWayland: the Wayland compositor showed nothing of the fields' own",
     .reason = "XWayland: the Wayland compositor's frame clock; the fields are on XWayland since "
               "the compositor showed nothing presented to it directly",
     .reasonNamesServerRate = false},
    {.clock = PacingClock::WaylandDisplayGone,
     .software = false,
     .waitsForDisplay = false,
     .kind = "display gone",
     .stopLine = "Wayland: the display went away during the run",
     .reason = "Wayland: the output under the window went away during the run",
     .reasonNamesServerRate = false},
}};

constexpr const PacingClockWords& wordsOf(PacingClock clock) {
    return kPacingClockWords[static_cast<std::size_t>(clock)];
}

// The table is read by the clock's value, so each row must sit at its own clock's place.
constexpr bool eachClockHasItsOwnRow() {
    for (std::size_t i = 0; i < kPacingClockWords.size(); ++i) {
        if (static_cast<std::size_t>(kPacingClockWords[i].clock) != i) {
            return false;
        }
    }
    return kPacingClockWords.size() ==
           static_cast<std::size_t>(PacingClock::WaylandDisplayGone) + 1;
}
static_assert(eachClockHasItsOwnRow());

}  // namespace bounce
