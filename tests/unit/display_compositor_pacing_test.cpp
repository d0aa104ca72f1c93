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
#include "display/present_spacing.h"

namespace bounce {
namespace {

// 60 Hz as a compositor gives it, in whole nanoseconds.
constexpr std::uint32_t kPeriod = 16'666'667;
// 75 Hz.
constexpr std::uint32_t k75Hz = 13'333'333;
// A start that lies almost on the grid of 60 Hz periods counted from time zero: 300 x 16,666,667
// is 5,000,000,100, just 100 ns more. That is why presents without a counter begin at refresh 300
// in the tables below.
constexpr std::uint64_t kStart = 5'000'000'000;
// The flags of a present that the display's hardware timed and completed. There is no ZeroCopy
// among them, so such a present counts as a copy.
constexpr PresentFlag kDisplayFlags =
    PresentFlag::Vsync | PresentFlag::HwClock | PresentFlag::HwCompletion;

// A run of feedback as a compositor gives it, and the refreshes the presents are counted on.
struct ReachedCase {
    const char* name;
    // Fed in order to a single reckoning, since each answer depends on the presents before it. A
    // `seq` of 0 means that the compositor keeps no counter.
    std::vector<PresentedFeedback> feedback;
    std::vector<std::uint64_t> counters;
    // How the refreshes are counted once the whole run is through, not after each present.
    RefreshCount count;
};

class Reached : public ::testing::TestWithParam<ReachedCase> {};

// Feeds the run present by present and gathers the refreshes reached. The time has to come back
// unchanged even where the refresh number is corrected, because only the number is reckoned.
TEST_P(Reached, IsTheCounterWhileItAgreesWithTheTimesAndTheTimesOtherwise) {
    const ReachedCase& c = GetParam();
    RefreshReckoning reckoning;
    std::vector<std::uint64_t> counters;
    for (const PresentedFeedback& feedback : c.feedback) {
        const ReachedRefresh reached = reckoning.reached(feedback);
        EXPECT_EQ(reached.timeNs, feedback.timeNs);
        counters.push_back(reached.counter);
    }
    // Compared as a whole list, so a failure shows where the count left the expected path.
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(reckoning.count(), c.count);
}

// The presents' times `periods` refreshes after kStart, with a little jitter where given.
constexpr std::uint64_t at(std::uint64_t periods, std::int64_t jitterNs = 0) {
    // `periods` is 64 bits wide so that the product does not wrap: 300 periods are already
    // 5,000,000,100 ns, more than 32 bits hold. The sum is made signed so that a negative jitter
    // moves the present earlier.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(kStart + periods * kPeriod) +
                                      jitterNs);
}

// A counter is kept while its steps match the times. After the first mismatch the count goes on
// from the last refresh by the times, and stays with them: in the repeating counter, 500 to 501
// over one period would fit, yet the refresh is 502. On the grid, a present 3 ms early still
// belongs to its refresh (605) and one 12 ms late does not move on to the next (601). A later time
// takes at least one new refresh, while an equal time takes none, hence 300, 301, 301.
INSTANTIATE_TEST_SUITE_P(
    Feedback, Reached,
    ::testing::Values(ReachedCase{"ACounterThatAgreesWithTheTimes",
                                  {{.seq = 7000, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 7001, .timeNs = at(1, 300'000), .refreshNs = kPeriod},
                                   {.seq = 7004, .timeNs = at(4), .refreshNs = kPeriod}},
                                  {7000, 7001, 7004},
                                  RefreshCount::Counter},
                      // mutter 43: each value twice, for presents a period apart.
                      ReachedCase{"ACounterThatRepeatsItsValues",
                                  {{.seq = 500, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 500, .timeNs = at(1), .refreshNs = kPeriod},
                                   {.seq = 501, .timeNs = at(2), .refreshNs = kPeriod},
                                   {.seq = 501, .timeNs = at(3), .refreshNs = kPeriod},
                                   {.seq = 502, .timeNs = at(5), .refreshNs = kPeriod}},
                                  {500, 501, 502, 503, 505},
                                  RefreshCount::TimesCounterDisagreed},
                      ReachedCase{"ACounterAtHalfTheTimesRate",
                                  {{.seq = 10, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 11, .timeNs = at(2), .refreshNs = kPeriod},
                                   {.seq = 12, .timeNs = at(4), .refreshNs = kPeriod}},
                                  {10, 12, 14},
                                  RefreshCount::TimesCounterDisagreed},
                      ReachedCase{"ACounterThatStandsStill",
                                  {{.seq = 3, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 3, .timeNs = at(3), .refreshNs = kPeriod}},
                                  {3, 6},
                                  RefreshCount::TimesCounterDisagreed},
                      ReachedCase{"NoCounterCountsTheRefreshesOfTheGridFromTheFirst",
                                  {{.seq = 0, .timeNs = at(300), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(301), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(304, 400'000), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(305, -3'000'000), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(307), .refreshNs = kPeriod}},
                                  {600, 601, 604, 605, 607},
                                  RefreshCount::TimesNoCounter},
                      // A compositor's timer on a busy machine: a frame shown most of a period
                      // late, the next on time again.
                      ReachedCase{"APresentShownLateMovesNoneAfterIt",
                                  {{.seq = 0, .timeNs = at(300), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(301, 12'000'000), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(302), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(303), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(304, 300'000), .refreshNs = kPeriod}},
                                  {600, 601, 602, 603, 604},
                                  RefreshCount::TimesNoCounter},
                      // weston's X11 backend names 60 Hz and repaints every 11.4 ms.
                      ReachedCase{"PresentsCloserThanThePeriodStillReachRefreshesOfTheirOwn",
                                  {{.seq = 0, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(0) + 6'000'000, .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(0) + 6'000'000, .refreshNs = kPeriod}},
                                  {300, 301, 301},
                                  RefreshCount::TimesNoCounter},
                      // A counter that steps back has stopped counting the refreshes, however
                      // close together the presents (weston's X11 backend: 11.4 ms).
                      ReachedCase{"ACounterThatGoesBack",
                                  {{.seq = 900, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 899, .timeNs = at(0, 11'400'000), .refreshNs = kPeriod}},
                                  {900, 901},
                                  RefreshCount::TimesCounterDisagreed},
                      // The output's mode changes from 60 to 75 Hz: the refreshes after it are
                      // counted from the last present before it, 13.3 ms apart.
                      ReachedCase{"APeriodThatChangesLaysTheGridAfresh",
                                  {{.seq = 0, .timeNs = at(0), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(100), .refreshNs = kPeriod},
                                   {.seq = 0, .timeNs = at(100) + k75Hz, .refreshNs = k75Hz},
                                   {.seq = 0, .timeNs = at(100) + 2 * k75Hz, .refreshNs = k75Hz}},
                                  {300, 400, 401, 402},
                                  RefreshCount::TimesNoCounter},
                      ReachedCase{"NoPeriodTakesTheNextRefresh",
                                  {{.seq = 0, .timeNs = at(0), .refreshNs = 0},
                                   {.seq = 0, .timeNs = at(5), .refreshNs = 0}},
                                  {1, 2},
                                  RefreshCount::TimesNoCounter}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first mismatch is kept for the report. The second present repeats 500 one period after
// the first, a step of 0. The third jumps by 20 in one period, which is a mismatch too but must
// not replace the first.
TEST(Reached, SaysHowTheCounterDisagreedFirst) {
    RefreshReckoning reckoning;
    reckoning.reached({.seq = 500, .timeNs = at(0), .refreshNs = kPeriod});
    reckoning.reached({.seq = 500, .timeNs = at(1), .refreshNs = kPeriod});
    reckoning.reached({.seq = 520, .timeNs = at(2), .refreshNs = kPeriod});
    // An assertion that ends the test, since the lines below read the value.
    ASSERT_TRUE(reckoning.disagreement().has_value());
    EXPECT_EQ(reckoning.disagreement()->counterStep, 0u);
    EXPECT_EQ(reckoning.disagreement()->apartNs, std::uint64_t{kPeriod});
    EXPECT_EQ(reckoning.disagreement()->refreshNs, kPeriod);
}

// One spacing between presents set against the period the compositor names.
struct SpacingCase {
    const char* name;
    std::uint64_t spacingNs;
    std::uint32_t refreshNs;
    bool agrees;
};

class Spacing : public ::testing::TestWithParam<SpacingCase> {};

// Agreement means close to a whole number of periods, not only to one, so that a run which
// presents on every second refresh still agrees.
TEST_P(Spacing, AgreesWithThePeriodInWholePeriods) {
    const SpacingCase& c = GetParam();
    EXPECT_EQ(spacingAgrees(c.spacingNs, c.refreshNs), c.agrees);
}

// In periods, the rows are 1.00, 2.00, 0.68, 0.50 and 1.50: the first two agree and the fractions
// do not. A period of 0 means that the compositor named none, so there is nothing to disagree with
// and the answer is true.
INSTANTIATE_TEST_SUITE_P(
    Period, Spacing,
    ::testing::Values(SpacingCase{"OnePeriod", 16'670'000, kPeriod, true},
                      SpacingCase{"TwoPeriods", 33'300'000, kPeriod, true},
                      SpacingCase{"WestonsX11Backend", 11'400'000, kPeriod, false},
                      SpacingCase{"HalfAPeriod", 8'333'000, kPeriod, false},
                      SpacingCase{"OneAndAHalfPeriods", 25'000'000, kPeriod, false},
                      SpacingCase{"NoPeriodNamed", 11'400'000, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The typical spacing has to be that of presents on time even when many are late. Here the mean
// interval is (25 x 1 + 15 x 3) / 40 = 1.75 periods, which would look like a compositor running by
// another clock, while the shortest quarter, 10 of the 40, holds only intervals of one period.
TEST(Spacing, IsTheShortestQuarterOfTheIntervalsRobustToLatePresents) {
    PresentSpacing spacing;
    spacing.startRun();
    std::uint64_t time = kStart;
    // 40 intervals: 25 of one period, 15 late ones of three.
    for (int i = 0; i <= 40; ++i) {
        spacing.presented(time);
        // Five short intervals and then three long ones, over and over, so that the late presents
        // come in groups.
        time += i % 8 < 5 ? kPeriod : 3 * kPeriod;
    }
    ASSERT_TRUE(spacing.typicalNs().has_value());
    // The tolerance leaves room for a typical spacing coarser than a nanosecond: the report test's
    // JSON gives 16,670,000 for this period.
    EXPECT_NEAR(static_cast<double>(*spacing.typicalNs()), kPeriod, 20'000);
    EXPECT_TRUE(spacingAgrees(spacing.typicalNs(), kPeriod));
}

// An interruption breaks the chain, so the presents on either side of it make no interval. That
// leaves at most the nine pairs from the end of one pass to the start of the next, where the time
// goes backwards, and no spacing may be named from them.
TEST(Spacing, IsNotKnownFromAFewPresentsNorAcrossAnInterruption) {
    PresentSpacing spacing;
    spacing.startRun();
    for (int i = 0; i < 10; ++i) {
        spacing.presented(kStart + i * kPeriod);
        spacing.interrupt();
        spacing.presented(kStart + i * kPeriod + 1000 * kPeriod);
    }
    EXPECT_EQ(spacing.typicalNs(), std::nullopt);
}

// The last refresh known, the period and the present moment, from which the number of the next
// refresh is worked out.
struct NextCase {
    const char* name;
    std::uint64_t nowNs;
    // Empty until some feedback has come.
    std::optional<ReachedRefresh> last;
    std::uint32_t refreshNs;
    std::optional<std::uint64_t> next;
};

class NextRefresh : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextRefresh, IsTheFirstStillToCome) {
    const NextCase& c = GetParam();
    EXPECT_EQ(nextRefreshAt(c.nowNs, c.last, c.refreshNs), c.next);
}

// The whole periods gone by since the last refresh are added to its number, and one more: 1000 ns
// after refresh 40 the next is 41, and two periods and 1000 ns after it the next is 43. Without a
// last refresh or a period there is no answer, which is not the same as refresh 0.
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
    // Empty for a discarded present, which has no time on the screen.
    std::optional<std::uint64_t> periodsAfterStart;
};

constexpr std::optional<std::uint64_t> kDiscarded = std::nullopt;

struct PacingCase {
    const char* name;
    std::vector<Answer> answers;
    // Presents late over the run, with the discarded ones among them.
    std::uint64_t late;
    // Frame steps, each a right field followed by a left one.
    std::uint64_t steps;
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

// Plays a run as the program would live it: ask for the target, present, take the answer, and ask
// again just after the refresh reached.
TEST_P(Pacing, CountsLateWhatReachedTheScreenAfterTheRefreshFollowingThePrevious) {
    const PacingCase& c = GetParam();
    CompositorPacing pacing;
    // The clearing of the fields before the run, which the run does not count.
    pacing.presented(Field::Left, pacing.nextTarget(kStart),
                     {.timeNs = kStart, .refreshNs = kPeriod, .flags = kDisplayFlags});
    pacing.startRun();
    // A moment after the refresh, so that the next target is the following refresh and not the one
    // just reached.
    std::uint64_t now = kStart + 1000;
    for (const Answer& answer : c.answers) {
        const std::optional<std::uint64_t> target = pacing.nextTarget(now);
        ASSERT_TRUE(target.has_value());
        if (answer.periodsAfterStart) {
            const std::uint64_t time = kStart + *answer.periodsAfterStart * kPeriod;
            pacing.presented(answer.side, target,
                             {.timeNs = time, .refreshNs = kPeriod, .flags = kDisplayFlags});
            // Moves on only when a present reached the screen. After a discarded one the time
            // stands still, so the next present aims at the same refresh again.
            now = time + 1000;
        } else {
            pacing.discarded(answer.side, target);
        }
    }
    // Discarded presents count here too, so the number is that of the answers and not of the
    // screen's updates.
    EXPECT_EQ(pacing.log().run().presents, c.answers.size());
    EXPECT_EQ(pacing.log().run().late, c.late);
    EXPECT_EQ(pacing.log().run().steps, c.steps);
}

// With a left field skipping from refresh 1 to 3, only that present is late: the ones after it are
// measured from 3 and are on time at 4 and 5. In the last row the discarded left field was due on
// refresh 2, and the right field after it reaches refresh 2, so the discard is the one late
// present and both steps still count.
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

// Before any feedback the period is 0 and there is no target, so the first present has to go out
// with an empty one. Its feedback is what supplies the period.
TEST(Pacing, ThePeriodIsTheOneTheLatestFeedbackGave) {
    CompositorPacing pacing;
    EXPECT_EQ(pacing.refreshNs(), 0u);
    EXPECT_EQ(pacing.nextTarget(kStart), std::nullopt);
    pacing.presented(Field::Right, std::nullopt, {.timeNs = kStart, .refreshNs = kPeriod});
    EXPECT_EQ(pacing.refreshNs(), kPeriod);
}

// Four presents: one with all the display flags, one copied to the screen without a copy of its
// own, one discarded, and one with no flags.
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
    // The discarded present is left out of the tally, which makes 3 and not 4 the number to
    // compare the flag counts with.
    EXPECT_EQ(run.flags.presented, 3u);
    EXPECT_EQ(run.flags.vsync, 2u);
    EXPECT_EQ(run.flags.hwClock, 1u);
    EXPECT_EQ(run.flags.hwCompletion, 1u);
    EXPECT_EQ(run.flags.zeroCopy, 1u);
    // The completion modes do cover all four presents: the discarded one is a skip, the one with
    // ZeroCopy a flip, and the other two are copies, the one without flags included.
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Skip)], 1u);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Flip)], 1u);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(PresentMode::Copy)], 2u);
}

// A tally of flags alone is enough for this verdict, with no rate measured and no display looked
// up.
struct VerdictCase {
    const char* name;
    PresentFlagTally tally;
    PacingClock clock;
};

class CompositorVerdict : public ::testing::TestWithParam<VerdictCase> {};

// A flag has to be on every present to count, because one present without it shows that the clock
// did not hold for the whole run.
TEST_P(CompositorVerdict, FollowsTheFlagsOfEveryPresent) {
    EXPECT_EQ(judgeCompositorClock(GetParam().tally), GetParam().clock);
}

// Vsync is weighed first: 599 of 600 already gives the timer, even with the hardware clock on all
// 600. With vsync complete, 599 hardware clocks lower the verdict from the display to its
// refreshes. An empty tally gives the timer, although 0 of 0 would pass as "all".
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
