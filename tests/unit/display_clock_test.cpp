// The display's refresh rate from a mode's timings, the verdict on the server's blank clock,
// and the words the reports use for it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "display/display_clock.h"

namespace bounce {
namespace {

// One row of the rate table: the dot clock in Hz, the total pixels per line and lines per frame,
// the scan flags, and the rate they must give. The name becomes part of the test's name, so it has
// to be unique in the table and made of letters, digits and underscores.
struct RateCase {
    const char* name;
    ModeTimings mode;
    double hz;
};

class ModeRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ModeRate, IsTheDotClockOverTheFramesPixels) {
    // The expected rates are written to three decimals, so the tolerance is half a unit of the
    // last one: 138,750,000 / (1728 x 1072) is 74.9022, which passes for 74.902.
    EXPECT_NEAR(refreshRateOf(GetParam().mode), GetParam().hz, 0.0005);
}

// The two scan flags pull in opposite directions and cancel when both are set: 25,175,000 / (800 x
// 449) is 70.086 Hz, double scan halves it to 35.043, and interlace on top brings it back to
// 70.086. A mode with no dot clock or no totals has to come out as 0.0, the totals case without
// dividing by zero. The verdicts below take 0.0 as a mode that gives no rate.
INSTANTIATE_TEST_SUITE_P(
    Display, ModeRate,
    ::testing::Values(
        // cvt 1280 1024 75: 138.75 MHz over 1728 x 1072.
        RateCase{"Cvt1280x1024At75", {138'750'000, 1728, 1072, ScanFlag::None}, 74.902},
        RateCase{"Cea1080p60", {148'500'000, 2200, 1125, ScanFlag::None}, 60.0},
        // An interlaced mode draws half its lines per field: 74.25 MHz over 2200 x 562.5.
        RateCase{"Cea1080i60", {74'250'000, 2200, 1125, ScanFlag::Interlace}, 60.0},
        // A double-scanned mode draws each line twice: 25.175 MHz over 800 x 898.
        RateCase{"DoubleScan640x350", {25'175'000, 800, 449, ScanFlag::DoubleScan}, 35.043},
        RateCase{"DoubleScanAndInterlace",
                 {25'175'000, 800, 449, ScanFlag::DoubleScan | ScanFlag::Interlace},
                 70.086},
        // Xvfb's modes have no dot clock.
        RateCase{"NoDotClock", {0, 1280, 1024, ScanFlag::None}, 0.0},
        RateCase{"NoTotals", {138'750'000, 0, 0, ScanFlag::None}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

DisplayUnderWindow dummyAt(double modeHz) {
    return {.onDisplay = true,
            .output = "DUMMY0",
            .mode = "1280x1024_75.00",
            .width = 1280,
            .height = 1024,
            .modeHz = modeHz};
}

// The rate the first row of the table above gives for 1280 x 1024 at 75. The reports print it with
// two decimals, as 74.90 Hz.
constexpr double kDummyHz = 74.902;

// One situation for the verdict. The same inputs go to two functions, one saying whether the blank
// clock has to be measured at all and one judging it, so a row pins both answers together.
struct VerdictCase {
    const char* name;
    PresentMethod available;
    PresentMethod asked;
    ServerKind server;
    DisplayUnderWindow display;
    // The blank rate handed to the judge. 0.0 means that no blanks were reported, and in rows
    // where `measured` is false the verdict must not depend on it.
    double measuredHz;
    bool measured;
    PacingClock clock;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, ChoosesTheClockThatPacesTheRun) {
    const VerdictCase& c = GetParam();
    // The question of measuring comes first and does without the asked method and the rate. It is
    // yes only in the rows with Present available, a native server and a display whose mode has a
    // rate, since the other rows are settled without a measurement.
    EXPECT_EQ(needsMeasurement(c.available, c.server, c.display), c.measured);
    EXPECT_EQ(judgeClock(c.available, c.asked, c.server, c.display, c.measuredHz), c.clock);
}

constexpr auto kPresent = PresentMethod::Present;
constexpr auto kFallback = PresentMethod::Fallback;
constexpr auto kNative = ServerKind::Native;

// The measured rate may differ from the mode's by half a percent either way: for 74.902 Hz that is
// about 74.53 to 75.28, so 75.20 (x 1.004) passes and 75.35 (x 1.006) does not. The order of the
// checks shows in the later rows: XWayland gives Compositor even on no display, and a missing
// Present is told apart from a software clock by request through the asked method.
INSTANTIATE_TEST_SUITE_P(
    Display, Verdict,
    ::testing::Values(
        VerdictCase{"DisplaysOwnClock", kPresent, kPresent, kNative, dummyAt(kDummyHz), 74.93, true,
                    PacingClock::Display},
        VerdictCase{"WithinHalfAPercentAbove", kPresent, kPresent, kNative, dummyAt(kDummyHz),
                    kDummyHz * 1.004, true, PacingClock::Display},
        VerdictCase{"WithinHalfAPercentBelow", kPresent, kPresent, kNative, dummyAt(kDummyHz),
                    kDummyHz * 0.996, true, PacingClock::Display},
        VerdictCase{"MoreThanHalfAPercentAbove", kPresent, kPresent, kNative, dummyAt(kDummyHz),
                    kDummyHz * 1.006, true, PacingClock::SoftwareNotDisplays},
        VerdictCase{"MoreThanHalfAPercentBelow", kPresent, kPresent, kNative, dummyAt(kDummyHz),
                    kDummyHz * 0.994, true, PacingClock::SoftwareNotDisplays},
        VerdictCase{"ATimerAt60HzOnA74Point90HzMode", kPresent, kPresent, kNative,
                    dummyAt(kDummyHz), 60.003, true, PacingClock::SoftwareNotDisplays},
        VerdictCase{"NoBlanksReported", kPresent, kPresent, kNative, dummyAt(kDummyHz), 0.0, true,
                    PacingClock::SoftwareNotDisplays},
        VerdictCase{
            "OnNoCrtc", kPresent, kPresent, kNative, {}, 1.0, false, PacingClock::SoftwareNoCrtc},
        VerdictCase{"ModeWithoutRate", kPresent, kPresent, kNative, dummyAt(0.0), 60.003, false,
                    PacingClock::NotChecked},
        VerdictCase{"XWayland", kPresent, kPresent, ServerKind::XWayland, dummyAt(60.0), 0.0, false,
                    PacingClock::Compositor},
        VerdictCase{"XWaylandOnNoCrtc",
                    kPresent,
                    kPresent,
                    ServerKind::XWayland,
                    {},
                    0.0,
                    false,
                    PacingClock::Compositor},
        VerdictCase{"NoPresentExtension", kFallback, kPresent, kNative, dummyAt(kDummyHz), 0.0,
                    false, PacingClock::SoftwareNoPresent},
        VerdictCase{"SoftwareClockAskedFor", kFallback, kFallback, kNative, dummyAt(kDummyHz), 0.0,
                    false, PacingClock::SoftwareAskedFor}),
    [](const auto& info) { return std::string(info.param.name); });

// One clock verdict with the rates it was reached on, and what the reports must say of it: a short
// kind, a full reason with the rates, and a summary that leaves the rates out.
struct WordsCase {
    const char* name;
    RunClock clock;
    PresentMethod method;
    const char* kind;
    const char* reason;
    const char* summary;
};

class Words : public ::testing::TestWithParam<WordsCase> {};

TEST_P(Words, SayWhichClockPacedTheRunAndWhy) {
    const WordsCase& c = GetParam();
    // The method follows from the clock alone: the clocks named Software run on the fallback, and
    // the others in the table present through the server, even where a compositor's own timer
    // paces them.
    EXPECT_EQ(methodOf(c.clock.clock), c.method);
    EXPECT_EQ(wordsOf(c.clock.clock).kind, c.kind);
    EXPECT_EQ(clockReason(c.clock), c.reason);
    EXPECT_EQ(clockSummary(c.clock), c.summary);
}

// Fills a run clock for the wording tests. The server is native even in the XWayland and Wayland
// rows, so those words have to come from the clock and not from the server kind.
RunClock paced(PacingClock clock, DisplayUnderWindow display, double serverHz, double softwareHz) {
    return {.clock = clock,
            .server = kNative,
            .display = std::move(display),
            .serverHz = serverHz,
            .softwareHz = softwareHz,
            .compositingManager = ""};
}

// The reason says "at the display's" rate when the software clock follows a mode with a rate, as
// in 74.90 Hz, and only "at 60.00 Hz" when there is no display or its mode gives none. A server
// rate of 0.0 turns into "reported no blanks" instead of a rate of 0.00 Hz.
INSTANTIATE_TEST_SUITE_P(
    Display, Words,
    ::testing::Values(
        WordsCase{"Display", paced(PacingClock::Display, dummyAt(kDummyHz), 74.93, 0.0), kPresent,
                  "display", "the display's", "present (the display's clock)"},
        WordsCase{"NotChecked", paced(PacingClock::NotChecked, dummyAt(0.0), 0.0, 0.0), kPresent,
                  "not checked", "not checked: the mode gives no rate",
                  "present (clock not checked: the mode gives no rate)"},
        WordsCase{"Compositor", paced(PacingClock::Compositor, dummyAt(60.0), 0.0, 0.0), kPresent,
                  "xwayland", "XWayland: the Wayland compositor's frame clock",
                  "present (XWayland: the Wayland compositor's frame clock)"},
        WordsCase{"NotTheDisplays",
                  paced(PacingClock::SoftwareNotDisplays, dummyAt(kDummyHz), 60.003, kDummyHz),
                  kFallback, "software",
                  "software clock at the display's 74.90 Hz: the server's blank clock runs at "
                  "60.00 Hz",
                  "software clock (the server's clock is not the display's)"},
        WordsCase{"NoBlanksReported",
                  paced(PacingClock::SoftwareNotDisplays, dummyAt(kDummyHz), 0.0, kDummyHz),
                  kFallback, "software",
                  "software clock at the display's 74.90 Hz: the server's blank clock reported "
                  "no blanks",
                  "software clock (the server's clock is not the display's)"},
        WordsCase{"OnNoCrtc", paced(PacingClock::SoftwareNoCrtc, {}, 0.0, 60.0), kFallback,
                  "software", "software clock at 60.00 Hz: the window lies on no display",
                  "software clock (the window lies on no display)"},
        WordsCase{"DisplayGoneDuringTheRun",
                  paced(PacingClock::SoftwareDisplayGone, dummyAt(60.0), 0.0, 60.0), kFallback,
                  "software",
                  "software clock at the display's 60.00 Hz: the display under the window went "
                  "away during the run",
                  "software clock (the display went away during the run)"},
        WordsCase{"NoPresent",
                  paced(PacingClock::SoftwareNoPresent, dummyAt(kDummyHz), 0.0, kDummyHz),
                  kFallback, "software",
                  "software clock at the display's 74.90 Hz: the server has no blank clock",
                  "software clock (the server has no blank clock)"},
        WordsCase{"AskedForOnAModeWithoutRate",
                  paced(PacingClock::SoftwareAskedFor, dummyAt(0.0), 0.0, 60.0), kFallback,
                  "software", "software clock at 60.00 Hz: asked for",
                  "software clock (asked for)"},
        WordsCase{"WaylandDisplay", paced(PacingClock::WaylandDisplay, dummyAt(60.0), 60.0, 0.0),
                  kPresent, "display", "Wayland: the display's",
                  "present (Wayland: the display's clock)"},
        WordsCase{"WaylandDisplayRefresh",
                  paced(PacingClock::WaylandDisplayRefresh, dummyAt(60.0), 60.0, 0.0), kPresent,
                  "display refresh",
                  "Wayland: the display's refreshes, timed by the compositor, not the display",
                  "present (Wayland: the display's refreshes, timed by the compositor)"},
        WordsCase{"WaylandTimer", paced(PacingClock::WaylandTimer, dummyAt(60.0), 60.0, 0.0),
                  kPresent, "compositor timer",
                  "Wayland: the compositor's own timer, not the display's refreshes",
                  "present (Wayland: the compositor's own timer, not the display's)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
