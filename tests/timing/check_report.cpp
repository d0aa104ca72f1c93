// Checks one JSON report of bounce-timing, read from standard input, against the pacing that the
// presents promise:
//   check_report <method> <shared_memory: true|false> <frame steps>
//
// Rules that the program alone decides hold for every frame step: each step at least two blanks
// after the one before, and the right field on an earlier blank than the left one. Whether a
// present makes the very blank it aimed at also depends on the machine: a host that holds the
// processors, or fires the server's blank timer, some milliseconds late makes a present miss its
// blank, however early the program sent it. So a few such misses are allowed, one frame step in
// fifty; a program that misses its blanks misses far more, and the exact figures of an idle
// machine are the benchmarks' job.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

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
    const bool histogram = report.compare(begin, 1, "{") == 0;
    const std::size_t end = histogram ? report.find('}', begin) : report.find_first_of(",}", begin);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return report.substr(begin, end - begin + (histogram ? 1 : 0));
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: check_report <method> <true|false> <frame steps>\n");
        return 2;
    }
    const std::string method = argv[1];
    const std::string sharedMemory = argv[2];
    const long steps = std::stol(argv[3]);
    const std::string report{std::istreambuf_iterator<char>(std::cin),
                             std::istreambuf_iterator<char>()};

    const auto reportedMethod = valueOf(report, "method");
    const auto reportedSharedMemory = valueOf(report, "shared_memory");
    const auto reportedSteps = number(report, "steps");
    const auto presents = number(report, "presents");
    const auto late = number(report, "late");
    const auto stepBlanks = histogram(report, "step_blanks");
    const auto rightBeforeLeft = histogram(report, "right_before_left_blanks");
    if (!reportedMethod || !reportedSharedMemory || !reportedSteps || !presents || !late ||
        !stepBlanks || !rightBeforeLeft) {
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

    const long allowance = steps / 50;
    const long offPace = (steps - 1) - countAt(*stepBlanks, 2);
    const long leftLate = steps - countAt(*rightBeforeLeft, 1);
    expect(*late <= allowance, std::to_string(*late) + " presents missed their blank, more than " +
                                   std::to_string(allowance));
    expect(offPace <= allowance, std::to_string(offPace) +
                                     " frame steps were not two blanks apart, more than " +
                                     std::to_string(allowance));
    expect(leftLate <= allowance,
           std::to_string(leftLate) +
               " left fields were not one blank after the right, more than " +
               std::to_string(allowance));
    if (holds && (*late > 0 || offPace > 0 || leftLate > 0)) {
        std::printf(
            "paced, with %ld late presents, %ld frame steps not two blanks apart and %ld "
            "left fields not one blank after the right, at most %ld of each allowed\n",
            *late, offPace, leftLate, allowance);
    }
    return holds ? 0 : 1;
}
