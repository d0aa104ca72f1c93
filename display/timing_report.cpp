#include "display/timing_report.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>

namespace bounce {

namespace {

std::string format(const char* pattern, auto... values) {
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), pattern, values...);
    return text.data();
}

using Histogram = std::array<std::uint64_t, RunTiming::kBuckets>;

// "2: 599" rows, the last bucket marked as "or more".
std::string textHistogram(const Histogram& histogram) {
    std::string text;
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
        if (text.size() > 1) {
            text += ", ";
        }
        text += format("\"%zu\": %" PRIu64, blanks, histogram[blanks]);
    }
    return text + "}";
}

// A JSON string: quotes and backslashes escaped, control characters as \u escapes.
std::string jsonString(const std::string& text) {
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

std::string jsonRealtime(const RealtimeScheduling& realtime) {
    std::array<char, 16> priority{};
    const auto end =
        std::to_chars(priority.data(), priority.data() + priority.size(), realtime.priority).ptr;
    return "{\"source\": " + jsonString(sourceName(realtime.source)) +
           ", \"policy\": " + jsonString(policyName(realtime.policy)) +
           ", \"priority\": " + std::string(priority.data(), end) +
           ", \"dropped_by_time_limit\": " + (realtime.droppedByTimeLimit ? "true" : "false") +
           ", \"description\": " + jsonString(realtime.describe()) + "}";
}

}  // namespace

const char* methodName(PresentMethod method) {
    return method == PresentMethod::Present ? "present" : "fallback";
}

std::string runLine(const RunTiming& run, PresentMethod method) {
    return format("run: %" PRIu64 " frame steps, %" PRIu64 " presents, %" PRIu64
                  " late, %.2f Hz, %s",
                  run.steps, run.presents, run.late, run.refreshHz(), methodName(method));
}

std::string textReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RealtimeScheduling& realtime) {
    std::string text;
    text += format("present method:        %s\n", methodName(method));
    text += format("shared memory:         %s\n", sharedMemory ? "yes" : "no");
    text += format("refresh rate:          %.3f Hz (from the server's clock)\n", run.refreshHz());
    text += format("frame steps:           %" PRIu64 "\n", run.steps);
    text += format("presents:              %" PRIu64 "\n", run.presents);
    text += format("late presents:         %" PRIu64 "\n", run.late);
    text += "real-time scheduling:  " + realtime.describe() + "\n";
    text += "blanks between frame steps:\n" + textHistogram(run.stepBlanks);
    text += "blanks from right field to left field:\n" + textHistogram(run.rightBeforeLeftBlanks);
    return text;
}

std::string jsonReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RealtimeScheduling& realtime) {
    return format(
               "{\"method\": \"%s\", \"shared_memory\": %s, \"refresh_hz\": %.3f, "
               "\"steps\": %" PRIu64 ", \"presents\": %" PRIu64 ", \"late\": %" PRIu64 ", ",
               methodName(method), sharedMemory ? "true" : "false", run.refreshHz(), run.steps,
               run.presents, run.late) +
           "\"realtime_scheduling\": " + jsonRealtime(realtime) +
           ", \"step_blanks\": " + jsonHistogram(run.stepBlanks) +
           ", \"right_before_left_blanks\": " + jsonHistogram(run.rightBeforeLeftBlanks) + "}";
}

}  // namespace bounce
