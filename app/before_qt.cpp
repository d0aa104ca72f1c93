#include "app/before_qt.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/display_check.h"
#include "app/display_loss.h"
#include "app/physical_pixels.h"

namespace bounce {

bool prepareForQt(std::string_view programName, int exitCodeWithoutDisplay) {
    chooseX11Platform();
    usePhysicalPixels();
    if (const std::optional<std::string> problem = displayProblem()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                     problem->c_str());
        return false;
    }
    endWithoutDisplay(programName, exitCodeWithoutDisplay);
    return true;
}

}  // namespace bounce
