#include "app/unknown_monitor.h"

#include "display/escaped_text.h"
#include "display/qt/monitor_screen.h"

namespace bounce {

std::string unknownMonitorLine(std::string_view programName, std::string_view monitor) {
    return unknownMonitorLine(programName, monitor, monitorNames());
}

std::string unknownMonitorLine(std::string_view programName, std::string_view monitor,
                               std::string_view monitors) {
    // The names come from the caller and from the display server: neither may break the line.
    return std::string(programName) + ": Monitor \"" + escapedText(monitor) +
           "\" gibt es nicht; es gibt: " + escapedText(monitors);
}

}  // namespace bounce
