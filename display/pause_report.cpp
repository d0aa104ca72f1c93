/*
 * Words a run's paused milliseconds for its summaries: the stop line and text report walk one
 * shared reason list and leave out reasons with no time, while the JSON form writes its fields
 * even at zero.
 */
#include "display/pause_report.h"

#include <array>
#include <cstdint>
#include <utility>

#include "display/decimal_text.h"

namespace bounce {

namespace {

// The reasons in the order the reports list them, each with its words.
std::array<std::pair<std::uint64_t, const char*>, 2> byReason(const RunPauses& pauses) {
    return {{{pauses.anotherProgramActive, "another program was active"},
             {pauses.dialogOpen, "a dialog was open"}}};
}

std::string seconds(std::uint64_t milliseconds, int decimals) {
    return decimalText(static_cast<double>(milliseconds) / 1000.0, decimals);
}

}  // namespace

std::string pauseClause(const RunPauses& pauses) {
    std::string text;
    for (const auto& [milliseconds, reason] : byReason(pauses)) {
        // Tested before rounding: a pause of 20 ms still gets its clause, though one decimal
        // leaves 0.0 s.
        if (milliseconds > 0) {
            text += ", paused " + seconds(milliseconds, 1) + " s: " + reason;
        }
    }
    return text;
}

std::string pauseTextLines(const RunPauses& pauses) {
    const std::string label = "paused:                ";
    std::string text;
    for (const auto& [milliseconds, reason] : byReason(pauses)) {
        if (milliseconds > 0) {
            text += label + seconds(milliseconds, 1) + " s: " + reason + "\n";
        }
    }
    // Empty text means no reason had time, so one zero line takes its place.
    return text.empty() ? label + seconds(0, 1) + " s\n" : text;
}

std::string pauseJsonFields(const RunPauses& pauses) {
    // The fields carry no enclosing braces, so the caller puts them inside an object.
    return "\"paused_s\": " + seconds(pauses.total(), 3) +
           ", \"paused_another_program_active_s\": " + seconds(pauses.anotherProgramActive, 3) +
           ", \"paused_dialog_open_s\": " + seconds(pauses.dialogOpen, 3);
}

}  // namespace bounce
