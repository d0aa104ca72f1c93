#include "display/timing_report.h"

#include <array>
#include <cinttypes>
#include <cstdio>

#include "display/decimal_text.h"
#include "display/pause_report.h"

namespace bounce {

namespace {

// Only whole numbers and strings go through the pattern, which no locale changes; numbers with
// decimals come as text from decimalText.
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

}  // namespace

const char* methodName(PresentMethod method) {
    return method == PresentMethod::Present ? "present" : "fallback";
}

std::string runLine(const RunTiming& run, PresentMethod method) {
    return format("run: %" PRIu64 " frame steps, %" PRIu64 " presents, %" PRIu64 " late, %s Hz, %s",
                  run.steps, run.presents, run.late, decimalText(run.refreshHz(), 2).c_str(),
                  methodName(method));
}

std::string textReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RunPauses& pauses) {
    std::string text;
    text += format("present method:        %s\n", methodName(method));
    text += format("shared memory:         %s\n", sharedMemory ? "yes" : "no");
    text += format("refresh rate:          %s Hz (from the server's clock)\n",
                   decimalText(run.refreshHz(), 3).c_str());
    text += format("frame steps:           %" PRIu64 "\n", run.steps);
    text += format("presents:              %" PRIu64 "\n", run.presents);
    text += format("late presents:         %" PRIu64 "\n", run.late);
    text += pauseTextLines(pauses);
    text += "blanks between frame steps:\n" + textHistogram(run.stepBlanks);
    text += "blanks from right field to left field:\n" + textHistogram(run.rightBeforeLeftBlanks);
    return text;
}

std::string jsonReport(const RunTiming& run, PresentMethod method, bool sharedMemory,
                       const RunPauses& pauses) {
    return format(
               "{\"method\": \"%s\", \"shared_memory\": %s, \"refresh_hz\": %s, "
               "\"steps\": %" PRIu64 ", \"presents\": %" PRIu64 ", \"late\": %" PRIu64 ", ",
               methodName(method), sharedMemory ? "true" : "false",
               decimalText(run.refreshHz(), 3).c_str(), run.steps, run.presents, run.late) +
           pauseJsonFields(pauses) + ", " + "\"step_blanks\": " + jsonHistogram(run.stepBlanks) +
           ", \"right_before_left_blanks\": " + jsonHistogram(run.rightBeforeLeftBlanks) + "}";
}

}  // namespace bounce
