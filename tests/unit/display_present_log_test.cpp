// The log of presents: which presents make a frame step, which are late, what the histograms
// and the refresh rate of a run come to, how the completion modes are tallied, and how the
// reports print them with the clock that paced the run.
#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "display/display_clock.h"
#include "display/present_log.h"
#include "display/timing_report.h"

namespace bounce {
namespace {

// A present of `field` that aimed at blank `target` and came on blank `completed`, at 60 Hz
// from a clock that started at blank 1000.
PresentRecord present(Field field, std::uint64_t target, std::uint64_t completed) {
    // Times are in microseconds. Multiplying before dividing keeps the error of each time below
    // one microsecond instead of letting it add up: blank 1001 gives 5,016,666 and blank 1003
    // exactly 5,050,000. The subtraction is unsigned, so the time is meaningful from blank 1000
    // on.
    return {.field = field,
            .targetMsc = target,
            .completedMsc = completed,
            .ust = 5'000'000 + (completed - 1000) * 1'000'000 / 60,
            .mode = PresentMode::Copy};
}

// Frame steps as the program presents them: right on one blank, left on the next.
void steps(PresentLog& log, std::uint64_t firstBlank, int count) {
    // Takes 2 * count blanks in a row without a gap. After steps(log, 1001, 3) the last left field
    // is on 1006, so a test that carries on by hand starts at 1007.
    for (int i = 0; i < count; ++i) {
        const std::uint64_t blank = firstBlank + 2 * static_cast<std::uint64_t>(i);
        log.record(present(Field::Right, blank, blank));
        log.record(present(Field::Left, blank + 1, blank + 1));
    }
}

// The undisturbed run, against which the other cases can be read: 600 steps fill blanks 1001 to
// 2200, and each present lands on its target.
TEST(PresentLog, FrameStepsTwoBlanksApartWithTheRightFieldOneBlankAhead) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 600);

    const RunTiming& run = log.run();
    EXPECT_EQ(run.steps, 600u);
    EXPECT_EQ(run.presents, 1200u);
    EXPECT_EQ(run.late, 0u);
    // The first step has no step before it to measure from, so 600 steps give 599 distances. The
    // distance from right to left lies within a step, so that histogram gets all 600.
    EXPECT_EQ(run.stepBlanks[2], 599u);
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 600u);
    // The tolerance leaves room for the times being cut to whole microseconds.
    EXPECT_NEAR(run.refreshHz(), 60.0, 0.01);
}

// The display went away during the run: the rest of it counts blanks of another clock, from 1
// again. The rate is that of the new clock's presents, and no step spans the two clocks.
TEST(PresentLog, ARateRestartedMidRunIsTakenFromThePresentsAfterIt) {
    PresentLog log;
    log.startRun();
    steps(log, 5001, 100);
    // Unlike startRun, this keeps the totals of the run and drops just what ties the next present
    // to the earlier ones. Without it the blank number would fall from 5200 to 1 inside one rate
    // measurement and one step distance.
    log.restartRate();
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t blank = 1 + 2 * static_cast<std::uint64_t>(i);
        // The second clock ticks at 75 Hz and its times begin near 90 s, past the 75 s at which
        // the first part ended. A rate taken over both parts would match neither clock.
        const std::uint64_t ust = 90'000'000 + blank * 1'000'000 / 75;
        log.record({.field = Field::Right,
                    .targetMsc = blank,
                    .completedMsc = blank,
                    .ust = ust,
                    .mode = PresentMode::Software});
        log.record({.field = Field::Left,
                    .targetMsc = blank + 1,
                    .completedMsc = blank + 1,
                    .ust = ust + 1'000'000 / 75,
                    .mode = PresentMode::Software});
    }

    const RunTiming& run = log.run();
    // The rate covers the newer clock alone, while the counts below cover the whole run: 100 steps
    // and 200 presents on either side of the change.
    EXPECT_NEAR(run.refreshHz(), 75.0, 0.01);
    EXPECT_EQ(run.presents, 400u);
    EXPECT_EQ(run.late, 0u);
    EXPECT_EQ(run.steps, 200u);
    // Two blanks apart on either clock; the step across the change counts on neither.
    EXPECT_EQ(run.stepBlanks[2], 99u + 99u);
}

TEST(PresentLog, AMissedBlankIsLateAndStretchesItsStep) {
    PresentLog log;
    log.startRun();
    // The two steps fill blanks 1001 to 1004. Whichever field is compared, the third step lies
    // three blanks after the second: 1003 to 1006 for the right one, 1004 to 1007 for the left.
    steps(log, 1001, 2);
    // The third step's right field aimed at 1005 but came a blank later; its left field
    // then aimed at the blank after that and made it.
    log.record(present(Field::Right, 1005, 1006));
    log.record(present(Field::Left, 1007, 1007));

    const RunTiming& run = log.run();
    // Just the right field is late. The left one was aimed at 1007 after the delay was known and
    // made it, so one missed blank is not counted twice.
    EXPECT_EQ(run.late, 1u);
    EXPECT_EQ(run.steps, 3u);
    EXPECT_EQ(run.stepBlanks[2], 1u);
    EXPECT_EQ(run.stepBlanks[3], 1u);
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 3u);
}

// A step is a right field followed by its left one. Here a left field follows another left field
// and the closing right field has no left after it, so the presents rise to 8 while the steps stay
// at 3.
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
    // Starting a run clears its figures at once, and a run without presents reports a rate of 0
    // instead of dividing by an empty time span.
    EXPECT_EQ(log.run().presents, 0u);
    EXPECT_EQ(log.run().refreshHz(), 0.0);

    steps(log, 2001, 1);
    // The left fields are on 2002 and 2102, 100 blanks apart, which is beyond the histogram and is
    // put in its last bucket. The far larger jump from the earlier run's blank 1010 is not
    // counted, or that bucket would hold 2.
    steps(log, 2101, 1);
    EXPECT_EQ(log.run().steps, 2u);
    EXPECT_EQ(log.run().stepBlanks[RunTiming::kBuckets - 1], 1u);
    // The ring outlives the run: 10 presents from the first run and 4 from the second are all
    // still there.
    EXPECT_EQ(log.size(), 14u);
}

// Ten presents more than fit push out the ten oldest, so blank 11 becomes the oldest one kept.
// Index 0 is the newest present and higher indexes go back in time. No run is started here, so
// recording must also work outside one.
TEST(PresentLog, TheRingKeepsTheNewestPresents) {
    PresentLog log;
    for (std::uint64_t blank = 1; blank <= PresentLog::kCapacity + 10; ++blank) {
        log.record(present(Field::Left, blank, blank));
    }
    EXPECT_EQ(log.size(), PresentLog::kCapacity);
    EXPECT_EQ(log.newest(0).completedMsc, PresentLog::kCapacity + 10);
    EXPECT_EQ(log.newest(PresentLog::kCapacity - 1).completedMsc, 11u);
}

// How a present reached the screen, and whether it counts as missed: late ones and skipped
// ones did not show on the blank they aimed at.
struct CompletionCase {
    const char* name;
    PresentMode mode;
    std::uint64_t target;
    std::uint64_t completed;
    bool missed;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

// Each case records a single present in a fresh log, so every counter must be 0 or 1. A skipped
// present counts as missed even when it completed on its target, and one both skipped and late
// still counts once.
TEST_P(Completion, IsTalliedByModeAndCountedWhenMissed) {
    const CompletionCase& c = GetParam();
    PresentLog log;
    log.startRun();
    log.record({.field = Field::Right,
                .targetMsc = c.target,
                .completedMsc = c.completed,
                .ust = 1'000'000,
                .mode = c.mode});

    EXPECT_EQ(log.run().late, c.missed ? 1u : 0u);
    // Goes through all the modes and not just the expected one, so a present tallied under two
    // modes is caught too. The tally is indexed by the mode's enum value.
    for (const PresentMode mode : {PresentMode::Copy, PresentMode::Flip, PresentMode::Skip,
                                   PresentMode::SuboptimalCopy, PresentMode::Software}) {
        EXPECT_EQ(log.run().modes[static_cast<std::size_t>(mode)], mode == c.mode ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PresentLog, Completion,
    ::testing::Values(CompletionCase{"CopyOnItsBlank", PresentMode::Copy, 10, 10, false},
                      CompletionCase{"CopyLate", PresentMode::Copy, 10, 11, true},
                      CompletionCase{"FlipOnItsBlank", PresentMode::Flip, 10, 10, false},
                      CompletionCase{"SuboptimalCopy", PresentMode::SuboptimalCopy, 10, 10, false},
                      CompletionCase{"SkipOnItsBlank", PresentMode::Skip, 10, 10, true},
                      CompletionCase{"SkipLate", PresentMode::Skip, 10, 12, true},
                      CompletionCase{"Software", PresentMode::Software, 10, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first run leaves 6 copies and the second adds 2. A result of 8 would mean that startRun had
// left the mode tally alone.
TEST(PresentLog, ANewRunTalliesItsModesAfresh) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 3);
    log.startRun();
    steps(log, 2001, 1);
    EXPECT_EQ(log.run().modes[static_cast<std::size_t>(PresentMode::Copy)], 2u);
}

// A run on the display's 74.90 Hz mode whose server clock runs at 60 Hz: the software clock
// paced it.
RunClock softwareAtTheDisplaysRate() {
    // The software rate equals the mode's rate while the server's differs, which is the situation
    // that the clock value describes. The reports take these figures as given and do not derive
    // the clock from them.
    return {.clock = PacingClock::SoftwareNotDisplays,
            .server = ServerKind::Native,
            .display = {.onDisplay = true,
                        .output = "DUMMY0",
                        .mode = "1280x1024_75.00",
                        .width = 1280,
                        .height = 1024,
                        .modeHz = 74.902},
            .serverHz = 60.003,
            .softwareHz = 74.902,
            .compositingManager = ""};
}

// After blanks 1001 to 1006 the fourth step's right field aims at 1007 and comes on 1009. The
// 60.00 Hz is measured from the times of the presents, so it can differ from the 74.902 Hz in the
// clock description.
TEST(TimingReport, RunLineNamesTheRateAndTheClock) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 3);
    log.record(present(Field::Right, 1007, 1009));
    log.record(present(Field::Left, 1010, 1010));

    EXPECT_EQ(runLine(log.run(), softwareAtTheDisplaysRate()),
              "run: 4 frame steps, 8 presents, 1 late, 60.00 Hz, software clock (the server's "
              "clock is not the display's)");
    RunClock notChecked = softwareAtTheDisplaysRate();
    // Changing this one value is enough to change the wording, so the line follows the stated
    // clock and not the rates stored beside it.
    notChecked.clock = PacingClock::NotChecked;
    EXPECT_EQ(runLine(log.run(), notChecked),
              "run: 4 frame steps, 8 presents, 1 late, 60.00 Hz, present (clock not checked: "
              "the mode gives no rate)");
}

// One late present can miss several blanks: late is 1, but missed_blanks is 1009 - 1007 = 2. The
// same delay puts the fourth step 4 blanks after the third, hence one entry under "4" beside two
// under "2". Histogram buckets that stayed empty are left out. The whole string is compared, so
// the order of the fields and the number of decimals are fixed as well.
TEST(TimingReport, JsonSaysTheDisplayTheClockAndTheCompletionModes) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 3);
    log.record(present(Field::Right, 1007, 1009));
    log.record(present(Field::Left, 1010, 1010));

    EXPECT_EQ(
        jsonReport(log.run(), softwareAtTheDisplaysRate(), false, RunPauses{},
                   RealtimeScheduling{
                       .source = RealtimeSource::RealtimeKit, .policy = SCHED_RR, .priority = 10}),
        "{\"output\": \"DUMMY0\", \"mode\": \"1280x1024_75.00\", \"mode_size\": "
        "\"1280x1024\", \"mode_hz\": 74.902, \"server\": \"x\", \"compositing_manager\": "
        "null, \"realtime_scheduling\": {\"source\": \"RealtimeKit\", \"policy\": "
        "\"SCHED_RR\", \"priority\": 10, \"dropped_by_time_limit\": false, "
        "\"description\": \"SCHED_RR priority 10 (RealtimeKit)\"}, \"clock\": \"software\", "
        "\"clock_reason\": \"software clock at the display's "
        "74.90 Hz: the server's blank clock runs at 60.00 Hz\", \"server_clock_hz\": 60.003, "
        "\"method\": \"fallback\", \"shared_memory\": false, \"refresh_hz\": 60.000, "
        "\"steps\": 4, \"presents\": 8, \"late\": 1, \"missed_blanks\": 2, \"paused_s\": 0.000, "
        "\"paused_another_program_active_s\": 0.000, \"paused_dialog_open_s\": 0.000, "
        "\"completion_modes\": {\"copy\": 8, "
        "\"flip\": 0, \"suboptimal_copy\": 0, \"skip\": 0, \"software\": 0}, "
        "\"step_blanks\": {\"2\": 2, \"4\": 1}, \"right_before_left_blanks\": {\"1\": 4}, "
        "\"server_clock_uncertainty_hz\": null, \"server_clock_blanks\": 0, \"run_clock_hz\": "
        "60.000, \"run_clock_uncertainty_hz\": 0.0001}");
}

// With no display the four display fields are null, and so is a server rate of 0, so a reader can
// tell unknown from measured. The quotes in the manager's name must be escaped or the JSON would
// not parse.
TEST(TimingReport, JsonOfAWindowOnNoDisplayUnderACompositor) {
    PresentLog log;
    log.startRun();
    const RunClock clock{.clock = PacingClock::SoftwareNoCrtc,
                         .server = ServerKind::XWayland,
                         .display = {},
                         .serverHz = 0.0,
                         .softwareHz = 60.0,
                         .compositingManager = "a \"quoted\" name"};
    const std::string json = jsonReport(log.run(), clock, true, RunPauses{}, RealtimeScheduling{});
    // Compares just the beginning, up to the method; the run figures after it are covered by the
    // test above. The full text is printed on failure because starts_with by itself yields no more
    // than true or false.
    EXPECT_TRUE(
        json.starts_with("{\"output\": null, \"mode\": null, \"mode_size\": null, "
                         "\"mode_hz\": null, \"server\": \"xwayland\", "
                         "\"compositing_manager\": \"a \\\"quoted\\\" name\", "
                         "\"realtime_scheduling\": {\"source\": \"none\", \"policy\": "
                         "\"SCHED_OTHER\", \"priority\": 0, \"dropped_by_time_limit\": false, "
                         "\"description\": \"none (no real-time limit and no RealtimeKit)\"}, "
                         "\"clock\": \"software\", \"clock_reason\": \"software clock at "
                         "60.00 Hz: the window lies on no display\", \"server_clock_hz\": "
                         "null, \"method\": \"fallback\""))
        << json;
}

// A mode rate of 0 reads as unknown. The refresh rate still appears because it comes from the
// presents: blanks 1001 to 1004 are 3 blanks in 50,000 microseconds, which is 60 Hz. Two steps
// give one distance between steps but two from right to left.
TEST(TimingReport, TextSaysTheDisplayTheClockAndTheCompletionModes) {
    PresentLog log;
    log.startRun();
    steps(log, 1001, 2);
    RunClock clock{.clock = PacingClock::NotChecked,
                   .server = ServerKind::Native,
                   .display = {.onDisplay = true,
                               .output = "screen",
                               .mode = "1280x1024",
                               .width = 1280,
                               .height = 1024,
                               .modeHz = 0.0},
                   .serverHz = 0.0,
                   .softwareHz = 0.0,
                   .compositingManager = "picom"};
    EXPECT_EQ(textReport(log.run(), clock, true, RunPauses{}, RealtimeScheduling{}),
              "display:               screen, mode 1280x1024 (1280 x 1024), rate unknown\n"
              "server:                X server\n"
              "compositing manager:   picom\n"
              "real-time scheduling:  none (no real-time limit and no RealtimeKit)\n"
              "clock:                 not checked: the mode gives no rate\n"
              "present method:        present\n"
              "shared memory:         yes\n"
              "refresh rate:          60.000 Hz (measured over the run)\n"
              "frame steps:           2\n"
              "presents:              4\n"
              "late presents:         0\n"
              "blanks missed:         0 (by the late presents, all told)\n"
              "paused:                0.0 s\n"
              "completion modes:      copy 4, flip 0, suboptimal copy 0, skip 0, software 0\n"
              "blanks between frame steps:\n"
              "   2  blanks: 1\n"
              "blanks from right field to left field:\n"
              "   1  blanks: 2\n");
}

}  // namespace
}  // namespace bounce
