#include <gtest/gtest.h>

#include <vector>

#include "display/frame_timer.h"
#include "fake_clock.h"

namespace bounce {
namespace {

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
    rig.clock.advance(35);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{1, 35}));
}

TEST(FrameTimer, EnablingWhileEnabledDoesNotResetTheTimeOfTheLastTick) {
    TimerRig rig;
    rig.timer.setEnabled(true);
    rig.clock.advance(10);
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
    rig.timer.setEnabled(true);
    rig.clock.advance(2);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{2}));
}

TEST(FrameTimer, ActiveOnlyPausesWhileInactiveAndCountsFromReactivation) {
    TimerRig rig;
    rig.timer.setEnabled(true);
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
    rig.clock.milliseconds = 0xFFFFFFFFu;
    rig.timer.setEnabled(true);
    rig.clock.advance(2);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.lags, (std::vector<int>{2}));
}

}  // namespace
}  // namespace bounce
