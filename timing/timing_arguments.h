#pragma once

#include <optional>
#include <span>
#include <string>

#include "display/display_server.h"
#include "display/present_log.h"
#include "profiles/build_profile.h"

namespace bounce {

// The frame steps of a test where none are asked for, and the most that may be: far more
// than a display test needs, and few enough that a run ends within the hour. The manual page
// takes both from here.
inline constexpr int kDefaultTimingSteps = 600;
inline constexpr int kMostTimingSteps = 100000;

// What bounce-timing was asked to do.
struct TimingArguments {
    const BuildProfile* profile = nullptr;
    int steps = kDefaultTimingSteps;
    PresentMethod method = PresentMethod::Present;
    bool json = false;
    // The display server the fields are to be shown on; chosen at start where none is asked
    // for, as the programs choose it. --fallback asks for X.
    std::optional<DisplayServer> displayServer;
    // The monitor the projection window opens on, as `xrandr --listmonitors` names it, or on a
    // Wayland compositor the output's name; the desktop chooses where none is given.
    std::optional<std::string> monitor;
};

// "usage: bounce-timing <bounce9|...> [--steps N] [--fallback] [--json]
// [--display-server wayland|x11] [--monitor NAME]".
std::string timingUsage();

// The two questions bounce-timing answers, as every Linux program does, instead of running.
enum class TimingQuestion { Help, Version };

// The question when it is the only argument, as the programs take it; nothing otherwise.
std::optional<TimingQuestion> timingQuestion(std::span<const std::string> arguments);

// The usage line followed by what each option does, for --help.
std::string timingHelp();

// "bounce-timing 1.0.3": the tool carries the project's version, as its package does.
std::string timingVersion();

// The arguments after the program's name; nullopt, with the reason in `error`, when they
// don't make sense.
std::optional<TimingArguments> parseTimingArguments(std::span<const std::string> arguments,
                                                    std::string& error);

}  // namespace bounce
