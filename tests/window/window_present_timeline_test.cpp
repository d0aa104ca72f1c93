// The pacing rule of the projection window's presents.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "display/present_log.h"
#include "display/x11/present_timeline.h"

namespace bounce {
namespace {

using namespace std::chrono_literals;

struct NextTargetCase {
    const char* name;
    // The blank the last present completed on, if one did.
    std::optional<std::uint64_t> lastCompleted;
    std::uint64_t current;
    std::uint64_t expected;
};

class NextTarget : public ::testing::TestWithParam<NextTargetCase> {};

TEST_P(NextTarget, IsTheBlankAfterBothTheCurrentOneAndTheLastCompletedPresent) {
    const NextTargetCase& c = GetParam();
    PresentTimeline timeline(16ms);
    if (c.lastCompleted) {
        timeline.recordServerPresent({.field = Field::Right,
                                      .targetMsc = *c.lastCompleted,
                                      .completedMsc = *c.lastCompleted});
    }
    EXPECT_EQ(timeline.nextTarget(c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTarget,
    ::testing::Values(NextTargetCase{"NothingPresentedYet", std::nullopt, 100, 101},
                      // The left field follows the right one, which has just completed on the
                      // current blank: it goes on the next one.
                      NextTargetCase{"RightFieldCompletedOnTheCurrentBlank", 100, 100, 101},
                      // The server's counter lags behind the present it reported: the next
                      // present still comes after that one.
                      NextTargetCase{"LastPresentAheadOfTheCounter", 102, 100, 103},
                      NextTargetCase{"LastPresentLongAgo", 40, 100, 101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresentTimeline, SoftwarePresentsLeaveTheServersTargetsAlone) {
    PresentTimeline timeline(16ms);
    timeline.recordSoftwarePresent({.field = Field::Right,
                                    .targetMsc = 500,
                                    .completedMsc = 500,
                                    .mode = PresentMode::Software});
    EXPECT_EQ(timeline.nextTarget(100), 101u);
    EXPECT_EQ(timeline.log().run().presents, 1u);
}

TEST(PresentTimeline, EverySerialIsNew) {
    PresentTimeline timeline(16ms);
    const std::uint32_t first = timeline.nextSerial();
    EXPECT_NE(timeline.nextSerial(), first);
}

}  // namespace
}  // namespace bounce
