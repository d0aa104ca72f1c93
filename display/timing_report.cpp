/*
 * Turns the measurements of one run into a one-line summary, a text report for a reader and a JSON
 * object for a program. All three are built from the same RunTiming and RunClock, which they only
 * read; the two full reports add the pauses, the scheduling and the use of shared memory. Several
 * values have a text and a JSON helper side by side, so a change to one usually concerns the
 * other. Names from outside are joined on as strings, and go through jsonString on their way into
 * the JSON.
 */
#include "display/timing_report.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "display/decimal_text.h"
#include "display/pause_report.h"

namespace bounce {

namespace {

// Only whole numbers and strings go through the pattern, which no locale changes; numbers with
// decimals come as text from decimalText.
std::string format(const char* pattern, auto... values) {
    // snprintf cuts the result at 255 characters to leave room for the closing null. Patterns here
    // have to stay short, and text of unknown length is joined on outside this function.
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), pattern, values...);
    return text.data();
}

using Histogram = std::array<std::uint64_t, RunTiming::kBuckets>;

// "2: 599" rows, the last bucket marked as "or more".
std::string textHistogram(const Histogram& histogram) {
    std::string text;
    // The index is the number of blanks and the value is how often that gap occurred, so 599 in
    // bucket 2 gives the row for 2 blanks. Empty buckets get no row, and a histogram with nothing
    // in it reads "none".
    for (std::size_t blanks = 0; blanks < histogram.size(); ++blanks) {
        if (histogram[blanks] == 0) {
            continue;
        }
        const bool last = blanks + 1 == histogram.size();
        text +=
            format("  %2zu%s blanks: %" PRIu64 "\n", blanks, last ? "+" : " ", histogram[blanks]);
    }
    return text.empty() ? "  none\n" : text;
}

// {"2": 599}: the last bucket stands for that many blanks or more.
std::string jsonHistogram(const Histogram& histogram) {
    std::string text = "{";
    for (std::size_t blanks = 0; blanks < histogram.size(); ++blanks) {
        if (histogram[blanks] == 0) {
            continue;
        }
        // Anything beyond the opening brace means that an entry came before this one. The index
        // cannot tell, because empty buckets are skipped and the first entry may be at any of
        // them.
        if (text.size() > 1) {
            text += ", ";
        }
        text += format("\"%zu\": %" PRIu64, blanks, histogram[blanks]);
    }
    return text + "}";
}

// The completion modes in the order the reports list them, with their names in the text and
// in JSON.
struct ModeName {
    PresentMode mode;
    const char* text;
    const char* json;
};
// Each mode needs a row here. With too few rows the array still compiles, but the remaining names
// are null pointers, from which textModes and jsonModes would build strings.
constexpr std::array<ModeName, kPresentModes> kModeNames{{
    {PresentMode::Copy, "copy", "copy"},
    {PresentMode::Flip, "flip", "flip"},
    {PresentMode::SuboptimalCopy, "suboptimal copy", "suboptimal_copy"},
    {PresentMode::Skip, "skip", "skip"},
    {PresentMode::Software, "software", "software"},
}};

std::uint64_t modeCount(const RunTiming& run, PresentMode mode) {
    // The counts are indexed by the mode's enum value, so the order of rows in kModeNames can
    // change without mixing up the counts.
    return run.modes[static_cast<std::size_t>(mode)];
}

// "copy 1200, flip 0, suboptimal copy 0, skip 0, software 0"
std::string textModes(const RunTiming& run) {
    std::string text;
    // Modes that never occurred are listed with 0, unlike the empty buckets of a histogram.
    for (const ModeName& name : kModeNames) {
        text += (text.empty() ? "" : ", ") + std::string(name.text) + " " +
                std::to_string(modeCount(run, name.mode));
    }
    return text;
}

std::string jsonModes(const RunTiming& run) {
    std::string text = "{";
    for (const ModeName& name : kModeNames) {
        text += (text.size() > 1 ? ", \"" : "\"") + std::string(name.json) +
                "\": " + std::to_string(modeCount(run, name.mode));
    }
    return text + "}";
}

// The display as one line: "DUMMY0, mode 1280x1024_75.00 (1280 x 1024), 74.90 Hz".
std::string textDisplay(const DisplayUnderWindow& display) {
    if (!display.onDisplay) {
        return "none: the window lies on no display";
    }
    // A display can be known while its rate is not: a modeHz of 0 keeps the output, mode and size
    // and ends the line with "rate unknown".
    return display.output + ", mode " + display.mode + " (" + std::to_string(display.width) +
           " x " + std::to_string(display.height) + "), " +
           (display.modeHz > 0.0 ? decimalText(display.modeHz, 2) + " Hz"
                                 : std::string("rate unknown"));
}

// A JSON string, its quotes and backslashes escaped and control characters written out; the
// names come from the X server and may hold anything.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += format("\\u%04x", static_cast<unsigned>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string jsonRate(double rate) {
    // A rate of 0 or less counts as unknown, which JSON shows as null rather than as a measured 0.
    return rate > 0.0 ? decimalText(rate, 3) : "null";
}

// The server's clock as measured at the run's start and, where it paced the run, as the run's
// blanks show it, each with its uncertainty: what the clock check judged. A run paced by the
// software clock has that clock's blanks, which say nothing of the server's.
std::string textServerClock(const RunTiming& run, const RunClock& clock) {
    const BlankRate overTheRun = run.blanks.rate();
    std::string text = "at the start " + decimalText(clock.serverHz, 3) + " ± " +
                       decimalText(clock.serverUncertaintyHz, 3) + " Hz (" +
                       std::to_string(clock.serverBlanks) + " blanks)";
    // The second half needs a measured rate and a clock that is not the software one. With both,
    // the line reads like "at the start 59.950 ± 0.010 Hz (120 blanks), over the run 59.9512 ±
    // 0.0003 Hz (3600 presents)".
    if (overTheRun.hz > 0.0 && !wordsOf(clock.clock).software) {
        text += ", over the run " + decimalText(overTheRun.hz, 4) + " ± " +
                decimalText(overTheRun.uncertaintyHz, 4) + " Hz (" +
                std::to_string(overTheRun.blanks) + " presents)";
    }
    return text;
}

std::string jsonUncertainty(double uncertainty, double rate) {
    // The rate is passed only to decide whether the uncertainty means anything. With a known rate
    // an uncertainty of 0 is still written as a number; without one it is null.
    return rate > 0.0 ? decimalText(uncertainty, 4) : "null";
}

std::string textCompositingManager(const std::string& name) {
    return name.empty() ? "none" : name;
}

std::string jsonRealtime(const RealtimeScheduling& realtime) {
    std::array<char, 16> priority{};
    // to_chars writes no closing null, so the string below is built from the start of the buffer
    // up to the returned end.
    const auto end =
        std::to_chars(priority.data(), priority.data() + priority.size(), realtime.priority).ptr;
    return "{\"source\": " + jsonString(sourceName(realtime.source)) +
           ", \"policy\": " + jsonString(policyName(realtime.policy)) +
           ", \"priority\": " + std::string(priority.data(), end) +
           ", \"dropped_by_time_limit\": " + (realtime.droppedByTimeLimit ? "true" : "false") +
           ", \"description\": " + jsonString(realtime.describe()) + "}";
}

const char* serverText(ServerKind server) {
    // The switch has no default, so a compiler that checks switches over enums can point out a new
    // server kind; until it is given a case it would be reported as a plain X server.
    switch (server) {
        case ServerKind::XWayland:
            return "XWayland";
        case ServerKind::Wayland:
            return "Wayland compositor";
        case ServerKind::Native:
            break;
    }
    return "X server";
}

// The quotes are part of the returned text, so the caller inserts it without jsonString.
const char* serverJson(ServerKind server) {
    switch (server) {
        case ServerKind::XWayland:
            return "\"xwayland\"";
        case ServerKind::Wayland:
            return "\"wayland\"";
        case ServerKind::Native:
            break;
    }
    return "\"x\"";
}

// Where the refreshes presents reached were counted from, and why.
std::string refreshCountText(const FeedbackCheck& check) {
    // The first two cases are complete answers. The disagreement leaves the switch because its
    // text goes on with the figures that were recorded, where there are any.
    switch (check.count) {
        case RefreshCount::Counter:
            return "the compositor's refresh counter, which agrees with the presents' times";
        case RefreshCount::TimesNoCounter:
            return "the presents' times in refresh periods: the compositor keeps no refresh "
                   "counter";
        case RefreshCount::TimesCounterDisagreed:
            break;
    }
    std::string text =
        "the presents' times in refresh periods: the compositor's refresh counter disagreed "
        "with them";
    if (const auto& d = check.disagreement) {
        text += format(", going up by %" PRIu64 " between presents ", d->counterStep) +
                decimalText(static_cast<double>(d->apartNs) / 1e6, 3) + " ms apart";
        // A period of 0 would make the division meaningless, so the bracket is left out then. For
        // example, 50,000,000 ns apart at a period of 20,000,000 ns reads "50.000 ms apart (2.50
        // refresh periods)".
        if (d->refreshNs > 0) {
            text += " (" + decimalText(static_cast<double>(d->apartNs) / d->refreshNs, 2) +
                    " refresh periods)";
        }
    }
    return text;
}

// How the presents lay apart beside the period the compositor names.
std::string spacingText(const FeedbackCheck& check) {
    // A missing spacing has to be handled before spacingAgrees is looked at, since without a
    // spacing there is nothing that could agree with the period.
    if (!check.spacingNs) {
        return "not known: too few presents";
    }
    const std::string spacing = decimalText(static_cast<double>(*check.spacingNs) / 1e6, 3) + " ms";
    return check.spacingAgrees ? spacing + ", whole refresh periods"
                               : spacing +
                                     ", unlike the refresh period: the compositor shows the "
                                     "presents by another clock than the period it names";
}

// What only a compositor's feedback tells, for the text report: the output's description,
// the refresh period the feedback gave, the flags of the run's presents and those it dropped.
std::string textCompositorLines(const RunTiming& run, const RunClock& clock) {
    const PresentFlagTally& flags = run.flags;
    // The description is joined on rather than formatted, so its length does not count towards the
    // limit in format. The discarded presents are the ones counted under the Skip mode.
    return "output description:    " + clock.display.description + "\n" +
           format("refresh period:        %" PRIu32 " ns (as the compositor's feedback gave it)\n",
                  clock.refreshNs) +
           format("present flags:         vsync %" PRIu64 ", hw clock %" PRIu64
                  ", hw completion %" PRIu64 ", zero copy %" PRIu64 " of %" PRIu64 "\n",
                  flags.vsync, flags.hwClock, flags.hwCompletion, flags.zeroCopy, flags.presented) +
           format("discarded presents:    %" PRIu64 "\n", modeCount(run, PresentMode::Skip)) +
           "refresh count:         " + refreshCountText(clock.feedback) + "\n" +
           "present spacing:       " + spacingText(clock.feedback) + "\n";
}

std::string jsonCompositorFields(const RunTiming& run, const RunClock& clock) {
    const PresentFlagTally& flags = run.flags;
    // Starts with a comma and ends without one, because jsonReport inserts the result between the
    // server and the compositing manager. Both counts by time become "times" here; the reason
    // field tells them apart.
    return ", \"output_description\": " + jsonString(clock.display.description) +
           format(", \"refresh_period_ns\": %" PRIu32
                  ", \"present_flags\": {\"presented\": %" PRIu64 ", \"vsync\": %" PRIu64
                  ", \"hw_clock\": %" PRIu64 ", \"hw_completion\": %" PRIu64
                  ", \"zero_copy\": %" PRIu64 "}, \"discarded\": %" PRIu64,
                  clock.refreshNs, flags.presented, flags.vsync, flags.hwClock, flags.hwCompletion,
                  flags.zeroCopy, modeCount(run, PresentMode::Skip)) +
           ", \"refresh_count\": " +
           (clock.feedback.count == RefreshCount::Counter ? "\"counter\"" : "\"times\"") +
           ", \"refresh_count_reason\": " + jsonString(refreshCountText(clock.feedback)) +
           ", \"present_spacing_ns\": " +
           (clock.feedback.spacingNs ? std::to_string(*clock.feedback.spacingNs) : "null") +
           ", \"spacing_agrees_with_period\": " + (clock.feedback.spacingAgrees ? "true" : "false");
}

}  // namespace

const char* methodName(PresentMethod method) {
    // Every method other than Present is reported as "fallback", in both reports.
    return method == PresentMethod::Present ? "present" : "fallback";
}

std::string runLine(const RunTiming& run, const RunClock& clock) {
    // The string from decimalText is a temporary that lives until the end of the whole expression,
    // so the pointer from c_str() is still valid while format reads it. The clock summary follows
    // the last comma.
    return format("run: %" PRIu64 " frame steps, %" PRIu64 " presents, %" PRIu64 " late, %s Hz, ",
                  run.steps, run.presents, run.late, decimalText(run.refreshHz(), 2).c_str()) +
           clockSummary(clock);
}

std::string textReport(const RunTiming& run, const RunClock& clock, bool sharedMemory,
                       const RunPauses& pauses, const RealtimeScheduling& realtime) {
    std::string text;
    // Where the run was shown, then what paced it, then how the presents met the blanks.
    text += "display:               " + textDisplay(clock.display) + "\n";
    text += "server:                " + std::string(serverText(clock.server)) + "\n";
    // Only a Wayland compositor gives the feedback these lines are drawn from, so other servers
    // get no such lines at all.
    if (clock.server == ServerKind::Wayland) {
        text += textCompositorLines(run, clock);
    }
    text += "compositing manager:   " + textCompositingManager(clock.compositingManager) + "\n";
    text += "real-time scheduling:  " + realtime.describe() + "\n";
    text += "clock:                 " + clockReason(clock) + "\n";
    text += format("present method:        %s\n", methodName(methodOf(clock.clock)));
    text += format("shared memory:         %s\n", sharedMemory ? "yes" : "no");
    text += format("refresh rate:          %s Hz (measured over the run)\n",
                   decimalText(run.refreshHz(), 3).c_str());
    // With no blanks measured at the start there is no server rate to show, and the line is left
    // out. The JSON report keeps its fields and writes null for the uncertainty.
    if (clock.serverBlanks > 0) {
        text += "server clock:          " + textServerClock(run, clock) + "\n";
    }
    text += format("frame steps:           %" PRIu64 "\n", run.steps);
    text += format("presents:              %" PRIu64 "\n", run.presents);
    text += format("late presents:         %" PRIu64 "\n", run.late);
    text += format("blanks missed:         %" PRIu64 " (by the late presents, all told)\n",
                   run.missedBlanks);
    text += pauseTextLines(pauses);
    text += "completion modes:      " + textModes(run) + "\n";
    text += "blanks between frame steps:\n" + textHistogram(run.stepBlanks);
    text += "blanks from right field to left field:\n" + textHistogram(run.rightBeforeLeftBlanks);
    return text;
}

std::string jsonReport(const RunTiming& run, const RunClock& clock, bool sharedMemory,
                       const RunPauses& pauses, const RealtimeScheduling& realtime) {
    const DisplayUnderWindow& display = clock.display;
    const BlankRate overTheRun = run.blanks.rate();
    // The value is built before the call whether or not it is used, so this only picks between it
    // and null. Off any display the output, mode, size and rate are therefore all null, and no key
    // is missing.
    const auto orNull = [&display](const std::string& value) {
        return display.onDisplay ? value : std::string("null");
    };
    std::string text =
        "{\"output\": " + orNull(jsonString(display.output)) +
        ", \"mode\": " + orNull(jsonString(display.mode)) + ", \"mode_size\": " +
        orNull(jsonString(std::to_string(display.width) + "x" + std::to_string(display.height))) +
        ", \"mode_hz\": " + orNull(jsonRate(display.modeHz)) +
        ", \"server\": " + serverJson(clock.server) +
        (clock.server == ServerKind::Wayland ? jsonCompositorFields(run, clock) : std::string()) +
        ", \"compositing_manager\": " +
        (clock.compositingManager.empty() ? std::string("null")
                                          : jsonString(clock.compositingManager)) +
        ", \"realtime_scheduling\": " + jsonRealtime(realtime) +
        ", \"clock\": " + jsonString(wordsOf(clock.clock).kind) +
        ", \"clock_reason\": " + jsonString(clockReason(clock)) +
        ", \"server_clock_hz\": " + jsonRate(clock.serverHz) + ", ";
    // The commas between the pieces are written by hand: the formatted piece ends with one, so the
    // pause fields follow it directly, and the next key brings its own. The run's clock rate is
    // given here for a software clock too, where the text report leaves it out; the "clock" field
    // says which kind it was.
    return text +
           format(
               "\"method\": \"%s\", \"shared_memory\": %s, \"refresh_hz\": %s, "
               "\"steps\": %" PRIu64 ", \"presents\": %" PRIu64 ", \"late\": %" PRIu64
               ", \"missed_blanks\": %" PRIu64 ", ",
               methodName(methodOf(clock.clock)), sharedMemory ? "true" : "false",
               decimalText(run.refreshHz(), 3).c_str(), run.steps, run.presents, run.late,
               run.missedBlanks) +
           pauseJsonFields(pauses) + ", \"completion_modes\": " + jsonModes(run) +
           ", \"step_blanks\": " + jsonHistogram(run.stepBlanks) +
           ", \"right_before_left_blanks\": " + jsonHistogram(run.rightBeforeLeftBlanks) +
           ", \"server_clock_uncertainty_hz\": " +
           jsonUncertainty(clock.serverUncertaintyHz,
                           clock.serverBlanks > 0 ? clock.serverHz : 0.0) +
           ", \"server_clock_blanks\": " + std::to_string(clock.serverBlanks) +
           ", \"run_clock_hz\": " + jsonRate(overTheRun.hz) + ", \"run_clock_uncertainty_hz\": " +
           jsonUncertainty(overTheRun.uncertaintyHz, overTheRun.hz) + "}";
}

}  // namespace bounce
