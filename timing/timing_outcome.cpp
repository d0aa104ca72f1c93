#include "timing/timing_outcome.h"

#include <string>

#include "display/timing_report.h"
#include "timing/exit_codes.h"
#include "timing/standard_output.h"

namespace bounce {

namespace {

std::string report(const TimingArguments& arguments, const TimingOutcome& outcome) {
    if (arguments.json) {
        return jsonReport(outcome.run, outcome.clock, outcome.sharedMemory, outcome.pauses,
                          outcome.realtime) +
               "\n";
    }
    return "program:               " + std::string(arguments.profile->version.name) + "\n" +
           textReport(outcome.run, outcome.clock, outcome.sharedMemory, outcome.pauses,
                      outcome.realtime);
}

}  // namespace

int reportOutcome(const TimingArguments& arguments, const TimingOutcome& outcome) {
    if (!writeStandardOutput("the report", report(arguments, outcome))) {
        return kExitOutputNotWritten;
    }
    if (outcome.run.steps == 0) {
        return kExitLateOrFailed;
    }
    // A run whose presents waited for no refresh of the display was shown on none, whatever
    // its presents came to: that says more than a late present does.
    if (!wordsOf(outcome.clock.clock).waitsForDisplay) {
        return kExitNotOnTheDisplaysRefresh;
    }
    return outcome.run.late > 0 ? kExitLateOrFailed : kExitOnTarget;
}

}  // namespace bounce
