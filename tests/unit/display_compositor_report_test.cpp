// The reports of a run on a Wayland compositor: the lines and keys only a compositor's
// feedback fills, beside those every report has.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/compositor_pacing.h"
#include "display/display_clock.h"
#include "display/timing_report.h"

namespace bounce {
namespace {

constexpr std::uint32_t kPeriod = 16'666'667;
constexpr std::uint64_t kStart = 5'000'000'000;
// Without HwCompletion, so the reports show a count of 0 for it, and the clock still comes out as
// the display's: that verdict rests on vsync and the hardware clock.
constexpr PresentFlag kDisplayFlags = PresentFlag::Vsync | PresentFlag::HwClock;

// Two frame steps, the second one's right field discarded, its left field on time. The times
// in whole microseconds make the rate over the run 2 refreshes in 33334 us, 59.999 Hz.
RunTiming twoStepsOneDiscarded() {
    CompositorPacing pacing;
    // The present before the run gives the pacing its first refresh and period, so the targets
    // below are known. It is not among the four presents reported.
    pacing.presented(Field::Left, std::nullopt,
                     {.timeNs = kStart, .refreshNs = kPeriod, .flags = kDisplayFlags});
    pacing.startRun();
    pacing.presented(Field::Right, pacing.nextTarget(kStart + 1000),
                     {.timeNs = kStart + kPeriod, .refreshNs = kPeriod, .flags = kDisplayFlags});
    pacing.presented(Field::Left, pacing.nextTarget(kStart + kPeriod + 1000),
                     {.timeNs = kStart + 2 * kPeriod,
                      .refreshNs = kPeriod,
                      .flags = kDisplayFlags | PresentFlag::ZeroCopy});
    // Due on refresh 3 but never shown. It counts as late, as a skip and as discarded, and adds
    // nothing to the flags.
    pacing.discarded(Field::Right, pacing.nextTarget(kStart + 2 * kPeriod + 1000));
    // Aims at refresh 3 as well and reaches it, so it is on time.
    pacing.presented(
        Field::Left, pacing.nextTarget(kStart + 2 * kPeriod + 2000),
        {.timeNs = kStart + 3 * kPeriod, .refreshNs = kPeriod, .flags = kDisplayFlags});
    return pacing.log().run();
}

// Puts a run's timing beside a fixed display and server. The clock is judged from the run's own
// flags, so a run without vsync on every present is reported as timed by the compositor. The
// default check is that of a compositor without a refresh counter.
RunClock onWeston(const RunTiming& run,
                  const FeedbackCheck& check = {.count = RefreshCount::TimesNoCounter}) {
    return {.clock = judgeCompositorClock(run.flags),
            .server = ServerKind::Wayland,
            .display = {.onDisplay = true,
                        .output = "HDMI-A-1",
                        .mode = "1920x1080",
                        .width = 1920,
                        .height = 1080,
                        .modeHz = 60.0,
                        .description = "Dell U2412M"},
            .serverHz = 1e9 / kPeriod,
            .refreshNs = kPeriod,
            .feedback = check,
            .softwareHz = 0.0,
            .compositingManager = ""};
}

// Compares the whole text, which pins the order of the lines, their column and their wording: a
// new line in the report has to be added here. The flags are counted out of 3 and the presents are
// 4, because one was discarded. Four presents are too few for a spacing, and two frame steps have
// just one interval between them.
TEST(CompositorReport, TextNamesTheCompositorTheOutputThePeriodTheFlagsAndTheDiscarded) {
    const RunTiming run = twoStepsOneDiscarded();
    // The empty pauses and scheduling give the lines for "0.0 s" and for no real-time scheduling,
    // and `true` is the shared memory.
    EXPECT_EQ(textReport(run, onWeston(run), true, RunPauses{}, RealtimeScheduling{}),
              "display:               HDMI-A-1, mode 1920x1080 (1920 x 1080), 60.00 Hz\n"
              "server:                Wayland compositor\n"
              "output description:    Dell U2412M\n"
              "refresh period:        16666667 ns (as the compositor's feedback gave it)\n"
              "present flags:         vsync 3, hw clock 3, hw completion 0, zero copy 1 of 3\n"
              "discarded presents:    1\n"
              "refresh count:         the presents' times in refresh periods: the compositor "
              "keeps no refresh counter\n"
              "present spacing:       not known: too few presents\n"
              "compositing manager:   none\n"
              "real-time scheduling:  none (no real-time limit and no RealtimeKit)\n"
              "clock:                 Wayland: the display's\n"
              "present method:        present\n"
              "shared memory:         yes\n"
              "refresh rate:          59.999 Hz (measured over the run)\n"
              "frame steps:           2\n"
              "presents:              4\n"
              "late presents:         1\n"
              "blanks missed:         0 (by the late presents, all told)\n"
              "paused:                0.0 s\n"
              "completion modes:      copy 2, flip 1, suboptimal copy 0, skip 1, software 0\n"
              "blanks between frame steps:\n"
              "   1  blanks: 1\n"
              "blanks from right field to left field:\n"
              "   1  blanks: 2\n");
}

// Looks for stretches of the JSON instead of the whole, but each stretch is unbroken, so the order
// of the keys inside it is fixed. An unknown spacing is null and still agrees with the period, and
// an empty compositing manager is null as well.
TEST(CompositorReport, JsonAddsTheCompositorsKeysAfterTheServer) {
    const RunTiming run = twoStepsOneDiscarded();
    const std::string json =
        jsonReport(run, onWeston(run), true, RunPauses{}, RealtimeScheduling{});
    EXPECT_NE(json.find("\"mode_hz\": 60.000, \"server\": \"wayland\", \"output_description\": "
                        "\"Dell U2412M\", \"refresh_period_ns\": 16666667, \"present_flags\": "
                        "{\"presented\": 3, \"vsync\": 3, \"hw_clock\": 3, \"hw_completion\": 0, "
                        "\"zero_copy\": 1}, \"discarded\": 1, \"refresh_count\": \"times\", "
                        "\"refresh_count_reason\": \"the presents' times in refresh periods: the "
                        "compositor keeps no refresh counter\", \"present_spacing_ns\": null, "
                        "\"spacing_agrees_with_period\": true, \"compositing_manager\": null, "),
              std::string::npos)
        << json;
    // The server's rate is worked out from the period: 1e9 / 16,666,667 rounds to 60.000.
    EXPECT_NE(json.find("\"clock\": \"display\", \"clock_reason\": \"Wayland: the display's\", "
                        "\"server_clock_hz\": 60.000, \"method\": \"present\", "),
              std::string::npos)
        << json;
}

// mutter 43: its counter gives each value to two presents in a row, a period apart, while
// 30 frame steps take 70 refreshes: every tenth present came two refreshes late, every
// twentieth three.
TEST(CompositorReport, ACounterThatDisagreesWithTheTimesIsLeftForTheTimes) {
    CompositorPacing pacing;
    std::uint64_t refreshes = 0;
    // Moves the run `after` refreshes on and answers one present there. Halving the refresh count
    // makes the counter give each value to two refreshes in a row.
    const auto answer = [&](Field side, std::uint64_t after) {
        refreshes += after;
        const std::uint64_t time = kStart + refreshes * kPeriod;
        // Asks one period before the present is shown. For a present three refreshes after the
        // last this is two periods and 1000 ns later, so the target is the very refresh it
        // reaches, and its lateness has to show in the gap from the previous present.
        pacing.presented(side, pacing.nextTarget(time - kPeriod + 1000),
                         {.seq = 1000 + refreshes / 2, .timeNs = time, .refreshNs = kPeriod});
    };
    answer(Field::Left, 0);
    // Still before the run, at refresh 1, where the counter is 1000 as at refresh 0. This is the
    // mismatch the report quotes, going up by 0 over one period, so it has to outlast `startRun`.
    answer(Field::Right, 1);
    pacing.startRun();
    for (int present = 0; present < 60; ++present) {
        // Over 60 presents this gives 2 refreshes at 9, 29 and 49, and 3 refreshes at 19, 39 and
        // 59. All six have odd numbers, so the late presents are left fields.
        const std::uint64_t after = present % 20 == 19 ? 3 : present % 10 == 9 ? 2 : 1;
        answer(present % 2 == 0 ? Field::Right : Field::Left, after);
    }
    const RunTiming run = pacing.log().run();
    const RunClock clock = onWeston(run, checkFeedback(pacing));
    EXPECT_EQ(run.steps, 30u);
    EXPECT_EQ(run.late, 6u);
    // A gap of 2 misses one blank and a gap of 3 misses two: 3 x 1 + 3 x 2 = 9.
    EXPECT_EQ(run.missedBlanks, 9u);
    // Of the 30 left fields the 6 late ones lie further from their right field, which leaves 24
    // one refresh after it.
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 24u);
    const std::string text = textReport(run, clock, true, RunPauses{}, RealtimeScheduling{});
    // The typical spacing stays at one period despite the late presents, so the line says whole
    // periods even though the counter was given up.
    EXPECT_NE(text.find("refresh count:         the presents' times in refresh periods: the "
                        "compositor's refresh counter disagreed with them, going up by 0 "
                        "between presents 16.667 ms apart (1.00 refresh periods)\n"
                        "present spacing:       16.670 ms, whole refresh periods\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("refresh rate:          60.000 Hz"), std::string::npos) << text;
    EXPECT_NE(text.find("late presents:         6\nblanks missed:         9 "), std::string::npos)
        << text;
    const std::string json = jsonReport(run, clock, true, RunPauses{}, RealtimeScheduling{});
    EXPECT_NE(json.find("\"refresh_count\": \"times\", "), std::string::npos) << json;
    EXPECT_NE(json.find("\"present_spacing_ns\": 16670000, \"spacing_agrees_with_period\": true"),
              std::string::npos)
        << json;
}

// weston's X11 backend names a 60 Hz period and presents every 11.4 ms.
TEST(CompositorReport, PresentsSpacedUnlikeThePeriodSaySo) {
    CompositorPacing pacing;
    pacing.startRun();
    constexpr std::uint64_t kSpacing = 11'400'000;
    for (std::uint64_t present = 0; present < 40; ++present) {
        const std::uint64_t time = kStart + present * kSpacing;
        pacing.presented(present % 2 == 0 ? Field::Right : Field::Left,
                         pacing.nextTarget(time - kSpacing + 1000),
                         {.timeNs = time, .refreshNs = kPeriod});
    }
    const RunTiming run = pacing.log().run();
    const std::string text = textReport(run, onWeston(run, checkFeedback(pacing)), true,
                                        RunPauses{}, RealtimeScheduling{});
    EXPECT_NE(text.find("present spacing:       11.410 ms, unlike the refresh period: the "
                        "compositor shows the presents by another clock than the period it "
                        "names\n"),
              std::string::npos)
        << text;
    // Each present takes a refresh of its own, one after the last, even though less than a period
    // has passed. So none is late, and all 20 pairs of right and left fields are one refresh
    // apart.
    EXPECT_EQ(run.late, 0u);
    EXPECT_EQ(run.rightBeforeLeftBlanks[1], 20u);
}

// The spacing the report gives for presents that come `intervals` apart, one after another
// over and over.
struct SpacingCase {
    const char* name;
    // Used in turn and begun again at the end, so a short list describes the whole run.
    std::vector<std::uint64_t> intervals;
    // The text after the label, up to the end of the line.
    const char* said;
};

class ReportedSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(ReportedSpacing, IsTheTypicalIntervalBesideThePeriod) {
    CompositorPacing pacing;
    pacing.startRun();
    std::uint64_t time = kStart;
    // 40 presents make 39 intervals, enough for a typical spacing to be named.
    for (std::size_t present = 0; present < 40; ++present) {
        pacing.presented(present % 2 == 0 ? Field::Right : Field::Left,
                         pacing.nextTarget(time - kPeriod + 1000),
                         {.timeNs = time, .refreshNs = kPeriod});
        time += GetParam().intervals[present % GetParam().intervals.size()];
    }
    const RunTiming run = pacing.log().run();
    const std::string text = textReport(run, onWeston(run, checkFeedback(pacing)), true,
                                        RunPauses{}, RealtimeScheduling{});
    // The line break at the end makes the match cover the whole line, so no words may follow the
    // expected ones.
    EXPECT_NE(text.find(std::string("present spacing:       ") + GetParam().said + "\n"),
              std::string::npos)
        << text;
}

// 13,333,333 ns is 0.80 of the named period, and a fifth of a period is already too far off to
// agree. In the second row 13 of the 39 intervals are one period and 26 are two: the median would
// be two periods, but the shortest quarter still lies within the 13.
INSTANTIATE_TEST_SUITE_P(
    Presents, ReportedSpacing,
    ::testing::Values(
        // A monitor at 75 Hz whose compositor names 60 Hz: a fifth of a period short of one.
        SpacingCase{"SeventyFiveHzNamedSixty",
                    {13'333'333},
                    "13.330 ms, unlike the refresh period: the compositor shows the presents by "
                    "another clock than the period it names"},
        // Two of every three presents a refresh late on a busy machine: the spacing is still
        // the period's, not the late presents'.
        SpacingCase{"MostPresentsLate",
                    {kPeriod, 2 * kPeriod, 2 * kPeriod},
                    "16.670 ms, whole refresh periods"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
