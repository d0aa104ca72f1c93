// What a compositor's feedback on a present comes to: the refresh it reached, whether it was
// late by the pacing rule, the flags a run's presents carried, and the clock they point to.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/compositor_pacing.h"
#include "display/compositor_refresh.h"
#include "display/display_clock.h"
#include "display/present_flags.h"

namespace bounce {
namespace {

// 60 Hz as a compositor gives it, in whole nanoseconds.
constexpr std::uint32_t kPeriod = 16'666'667;
constexpr std::uint64_t kStart = 5'000'000'000;
constexpr PresentFlag kDisplayFlags =
    PresentFlag::Vsync | PresentFlag::HwClock | PresentFlag::HwCompletion;

struct ReachedCase {
    const char* name;
    PresentedFeedback feedback;
    std::optional<ReachedRefresh> previous;
    std::uint64_t counter;
};

class Reached : public ::testing::TestWithParam<ReachedCase> {};

TEST_P(Reached, IsTheCounterOrWorkedOutFromTheTime) {
    const ReachedCase& c = GetParam();
    const ReachedRefresh reached = refreshReached(c.feedback, c.previous);
    EXPECT_EQ(reached.counter, c.counter);
    EXPECT_EQ(reached.timeNs, c.feedback.timeNs);
}

INSTANTIATE_TEST_SUITE_P(
    Feedback, Reached,
    ::testing::Values(
        ReachedCase{"TheCompositorsCounter",
                    {.seq = 7000, .timeNs = kStart + 3 * kPeriod, .refreshNs = kPeriod},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    7000},
        ReachedCase{"OnePeriodAfterThePrevious",
                    {.seq = 0, .timeNs = kStart + kPeriod, .refreshNs = kPeriod},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    301},
        ReachedCase{"ThreePeriodsAfterWithSomeJitter",
                    {.seq = 0, .timeNs = kStart + 3 * kPeriod + 400'000, .refreshNs = kPeriod},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    303},
        ReachedCase{"JustUnderHalfAPeriodMoreRoundsDown",
                    {.seq = 0, .timeNs = kStart + kPeriod + 8'000'000, .refreshNs = kPeriod},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    301},
        ReachedCase{"JustOverHalfAPeriodMoreRoundsUp",
                    {.seq = 0, .timeNs = kStart + kPeriod + 8'700'000, .refreshNs = kPeriod},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    302},
        ReachedCase{"NoPeriodTakesTheNextRefresh",
                    {.seq = 0, .timeNs = kStart + 5 * kPeriod, .refreshNs = 0},
                    ReachedRefresh{.counter = 300, .timeNs = kStart},
                    301},
        ReachedCase{"TheFirstCountsFromTheClocksStart",
                    {.seq = 0, .timeNs = 10'000'000'000, .refreshNs = kPeriod},
                    std::nullopt,
                    600},
        ReachedCase{"TheFirstWithoutAPeriod",
                    {.seq = 0, .timeNs = 10'000'000'000, .refreshNs = 0},
                    std::nullopt,
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

struct NextCase {
    const char* name;
    std::uint64_t nowNs;
    std::optional<ReachedRefresh> last;
    std::uint32_t refreshNs;
    std::optional<std::uint64_t> next;
};

class NextRefresh : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextRefresh, IsTheFirstStillToCome) {
    const NextCase& c = GetParam();
    EXPECT_EQ(nextRefreshAt(c.nowNs, c.last, c.refreshNs), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, NextRefresh,
    ::testing::Values(
        NextCase{"RightAfterTheLast", kStart + 1000, ReachedRefresh{40, kStart}, kPeriod, 41},
        NextCase{"TwoAndABitPeriodsLater", kStart + 2 * kPeriod + 1000, ReachedRefresh{40, kStart},
                 kPeriod, 43},
        NextCase{"NothingKnown", kStart, std::nullopt, kPeriod, std::nullopt},
        NextCase{"NoPeriod", kStart + 1000, ReachedRefresh{40, kStart}, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One present of a run as the compositor answers it: the field, how many periods after the
// run's start it reached the screen, or that it was discarded.
struct Answer {
    Field side;
    std::optional<std::uint64_t> periodsAfterStart;
};

constexpr std::optional<std::uint64_t> kDiscarded = std::nullopt;

struct PacingCase {
    const char* name;
    std::vector<Answer> answers;
    std::uint64_t late;
    std::uint64_t steps;
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, CountsLateWhatReachedTheScreenAfterTheRefreshFollowingThePrevious) {
    const PacingCase& c = GetParam();
    CompositorPacing pacing;
    // The clearing of the fields before the run, which the run does not count.
    pacing.presented(Field::Left, pacing.nextTarget(kStart),
                     {.timeNs = kStart, .refreshNs = kPeriod, .flags = kDisplayFlags});
    pacing.startRun();
    std::uint64_t now = kStart + 1000;
    for (const Answer& answer : c.answers) {
        const std::optional<std::uint64_t> target = pacing.nextTarget(now);
        ASSERT_TRUE(target.has_value());
        if (answer.periodsAfterStart) {
            const std::uint64_t time = kStart + *answer.periodsAfterStart * kPeriod;
            pacing.presented(answer.side, target,
                             {.timeNs = time, .refreshNs = kPeriod, .flags = kDisplayFlags});
            now = time + 1000;
        } else {
            pacing.discarded(answer.side, target);
        }
    }
    EXPECT_EQ(pacing.log().run().presents, c.answers.size());
    EXPECT_EQ(pacing.log().run().late, c.late);
    EXPECT_EQ(pacing.log().run().steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Run, Pacing,
    ::testing::Values(
        PacingCase{"EachOnTheRefreshAfterThePrevious",
                   {{Field::Right, 1}, {Field::Left, 2}, {Field::Right, 3}, {Field::Left, 4}},
                   0,
                   2},
        PacingCase{"TheFirstOfTheRunAfterTheFirstRefreshStillToCome",
                   {{Field::Right, 5}, {Field::Left, 6}},
                   1,
                   1},
        PacingCase{"OneRefreshSkipped",
                   {{Field::Right, 1}, {Field::Left, 3}, {Field::Right, 4}, {Field::Left, 5}},
                   1,
                   2},
        PacingCase{
            "ADiscardedPresentIsLateAndTheNextAimsAfresh",
            {{Field::Right, 1}, {Field::Left, kDiscarded}, {Field::Right, 2}, {Field::Left, 3}},
            1,
            2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pacing, ThePeriodIsTheOneTheLatestFeedbackGave) {
    CompositorPacing pacing;
    EXPECT_EQ(pacing.refreshNs(), 0u);
    EXPECT_EQ(pacing.nextTarget(kStart), std::nullopt);
    pacing.presented(Field::Right, std::nullopt, {.timeNs = kStart, .refreshNs = kPeriod});
    EXPECT_EQ(pacing.refreshNs(), kPeriod);
}

TEST(FlagTally, CountsTheFlagsOfPresentsThatReachedTheScreen) {
    CompositorPacing pacing;
    pacing.startRun();
    pacing.presented(Field::Right, std::nullopt,
                     {.timeNs = kStart, .refreshNs = kPeriod, .flags = kDisplayFlags});
    pacing.presented(Field::Left, pacing.nextTarget(kStart + 1000),
                     {.timeNs = kStart + kPeriod,
                      .refreshNs = kPeriod,
                      .flags = PresentFlag::Vsync | PresentFlag::ZeroCopy});
    pacing.discarded(Field::Right, pacing.nextTarget(kStart + kPeriod + 1000));
    pacing.presented(Field::Left, pacing.nextTarget(kStart + kPeriod + 2000),
                     {.timeNs = kStart + 2 * kPeriod, .refreshNs = kPeriod});
    const RunTiming& run = pacing.log().run();
    EXPECT_EQ(run.flags.presented, 3u);
    EXPECT_EQ(run.flags.vsync, 2u);
    EXPECT_EQ(run.flags.hwClock, 1u);
    EXPECT_EQ(run.flags.hwCompletion, 1u);
    EXPECT_EQ(run.flags.zeroCopy, 1u);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Skip)], 1u);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Flip)], 1u);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Copy)], 2u);
}

struct VerdictCase {
    const char* name;
    PresentFlagTally tally;
    PacingClock clock;
};

class CompositorVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(CompositorVerdict, FollowsTheFlagsOfEveryPresent) {
    EXPECT_EQ(judgeCompositorClock(GetParam().tally), GetParam().clock);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CompositorVerdict,
    ::testing::Values(
        VerdictCase{"VsyncAndHardwareClock",
                    {.presented = 600, .vsync = 600, .hwClock = 600, .hwCompletion = 600},
                    PacingClock::WaylandDisplay},
        VerdictCase{"VsyncTimedByTheCompositor",
                    {.presented = 600, .vsync = 600, .hwClock = 599},
                    PacingClock::WaylandDisplayRefresh},
        VerdictCase{"OneWithoutVsync",
                    {.presented = 600, .vsync = 599, .hwClock = 600},
                    PacingClock::WaylandTimer},
        VerdictCase{"NoFlagsAtAll", {.presented = 600}, PacingClock::WaylandTimer},
        VerdictCase{"NothingReachedTheScreen", {}, PacingClock::WaylandTimer}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
