#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "display/display_server.h"
#include "profiles/build_profile.h"

namespace bounce {

// The exit code of a command line that makes no sense, and of a monitor there is not.
inline constexpr int kUsageError = 2;

// What the command line asks of the program.
struct CommandLine {
    // Set when the program is not to run: the code it ends with.
    std::optional<int> exitCode;
    // The monitor the projection window opens on, as `xrandr --listmonitors` names it; the
    // desktop chooses where none is given.
    std::optional<std::string> monitor;
    // The display server the fields are to be shown on; chosen at start where none is given.
    std::optional<DisplayServer> displayServer;
};

// The program takes two options, `--monitor NAME` and `--display-server wayland|x11`, and
// otherwise only answers the two questions every Linux program answers. Nothing of the command
// line reaches Qt, whose own options would read files or choose another display.
//
// The exit code is set when the command line asks for something else than running: 0 after
// answering --version or --help on `out`, kUsageError after one line on `err` for anything
// that makes no sense. Whether the monitor exists is known only once Qt has opened the
// display.
CommandLine readCommandLine(std::span<char* const> arguments, const BuildProfile& profile,
                            std::FILE* out, std::FILE* err);

}  // namespace bounce
