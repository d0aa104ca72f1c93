/*
 * Settles, before any QApplication exists, which platform Qt opens for the forms: a usable X
 * display wins even when the fields are on Wayland, and a failed check stops the start only when
 * the fields need X11, too.
 */
#include "app/before_qt.h"

#include <QByteArray>
#include <cstdio>
#include <optional>
#include <string>

#include "app/display_check.h"
#include "app/display_loss.h"
#include "app/physical_pixels.h"

namespace bounce {

bool prepareForQt(std::string_view programName, int exitCodeWithoutDisplay, DisplayServer fields) {
    usePhysicalPixels();
    const std::optional<std::string> problem = displayProblem();
    if (fields == DisplayServer::Wayland && problem) {
        // The compositor answered for the fields, so it answers for the forms, too.
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else {
        chooseX11Platform();
        if (problem) {
            std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()),
                         programName.data(), problem->c_str());
            return false;
        }
    }
    // Not reached after a refusal, whose line is already written.
    endWithoutDisplay(programName, exitCodeWithoutDisplay);
    return true;
}

}  // namespace bounce
