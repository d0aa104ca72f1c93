#include "timing/timing_outcome.h"

#include <cstdio>

#include "display/timing_report.h"
#include "timing/exit_codes.h"

namespace bounce {

int reportOutcome(const TimingArguments& arguments, const TimingOutcome& outcome) {
    const BuildProfile& profile = *arguments.profile;
    if (arguments.json) {
        std::printf("%s\n", jsonReport(outcome.run, outcome.clock, outcome.sharedMemory,
                                       outcome.pauses, outcome.realtime)
                                .c_str());
    } else {
        std::printf("program:               %.*s\n%s",
                    static_cast<int>(profile.version.name.size()), profile.version.name.data(),
                    textReport(outcome.run, outcome.clock, outcome.sharedMemory, outcome.pauses,
                               outcome.realtime)
                        .c_str());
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
