// A clock's rate from the blanks it reported: at a run's start from a few, unmoved by one the
// server reported late; over a run from all of them, to a few parts per million; and the
// verdict over the run that tells a timer at a nearby rate from the display's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "display/blank_rate.h"
#include "display/display_clock.h"

namespace bounce {
namespace {

// Blanks at `hz` from blank 1000 on, at 5 s of the server's clock, each `jitterUs` early or
// late in turn.
std::vector<BlankTime> blanksAt(double hz, int count, double jitterUs = 0.0) {
    std::vector<BlankTime> blanks;
    for (int i = 0; i < count; ++i) {
        const double us = 5e6 + i * 1e6 / hz + (i % 2 == 0 ? jitterUs : -jitterUs);
        blanks.push_back({.blank = 1000u + static_cast<std::uint64_t>(i),
                          .us = static_cast<std::uint64_t>(std::llround(us))});
    }
    return blanks;
}

TEST(BlankRate, AStartsFewBlanksGiveTheRateWithItsUncertainty) {
    const BlankRate exact = robustBlankRate(blanksAt(59.92, 20));
    EXPECT_NEAR(exact.hz, 59.92, 0.002);
    EXPECT_LT(exact.uncertaintyHz, 0.002);
    EXPECT_EQ(exact.blanks, 20u);

    // A millisecond's scatter: the uncertainty says so, and the rate stays within it.
    const BlankRate scattered = robustBlankRate(blanksAt(60.0, 20, 1000.0));
    EXPECT_GT(scattered.uncertaintyHz, 0.01);
    EXPECT_LT(scattered.uncertaintyHz, 0.3);
    EXPECT_NEAR(scattered.hz, 60.0, 3 * scattered.uncertaintyHz);
}

TEST(BlankRate, ABlankReportedLateMovesTheStartsRateByNothing) {
    std::vector<BlankTime> blanks = blanksAt(60.0, 20);
    blanks.back().us += 8000;  // the last one half a period late, as a busy server reports it
    blanks[3].us += 5000;
    const BlankRate rate = robustBlankRate(blanks);
    EXPECT_NEAR(rate.hz, 60.0, 0.003);
}

TEST(BlankRate, TooFewBlanksGiveNoRate) {
    EXPECT_EQ(robustBlankRate(blanksAt(60.0, 2)).hz, 0.0);
    BlankRateFit fit;
    for (const BlankTime& blank : blanksAt(60.0, 2)) {
        fit.add(blank);
    }
    EXPECT_EQ(fit.rate().hz, 0.0);
}

TEST(BlankRate, ARunsBlanksGiveTheRateToAFewPartsPerMillion) {
    // An hour of a run at 60 Hz with a millisecond's scatter, counted from a server clock that
    // has run for days: the large numbers cost no precision.
    BlankRateFit fit;
    for (int i = 0; i < 216000; ++i) {
        const double us = 4e11 + i * 1e6 / 60.0 + (i % 2 == 0 ? 1000.0 : -1000.0);
        fit.add({.blank = 24'000'000u + static_cast<std::uint64_t>(i),
                 .us = static_cast<std::uint64_t>(std::llround(us))});
    }
    const BlankRate rate = fit.rate();
    EXPECT_NEAR(rate.hz, 60.0, 60.0 * 2e-6);
    EXPECT_LT(rate.uncertaintyHz, 60.0 * 2e-6);
    EXPECT_EQ(rate.blanks, 216000u);
}

BlankRate overARun(double hz, int presents, double jitterUs) {
    BlankRateFit fit;
    for (const BlankTime& blank : blanksAt(hz, presents, jitterUs)) {
        fit.add(blank);
    }
    return fit.rate();
}

TEST(BlankRate, OverTheRunATimerAtANearbyRateIsNotTheDisplaysClock) {
    DisplayUnderWindow display{.onDisplay = true, .output = "DUMMY1", .modeHz = 59.92};
    // Xorg's dummy driver: a 60 Hz timer beside a mode of 59.92 Hz.
    EXPECT_EQ(judgeOverTheRun(PacingClock::Display, display, overARun(60.0, 600, 500.0)),
              PacingClock::ServerNotDisplays);
    // The display's own clock, a hundredth of a percent off its mode's figure.
    EXPECT_EQ(judgeOverTheRun(PacingClock::Display, display, overARun(59.926, 600, 500.0)),
              PacingClock::Display);
    // Too few presents to tell: the start's verdict stands.
    EXPECT_EQ(judgeOverTheRun(PacingClock::Display, display, overARun(60.0, 8, 3000.0)),
              PacingClock::Display);
    // Any other start's verdict is left as it is.
    EXPECT_EQ(judgeOverTheRun(PacingClock::SoftwareNotDisplays, display, overARun(60.0, 600, 0)),
              PacingClock::SoftwareNotDisplays);
}

}  // namespace
}  // namespace bounce
