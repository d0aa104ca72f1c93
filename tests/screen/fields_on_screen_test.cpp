// The real program on a private Xvfb with a window manager, driven as an operator drives it,
// and its stimulus fields watched in the server's screen file while it runs: when each field's
// pixels change says how the presents reached the screen, whatever the program believes of
// them.
//
//   fields_on_screen_test <deliverable> <program>     (inside scripts/with-x-server --fbdir)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "eventually.h"
#include "expected_deliverables.h"
#include "field_watch.h"
#include "operator_hand.h"
#include "program_process.h"
#include "program_under_test.h"
#include "screen_pacing.h"
#include "x_session.h"
#include "xvfb_screen_file.h"

namespace bounce::screen {
namespace {

using namespace std::chrono_literals;
using testing::eventually;

// Xvfb's blank clock is a timer in the server, 60 times a second.
constexpr std::chrono::nanoseconds kBlank = 1'000'000'000ns / 60;
// Ten seconds of frame steps that the watcher timed.
constexpr long kSteps = 300;

ScreenRect onScreen(const ControlGeometry& place, e2e::Point origin, int width) {
    return {origin.x + place.left, origin.y + place.top, width, place.height};
}

ScreenRect outerRect(e2e::XSession& x, Window window) {
    const std::vector<int> r = x.outerRect(window);
    return {r[0], r[1], r[2], r[3]};
}

// What the watcher saw of one operator's run, and how the program ended.
struct WatchedRun {
    std::vector<FieldChange> changes;
    bool longEnough = false;  // the watcher timed enough steps within a minute
    std::optional<int> exitCode;
};

// Starts the program, picks moving dots on both sides, watches the fields from "&Start" until
// enough steps have been shown, then "&Stopp" and "Programm beenden".
WatchedRun watchARun(const XvfbScreenFile& screen) {
    const testing::ExpectedDeliverable& expected =
        testing::expectedDeliverable(programUnderTest().deliverable);
    e2e::XSession x;
    e2e::Program program(programUnderTest().path);
    WatchedRun run;
    const auto panel = x.waitForWindow("ZEL");
    const auto projection = x.waitForWindow("Projektionsfenster");
    if (!panel || !projection) {
        ADD_FAILURE() << "the program's windows did not appear";
        return run;
    }
    // The server draws the pointer into its screen: it must not lie over a field.
    e2e::xdotool({"mousemove", "--sync", std::to_string(screen.width() - 1),
                  std::to_string(screen.height() - 1)});
    if (!e2e::chooseMovingDots(x, *panel, expected.full ? e2e::Build::Full : e2e::Build::Reduced)) {
        ADD_FAILURE() << "the properties dialog did not come or go";
        return run;
    }

    // In bouncewide the right field covers the left one's last column, and the panel lies over
    // part of the right field; what lies under another window is not watched.
    const e2e::Point origin = x.clientOrigin(*projection);
    const int leftVisibleWidth =
        std::min(expected.DXDraw1.width, expected.DXDraw2.left - expected.DXDraw1.left);
    FieldWatch watch(screen, onScreen(expected.DXDraw1, origin, leftVisibleWidth),
                     onScreen(expected.DXDraw2, origin, expected.DXDraw2.width),
                     {outerRect(x, *panel)});

    e2e::typeInto(*panel, {"alt+s"});  // "&Start"
    run.longEnough =
        eventually([&] { return judgePacing(watch.seenSoFar(), kBlank).timedSteps >= kSteps; }, 60);
    // Before "&Stopp": the stop blanks the left field and then the right one, which is no step.
    run.changes = watch.stop();
    e2e::typeInto(*panel, {"alt+s"});  // "&Stopp"
    e2e::typeInto(*panel, {"alt+p"});  // "Programm beenden"
    run.exitCode = program.waitForExit(10);
    return run;
}

TEST(WhatTheScreenShows, EachFieldChangesEveryTwoBlanksTheRightOneABlankBeforeTheLeft) {
    const char* screenFile = std::getenv("XVFB_SCREEN_FILE");
    ASSERT_NE(screenFile, nullptr) << "to be run inside scripts/with-x-server --fbdir";
    const XvfbScreenFile screen(screenFile);

    // One run, judged once: the rules the program alone decides on every step, and late
    // changes only up to the bound beyond which the pacing itself is broken (screen_pacing.h).
    const WatchedRun run = watchARun(screen);
    ASSERT_TRUE(run.longEnough) << "the fields changed " << run.changes.size()
                                << " times in a minute, too few for " << kSteps
                                << " frame steps seen in full";
    EXPECT_EQ(run.exitCode, std::optional<int>(0));
    const PacingVerdict verdict = judgePacing(run.changes, kBlank);
    std::printf("%s\n", verdict.describe().c_str());
    EXPECT_GE(verdict.timedSteps, kSteps);
    EXPECT_TRUE(verdict.holds()) << verdict.describe();
}

}  // namespace
}  // namespace bounce::screen

int main(int argc, char** argv) {
    return bounce::screen::runTestsOnProgram(argc, argv);
}
