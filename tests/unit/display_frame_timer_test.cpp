/*
 * Runs the frame timer on a clock that the tests move by hand and collects the lags it reports. A
 * poll ticks if the timer is enabled, not paused, and its interval has passed since the last tick;
 * the callback then gets the elapsed intervals as one lag. An open dialog pauses the timer, and so
 * does an inactive program while ActiveOnly is set. The parameterised cases replay timed events
 * and check how a run's paused milliseconds are split between these two reasons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/frame_timer.h"
#include "fake_clock.h"

namespace bounce {
namespace {

// The callback captures this to reach lags, so a rig must not be copied or moved. The clock stands
// above the timer because the timer is built with it.
struct TimerRig {
    testing::FakeClock clock;
    std::vector<int> lags;
    FrameTimer timer{clock, [this](int lag) { lags.push_back(lag); }};
};

TEST(FrameTimer, TicksOnceAMillisecondHasPassedAndReportsTheLag) {
    TimerRig rig;
    EXPECT_FALSE(rig.timer.poll()) << "off at start";
    rig.timer.setEnabled(true);
    EXPECT_FALSE(rig.timer.poll());
    rig.clock.advance(1);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_FALSE(rig.timer.poll());
    // One poll after 35 ms makes one call with lag 35, not 35 calls.
    rig.clock.advance(35);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{1, 35}));
}

TEST(FrameTimer, EnablingWhileEnabledDoesNotResetTheTimeOfTheLastTick) {
    TimerRig rig;
    rig.timer.setEnabled(true);
    rig.clock.advance(10);
    // If this restarted the count, no time would have passed at the poll below and it would not
    // tick.
    rig.timer.setEnabled(true);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{10}));
}

TEST(FrameTimer, DisablingStopsAndReEnablingCountsFromThatMoment) {
    TimerRig rig;
    rig.timer.setEnabled(true);
    rig.clock.advance(3);
    rig.timer.setEnabled(false);
    rig.clock.advance(50);
    EXPECT_FALSE(rig.timer.poll());
    // Neither the 3 ms before the stop nor the 50 ms after it reach the lag, which counts from
    // this call.
    rig.timer.setEnabled(true);
    rig.clock.advance(2);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{2}));
}

TEST(FrameTimer, ActiveOnlyPausesWhileInactiveAndCountsFromReactivation) {
    TimerRig rig;
    rig.timer.setEnabled(true);
    // ActiveOnly is on by default, so this pauses the timer. Reactivation starts the count anew,
    // which makes the lag 4 and not 504.
    rig.timer.setApplicationActive(false);
    rig.clock.advance(500);
    EXPECT_FALSE(rig.timer.wantsPolling());
    EXPECT_FALSE(rig.timer.poll());
    rig.timer.setApplicationActive(true);
    rig.clock.advance(4);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{4}));

    rig.timer.setActiveOnly(false);
    rig.timer.setApplicationActive(false);
    rig.clock.advance(6);
    EXPECT_TRUE(rig.timer.poll()) << "without ActiveOnly an inactive program still ticks";
}

// The division rounds down: 25 ms at an interval of 10 give lag 2, and 9 ms give no tick. An
// interval of 0 ticks even when no time has passed, with lag 1, and after 3 ms it counts like an
// interval of 1.
TEST(FrameTimer, LagDividesByTheIntervalAndIsAtLeastOne) {
    const struct {
        int interval;
        std::uint32_t elapsed;
        bool ticks;
        int lag;
    } rows[] = {{1, 0, false, 0},  {1, 7, true, 7}, {10, 9, false, 0},
                {10, 25, true, 2}, {0, 0, true, 1}, {0, 3, true, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.interval);
        TimerRig rig;
        rig.timer.setInterval(row.interval);
        rig.timer.setEnabled(true);
        rig.clock.advance(row.elapsed);
        EXPECT_EQ(rig.timer.poll(), row.ticks);
        if (row.ticks) {
            EXPECT_EQ(rig.lags, (std::vector<int>{row.lag}));
        }
    }
}

TEST(FrameTimer, TheClocksWrapAroundIsOneMoreMillisecond) {
    TimerRig rig;
    // Two milliseconds after this value the 32-bit count reads 1, and in unsigned arithmetic 1 -
    // 0xFFFFFFFF is 2.
    rig.clock.milliseconds = 0xFFFFFFFFu;
    rig.timer.setEnabled(true);
    rig.clock.advance(2);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{2}));
}

// ---------------------------------------------------------------------------------------------
// Pauses of a run, as its summary reports them.

struct PauseStep {
    // What happens before the clock moves on by `then` milliseconds.
    enum class Event { None, Start, Stop, Inactive, Active, DialogOpens, DialogCloses } event;
    std::uint32_t then;
};

// A script of events and the milliseconds expected for each reason. The clock moves after a step's
// event, so the time given with an event is spent in the state that the event leads to.
struct PauseCase {
    const char* name;
    bool activeOnly;
    std::vector<PauseStep> steps;
    std::uint64_t anotherProgramActive;
    std::uint64_t dialogOpen;
};

class FramePauses : public ::testing::TestWithParam<PauseCase> {};

TEST_P(FramePauses, AreCountedByReasonWhileARunIsOn) {
    using Event = PauseStep::Event;
    TimerRig rig;
    rig.timer.setActiveOnly(GetParam().activeOnly);
    for (const PauseStep& step : GetParam().steps) {
        switch (step.event) {
            case Event::None:
                break;
            case Event::Start:
                rig.timer.setEnabled(true);
                break;
            case Event::Stop:
                rig.timer.setEnabled(false);
                break;
            case Event::Inactive:
                rig.timer.setApplicationActive(false);
                break;
            case Event::Active:
                rig.timer.setApplicationActive(true);
                break;
            case Event::DialogOpens:
                rig.timer.setDialogOpen(true);
                break;
            case Event::DialogCloses:
                rig.timer.setDialogOpen(false);
                break;
        }
        rig.clock.advance(step.then);
    }
    // The timer may still be paused here, since a script can end in mid-pause; after a Stop the
    // figures of the finished run are still available.
    const RunPauses pauses = rig.timer.pauses();
    EXPECT_EQ(pauses.anotherProgramActive, GetParam().anotherProgramActive);
    EXPECT_EQ(pauses.dialogOpen, GetParam().dialogOpen);
    EXPECT_EQ(pauses.total(), GetParam().anotherProgramActive + GetParam().dialogOpen);
}

using E = PauseStep::Event;

// Counting begins at Start and ends at Stop: inactive time before a Start adds nothing, the 9000
// ms after a Stop in mid-pause are left out, and a new Start drops the earlier 900 ms. While both
// reasons hold, the time goes to the other program alone. In the last case the dialog is open for
// 400 + 600 + 200 = 1200 ms; the middle 600 count as another program and 400 + 200 as the dialog,
// so the total counts nothing twice.
INSTANTIATE_TEST_SUITE_P(
    Runs, FramePauses,
    ::testing::Values(
        PauseCase{"NoPause", true, {{E::Start, 5000}, {E::Stop, 0}}, 0, 0},
        PauseCase{"AnotherProgramForThreeSeconds",
                  true,
                  {{E::Start, 4000}, {E::Inactive, 3200}, {E::Active, 4000}, {E::Stop, 0}},
                  3200,
                  0},
        PauseCase{"TwoPausesAddUp",
                  true,
                  {{E::Start, 100},
                   {E::Inactive, 700},
                   {E::Active, 100},
                   {E::Inactive, 300},
                   {E::Active, 100},
                   {E::Stop, 0}},
                  1000,
                  0},
        PauseCase{
            "APauseGoingOnCountsUpToNow", true, {{E::Start, 100}, {E::Inactive, 2500}}, 2500, 0},
        PauseCase{"ThePauseEndsWithTheRun",
                  true,
                  {{E::Start, 100}, {E::Inactive, 1500}, {E::Stop, 9000}},
                  1500,
                  0},
        PauseCase{"InactiveBetweenRunsIsNoPause",
                  true,
                  {{E::Inactive, 8000}, {E::Start, 0}, {E::Active, 2000}, {E::Stop, 0}},
                  0,
                  0},
        PauseCase{"ANewRunStartsAtZero",
                  true,
                  {{E::Start, 10},
                   {E::Inactive, 900},
                   {E::Active, 10},
                   {E::Stop, 50},
                   {E::Start, 10},
                   {E::Inactive, 40},
                   {E::Active, 0}},
                  40,
                  0},
        PauseCase{"WithoutActiveOnlyAnotherProgramPausesNothing",
                  false,
                  {{E::Start, 100}, {E::Inactive, 3000}, {E::Active, 100}, {E::Stop, 0}},
                  0,
                  0},
        PauseCase{"ADialogPausesForItsOwnReason",
                  false,
                  {{E::Start, 100}, {E::DialogOpens, 1200}, {E::DialogCloses, 100}, {E::Stop, 0}},
                  0,
                  1200},
        PauseCase{"AnotherProgramOverADialogCountsAsAnotherProgram",
                  true,
                  {{E::Start, 100},
                   {E::DialogOpens, 400},
                   {E::Inactive, 600},
                   {E::Active, 200},
                   {E::DialogCloses, 100},
                   {E::Stop, 0}},
                  600,
                  600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimer, ADialogKeepsItFromTickingAndTheTicksCarryOnAfterIt) {
    TimerRig rig;
    rig.timer.setEnabled(true);
    rig.timer.setDialogOpen(true);
    rig.clock.advance(300);
    EXPECT_FALSE(rig.timer.wantsPolling());
    EXPECT_FALSE(rig.timer.poll());
    // Unlike reactivation, closing a dialog does not restart the count, so the 300 ms spent in it
    // become the lag of the first tick.
    rig.timer.setDialogOpen(false);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{300}));
}

TEST(FrameTimer, TheEndOfAPauseOfTheEnabledTimerIsToldOnce) {
    TimerRig rig;
    int resumes = 0;
    rig.timer.setOnResume([&resumes] { ++resumes; });
    rig.timer.setApplicationActive(false);
    rig.timer.setApplicationActive(true);
    EXPECT_EQ(resumes, 0) << "no pause while the timer is off";

    rig.timer.setEnabled(true);
    // Two reasons to pause overlap here, and the callback comes once, when the last of them ends.
    rig.timer.setDialogOpen(true);
    rig.timer.setApplicationActive(false);
    rig.timer.setApplicationActive(true);
    EXPECT_EQ(resumes, 0) << "the dialog still keeps it paused";
    rig.timer.setDialogOpen(false);
    EXPECT_EQ(resumes, 1);

    rig.timer.setDialogOpen(true);
    // The run ends in mid-pause, so a listener cannot count on one resume for each pause.
    rig.timer.setEnabled(false);
    EXPECT_EQ(resumes, 1) << "a run that ends does not go on";
}

TEST(FrameTimer, APauseAcrossTheClocksWrapAroundCountsItsLength) {
    TimerRig rig;
    rig.clock.milliseconds = 0xFFFFFF00u;
    rig.timer.setEnabled(true);
    rig.timer.setApplicationActive(false);
    // The clock passes zero and reads 0x200 at the end of the pause; the unsigned difference from
    // 0xFFFFFF00 is still 0x300, or 768 ms.
    rig.clock.advance(0x300);
    rig.timer.setApplicationActive(true);
    EXPECT_EQ(rig.timer.pauses().anotherProgramActive, 0x300u);
}

}  // namespace
}  // namespace bounce
