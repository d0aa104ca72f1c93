#pragma once

#include <string>
#include <string_view>

namespace bounce {

// The line a program says when the command line names a monitor there is not, listing those
// there are so that the caller can name the right one:
// `bounce9: Monitor "HDMI-2" gibt es nicht; es gibt: DUMMY0, DUMMY1`.
std::string unknownMonitorLine(std::string_view programName, std::string_view monitor);
// The same with the monitors there are named by the caller: a Wayland compositor's outputs.
std::string unknownMonitorLine(std::string_view programName, std::string_view monitor,
                               std::string_view monitors);

}  // namespace bounce
