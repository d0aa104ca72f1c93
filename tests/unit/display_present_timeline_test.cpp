// The pacing rule of the projection window's presents.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "display/present_log.h"
#include "display/present_timeline.h"

namespace bounce {
namespace {

using namespace std::chrono_literals;

void completeOn(PresentTimeline& timeline, std::uint64_t blank) {
    timeline.record({.field = Field::Right, .targetMsc = blank, .completedMsc = blank});
}

TEST(PresentTimeline, TheFirstPresentOfARunAimsAtTheClocksNextBlank) {
    PresentTimeline timeline(16ms);
    timeline.startRun();
    EXPECT_TRUE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(101), 101u);
    completeOn(timeline, 101);
    // A run started while the last one still ran.
    timeline.startRun();
    EXPECT_TRUE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(130), 130u);
}

TEST(PresentTimeline, APresentOfARunFollowsThePreviousOneWhateverTheClockSays) {
    PresentTimeline timeline(16ms);
    timeline.startRun();
    completeOn(timeline, 100);
    EXPECT_FALSE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(std::nullopt), 101u);
    // Long after the previous present, the target is still the blank right after it: a present
    // sent that late counts as late.
    EXPECT_EQ(timeline.nextTarget(140), 101u);
}

TEST(PresentTimeline, AfterAPauseThePresentAimsAfresh) {
    PresentTimeline timeline(16ms);
    timeline.startRun();
    completeOn(timeline, 100);
    timeline.resumeRun();
    EXPECT_TRUE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(141), 141u);
}

TEST(PresentTimeline, AfterUnseenFramesThePresentAimsAfresh) {
    PresentTimeline timeline(16ms);
    timeline.startRun();
    completeOn(timeline, 100);
    timeline.loseTrack();
    EXPECT_TRUE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(120), 120u);
}

TEST(PresentTimeline, OutsideARunEveryPresentAimsAfresh) {
    PresentTimeline timeline(16ms);
    completeOn(timeline, 100);
    EXPECT_TRUE(timeline.needsNextBlank());
    EXPECT_EQ(timeline.nextTarget(141), 141u);
    // The server's counter lags behind the present it reported: the next present still comes
    // after that one.
    completeOn(timeline, 102);
    EXPECT_EQ(timeline.nextTarget(101), 103u);

    timeline.startRun();
    completeOn(timeline, 110);
    timeline.endRun();
    EXPECT_TRUE(timeline.needsNextBlank());
}

TEST(PresentTimeline, ANewSoftwareClockForgetsTheServersBlanks) {
    PresentTimeline timeline(16ms);
    timeline.startRun();
    completeOn(timeline, 5000);
    timeline.restartSoftwareClock(20ms);
    timeline.startRun();
    EXPECT_EQ(timeline.nextTarget(3), 3u);
}

TEST(PresentTimeline, EverySerialIsNew) {
    PresentTimeline timeline(16ms);
    const std::uint32_t first = timeline.nextSerial();
    EXPECT_NE(timeline.nextSerial(), first);
}

}  // namespace
}  // namespace bounce
