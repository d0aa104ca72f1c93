// Checks one JSON report of bounce-timing, read from standard input, against the display it ran
// on, the clock that should have paced it, the pacing that the presents promise and the exit
// status the program ended with:
//   check_report <exit status> <clock> <clock reason> <mode rate|unknown> <method>
//                <shared_memory> <frame steps>
//
// <clock> is the report's "clock" ("display", "not checked", "xwayland", "software") and
// <clock reason> the words its "clock_reason" begins with (a reason that names the server's
// measured rate ends with that figure); <mode rate> the display's mode's rate with two
// decimals, as in "74.90", or "unknown" where the mode gives none. A run paced by the software
// clock ends with 3; any other with 0 when no present came late and with 1 when one did. The
// rate measured over the run lies within a percent of the mode's, where the mode gives one: so
// a run of N frame steps took 2N periods of the display.
//
// Rules that the program alone decides hold for every frame step: two presents a step, each
// step at least two blanks after the one before, the right field on an earlier blank than the
// left one, and every present's completion counted once, a skipped one as late. Whether a
// present makes the very blank it aimed at also depends on the machine: a host that holds the
// processors, or fires the server's blank timer, some milliseconds late makes a present miss its
// blank, however early the program sent it, and a step started late is late as a whole. How
// many do is a figure of the machine, printed here and measured on an idle one by the
// benchmarks; only more than the coarse bound of late_presents.h says the pacing is broken.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "late_presents.h"

namespace {

using Histogram = std::map<long, long>;

// The text after "name": up to the next comma or closing brace, or the whole {...} of a
// histogram.
std::optional<std::string> valueOf(const std::string& report, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = report.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t begin = at + key.size();
    if (report.compare(begin, 1, "\"") == 0) {
        // A string, up to its closing quote; the names checked here hold no escaped quotes.
        const std::size_t close = report.find('"', begin + 1);
        return close == std::string::npos ? std::nullopt
                                          : std::optional(report.substr(begin, close + 1 - begin));
    }
    const bool histogram = report.compare(begin, 1, "{") == 0;
    const std::size_t end = histogram ? report.find('}', begin) : report.find_first_of(",}", begin);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return report.substr(begin, end - begin + (histogram ? 1 : 0));
}

std::optional<double> rate(const std::string& report, const std::string& name) {
    const auto text = valueOf(report, name);
    double value = 0;
    if (!text ||
        std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// "74.90" for 74.902: a rate as the text report writes it.
std::string twoDecimals(double value) {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2)
            .ptr;
    return std::string(text.data(), end);
}

std::optional<long> number(const std::string& report, const std::string& name) {
    const auto text = valueOf(report, name);
    long value = 0;
    if (!text ||
        std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// {"2": 590, "3": 9}
std::optional<Histogram> histogram(const std::string& report, const std::string& name) {
    const auto text = valueOf(report, name);
    if (!text || !text->starts_with('{')) {
        return std::nullopt;
    }
    Histogram rows;
    std::istringstream in(*text);
    in.ignore(1);
    long blanks = 0;
    long count = 0;
    char quote = 0;
    char colon = 0;
    while (in >> quote >> blanks >> quote >> colon >> count) {
        rows[blanks] = count;
        in.ignore(1);
    }
    return rows;
}

long total(const Histogram& rows) {
    long sum = 0;
    for (const auto& [blanks, count] : rows) {
        sum += count;
    }
    return sum;
}

long countAt(const Histogram& rows, long blanks) {
    const auto it = rows.find(blanks);
    return it == rows.end() ? 0 : it->second;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: check_report <exit status> <clock> <clock reason> <mode rate|unknown> "
                     "<method> <true|false> <frame steps>\n");
        return 2;
    }
    const int status = std::stoi(argv[1]);
    const std::string clock = argv[2];
    const std::string wantedReason = argv[3];
    const std::string modeRate = argv[4];
    const std::string method = argv[5];
    const std::string sharedMemory = argv[6];
    const long steps = std::stol(argv[7]);
    const std::string report{std::istreambuf_iterator<char>(std::cin),
                             std::istreambuf_iterator<char>()};

    const auto reportedClock = valueOf(report, "clock");
    const auto reason = valueOf(report, "clock_reason");
    const auto modeHz = valueOf(report, "mode_hz");
    const auto refreshHz = rate(report, "refresh_hz");
    const auto reportedMethod = valueOf(report, "method");
    const auto reportedSharedMemory = valueOf(report, "shared_memory");
    const auto reportedSteps = number(report, "steps");
    const auto presents = number(report, "presents");
    const auto late = number(report, "late");
    const auto stepBlanks = histogram(report, "step_blanks");
    const auto rightBeforeLeft = histogram(report, "right_before_left_blanks");
    const auto modes = valueOf(report, "completion_modes");
    if (!reportedClock || !reason || !modeHz || !refreshHz || !reportedMethod ||
        !reportedSharedMemory || !reportedSteps || !presents || !late || !stepBlanks ||
        !rightBeforeLeft || !modes || !modes->starts_with('{')) {
        std::printf("not a report of bounce-timing\n");
        return 1;
    }

    bool holds = true;
    const auto expect = [&holds](bool condition, const std::string& failure) {
        if (!condition) {
            std::printf("%s\n", failure.c_str());
            holds = false;
        }
    };
    expect(*reportedClock == "\"" + clock + "\"", "clock " + *reportedClock + ": " + *reason);
    expect(reason->starts_with("\"" + wantedReason), "the clock's reason " + *reason);
    if (modeRate == "unknown") {
        expect(*modeHz == "null", "the mode's rate " + *modeHz + ", not unknown");
    } else {
        const auto mode = rate(report, "mode_hz");
        expect(mode && twoDecimals(*mode) == modeRate, "the mode's rate " + *modeHz);
        double wanted = 0;
        std::from_chars(modeRate.data(), modeRate.data() + modeRate.size(), wanted);
        expect(std::abs(*refreshHz - wanted) <= 0.01 * wanted,
               "the run's presents came at " + twoDecimals(*refreshHz) + " Hz, not the mode's");
    }
    const int wantedStatus = clock == "software" ? 3 : *late > 0 ? 1 : 0;
    expect(status == wantedStatus,
           "exit status " + std::to_string(status) + ", not " + std::to_string(wantedStatus));
    expect(*reportedMethod == "\"" + method + "\"", "present method " + *reportedMethod);
    expect(*reportedSharedMemory == sharedMemory, "shared memory " + *reportedSharedMemory);
    expect(*reportedSteps == steps, std::to_string(*reportedSteps) + " frame steps");
    expect(*presents == 2 * steps, std::to_string(*presents) + " presents");
    expect(total(*stepBlanks) == steps - 1, "a gap between frame steps is not counted");
    expect(total(*rightBeforeLeft) == steps, "a frame step's fields are not counted");
    expect(stepBlanks->empty() || stepBlanks->begin()->first >= 2,
           "a frame step came less than two blanks after the one before");
    expect(rightBeforeLeft->empty() || rightBeforeLeft->begin()->first >= 1,
           "a left field came on the blank of its right field, or before it");

    // How each present completed: the five ways together are every present, and a skipped
    // present never reached the screen on its blank.
    long completed = 0;
    std::optional<long> skipped;
    for (const char* way : {"copy", "flip", "suboptimal_copy", "skip", "software"}) {
        const auto count = number(*modes, way);
        expect(count.has_value(), std::string("no count of presents completed by ") + way);
        completed += count.value_or(0);
        if (std::string_view(way) == "skip") {
            skipped = count;
        }
    }
    expect(completed == *presents,
           std::to_string(completed) + " presents completed, of " + std::to_string(*presents));
    expect(skipped.value_or(0) <= *late, std::to_string(skipped.value_or(0)) +
                                             " presents skipped, but only " +
                                             std::to_string(*late) + " late");

    const long offPace = (steps - 1) - countAt(*stepBlanks, 2);
    const long leftLate = steps - countAt(*rightBeforeLeft, 1);
    const long lateAllowed = bounce::testing::lateAllowance(*presents);
    const long stepsAllowed = bounce::testing::lateAllowance(steps);
    expect(*late <= lateAllowed, std::to_string(*late) +
                                     " presents missed their blank: the pacing is broken beyond " +
                                     std::to_string(lateAllowed));
    expect(offPace <= stepsAllowed, std::to_string(offPace) +
                                        " frame steps were not two blanks apart: the pacing is "
                                        "broken beyond " +
                                        std::to_string(stepsAllowed));
    expect(leftLate <= stepsAllowed, std::to_string(leftLate) +
                                         " left fields were not one blank after the right: the "
                                         "pacing is broken beyond " +
                                         std::to_string(stepsAllowed));
    // What the machine cost the run, as a figure.
    std::printf(
        "%ld late presents, %ld frame steps not two blanks apart, %ld left fields not one "
        "blank after the right\n",
        *late, offPace, leftLate);
    return holds ? 0 : 1;
}
