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
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>

namespace {

using Histogram = std::map<long, long>;

std::optional<std::string> field(const std::string& report, const std::string& name,
                                 const std::string& valuePattern) {
    const std::regex pattern("\"" + name + "\": (" + valuePattern + ")");
    std::smatch match;
    if (!std::regex_search(report, match, pattern)) {
        return std::nullopt;
    }
    return match[1].str();
}

std::optional<long> number(const std::string& report, const std::string& name) {
    const auto text = field(report, name, "[0-9]+");
    return text ? std::optional<long>(std::stol(*text)) : std::nullopt;
}

std::optional<Histogram> histogram(const std::string& report, const std::string& name) {
    const auto text = field(report, name, "\\{[^}]*\\}");
    if (!text) {
        return std::nullopt;
    }
    Histogram rows;
    const std::regex row("\"([0-9]+)\": ([0-9]+)");
    for (auto it = std::sregex_iterator(text->begin(), text->end(), row);
         it != std::sregex_iterator(); ++it) {
        rows[std::stol((*it)[1].str())] = std::stol((*it)[2].str());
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

    const auto reportedMethod = field(report, "method", "\"[a-z]+\"");
    const auto reportedSharedMemory = field(report, "shared_memory", "true|false");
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
        std::printf("paced, with %ld late presents and %ld frame steps off pace, within %ld\n",
                    *late, offPace + leftLate, allowance);
    }
    return holds ? 0 : 1;
}
