#include "app/unknown_monitor.h"

#include "display/qt/monitor_screen.h"

namespace bounce {

std::string unknownMonitorLine(std::string_view programName, std::string_view monitor) {
    return unknownMonitorLine(programName, monitor, monitorNames());
}

std::string unknownMonitorLine(std::string_view programName, std::string_view monitor,
                               std::string_view monitors) {
    return std::string(programName) + ": Monitor \"" + std::string(monitor) +
           "\" gibt es nicht; es gibt: " + std::string(monitors);
}

}  // namespace bounce
