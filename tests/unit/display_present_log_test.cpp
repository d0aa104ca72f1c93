// The log of presents: which presents make a frame step, which are late, what the histograms
// and the refresh rate of a run come to, and how the reports print them.
#include <gtest/gtest.h>
#include <sched.h>

#include "display/present_log.h"
#include "display/timing_report.h"

namespace bounce {
namespace {

// A present of `field` that aimed at blank `target` and came on blank `completed`, at 60 Hz
// from a clock that started at blank 1000.
PresentRecord present(Field field, std::uint64_t target, std::uint64_t completed) {
    return {.field = field,
            .targetMsc = target,
            .completedMsc = completed,
            .ust = 5'000'000 + (completed - 1000) * 1'000'000 / 60,
            .mode = PresentMode::Copy};
}

// Frame steps as the program presents them: right on one blank, left on the next.
void steps(PresentLog& log, std::uint64_t firstBlank, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint64_t blank = firstBlank + 2 * static_cast<std::uint64_t>(i);
        log.record(present(Field::Right, blank, blank));
        log.record(present(Field::Left, blank + 1, blank + 1));
    }
}

TEST(PresentLog, FrameStepsTwoBlanksApartWithTheRightFieldOneBlankAhead) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 600);

    const RunTiming& run = log.run();
    EXPECT_EQ(run.steps, 600u);
    EXPECT_EQ(run.presents, 1200u);
    EXPECT_EQ(run.late, 0u);
    EXPECT_EQ(run.stepBlanks[2], 599u);
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 600u);
    EXPECT_NEAR(run.refreshHz(), 60.0, 0.01);
}

TEST(PresentLog, AMissedBlankIsLateAndStretchesItsStep) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 2);
    // The third step's right field aimed at 1005 but came a blank later; its left field
    // then aimed at the blank after that and made it.
    log.record(present(Field::Right, 1005, 1006));
    log.record(present(Field::Left, 1007, 1007));

    const RunTiming& run = log.run();
    EXPECT_EQ(run.late, 1u);
    EXPECT_EQ(run.steps, 3u);
    EXPECT_EQ(run.stepBlanks[2], 1u);
    EXPECT_EQ(run.stepBlanks[3], 1u);
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 3u);
}

TEST(PresentLog, PresentsOfAStopOrOfTheCalibrationAreNoFrameStep) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 3);
    // A stop presents the left field and then the right one.
    log.record(present(Field::Left, 1007, 1007));
    log.record(present(Field::Right, 1008, 1008));

    EXPECT_EQ(log.run().steps, 3u);
    EXPECT_EQ(log.run().presents, 8u);
}

TEST(PresentLog, ANewRunCountsAfreshAndLongGapsFallIntoTheLastBucket) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 5);
    log.startRun();
    EXPECT_EQ(log.run().presents, 0u);
    EXPECT_EQ(log.run().refreshHz(), 0.0);

    steps(log, 2001, 1);
    steps(log, 2101, 1);
    EXPECT_EQ(log.run().steps, 2u);
    EXPECT_EQ(log.run().stepBlanks[RunTiming::kBuckets - 1], 1u);
    EXPECT_EQ(log.size(), 14u);
}

TEST(PresentLog, TheRingKeepsTheNewestPresents) {
    PresentLog log;
    for (std::uint64_t blank = 1; blank <= PresentLog::kCapacity + 10; ++blank) {
        log.record(present(Field::Left, blank, blank));
    }
    EXPECT_EQ(log.size(), PresentLog::kCapacity);
    EXPECT_EQ(log.newest(0).completedMsc, PresentLog::kCapacity + 10);
    EXPECT_EQ(log.newest(PresentLog::kCapacity - 1).completedMsc, 11u);
}

TEST(TimingReport, RunLineAndJson) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 3);
    log.record(present(Field::Right, 1007, 1009));
    log.record(present(Field::Left, 1010, 1010));

    EXPECT_EQ(runLine(log.run(), PresentMethod::Present),
              "run: 4 frame steps, 8 presents, 1 late, 60.00 Hz, present");
    const RealtimeScheduling realtime{
        .source = RealtimeSource::RealtimeKit, .policy = SCHED_RR, .priority = 10};
    EXPECT_EQ(jsonReport(log.run(), PresentMethod::Fallback, false, realtime),
              "{\"method\": \"fallback\", \"shared_memory\": false, \"refresh_hz\": 60.000, "
              "\"steps\": 4, \"presents\": 8, \"late\": 1, \"realtime_scheduling\": "
              "{\"source\": \"RealtimeKit\", \"policy\": \"SCHED_RR\", \"priority\": 10, "
              "\"dropped_by_time_limit\": false, \"description\": \"SCHED_RR priority 10 "
              "(RealtimeKit)\"}, \"step_blanks\": {\"2\": 2, \"4\": 1}, "
              "\"right_before_left_blanks\": {\"1\": 4}}");
}

}  // namespace
}  // namespace bounce
