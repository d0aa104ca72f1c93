/*
 * Reads bounce-timing's command line and makes the texts for its usage, help and version. A lone
 * --help or --version is recognised apart from the parse, which knows neither and refuses both, so
 * the question has to be asked first. The parse walks the arguments once from left to right over a
 * set of defaults and stops at the first fault, with the reason in `error`. What depends on
 * several arguments together is checked after the walk, so their order doesn't matter.
 */
#include "timing/timing_arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "display/escaped_text.h"
#include "profiles/deliverables.h"

namespace bounce {

namespace {

// The options that may be given once. The parse compares with its own literals, so an option added
// there must be added here too, or a repeat of it would go unnoticed.
constexpr std::array<std::string_view, 5> kOptions{"--display-server", "--fallback", "--json",
                                                   "--monitor", "--steps"};

struct DisplayServerName {
    std::string_view name;
    DisplayServer server;
};

// Names are matched whole and by case: "X11" is refused.
constexpr std::array<DisplayServerName, 2> kDisplayServerNames{{
    {.name = "wayland", .server = DisplayServer::Wayland},
    {.name = "x11", .server = DisplayServer::X11},
}};

}  // namespace

std::string timingUsage() {
    return "usage: bounce-timing <" + std::string(kDeliverableChoice) +
           "> [--steps N] [--fallback] [--json] [--display-server wayland|x11] [--monitor NAME]";
}

std::optional<TimingQuestion> timingQuestion(std::span<const std::string> arguments) {
    // `bounce9 --help` has two arguments and is no question; the parse then refuses --help as
    // unknown.
    if (arguments.size() != 1) {
        return std::nullopt;
    }
    if (arguments[0] == "--help") {
        return TimingQuestion::Help;
    }
    if (arguments[0] == "--version") {
        return TimingQuestion::Version;
    }
    return std::nullopt;
}

std::string timingHelp() {
    // The step limits come from the constants the parse uses, so help and check can't disagree.
    // The text ends without a line break, which is left to the caller.
    return timingUsage() +
           "\n"
           "Runs frame steps with the fields of the named program and reports how its presents\n"
           "met the display's blanks.\n"
           "  --steps N   frame steps to run, from 1 to " +
           std::to_string(kMostTimingSteps) + " (" + std::to_string(kDefaultTimingSteps) +
           " when not given)\n"
           "  --fallback  pace the presents by a software clock at the display's rate\n"
           "  --json      write the report as one JSON object\n"
           "  --display-server wayland|x11\n"
           "              show the fields on the Wayland compositor or on the X server; where\n"
           "              neither is asked for, on the compositor WAYLAND_DISPLAY names where\n"
           "              it can show them, as the programs do, and on X otherwise\n"
           "  --monitor NAME\n"
           "              open the projection window on the monitor NAME, as xrandr\n"
           "              --listmonitors names it, or with the fields on a Wayland\n"
           "              compositor on its output NAME\n"
           "  --help      show this help\n"
           "  --version   show the version\n"
           "Exit status: 0 on target, 1 late presents, 2 bad arguments, 3 software clock or a\n"
           "compositor's own timer, 4 no test could be made, 5 the report could not be written\n"
           "to standard output.";
}

std::string timingVersion() {
    return std::string("bounce-timing ") + BOUNCE_PROJECT_VERSION;
}

std::optional<TimingArguments> parseTimingArguments(std::span<const std::string> arguments,
                                                    std::string& error) {
    TimingArguments parsed;
    // An option given twice is refused rather than the last one winning: the caller meant
    // one of the two, and only they know which.
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only arguments in an option's place get here, since the branches below step over the
        // values they take: in `--monitor --json --json` the first --json is the monitor's name
        // and the second the option, given once.
        if (std::ranges::find(kOptions, argument) != kOptions.end() &&
            !given.insert(argument).second) {
            error = argument + " is given twice";
            return std::nullopt;
        }
        if (argument == "--fallback") {
            parsed.method = PresentMethod::Fallback;
        } else if (argument == "--json") {
            parsed.json = true;
        } else if (argument == "--display-server") {
            // A missing value and an unknown one both end as end(), and so share one message. The
            // bound is tested first, so nothing is read past the last argument.
            const auto name = i + 1 < arguments.size()
                                  ? std::ranges::find(kDisplayServerNames, arguments[i + 1],
                                                      &DisplayServerName::name)
                                  : kDisplayServerNames.end();
            if (name == kDisplayServerNames.end()) {
                error = "--display-server takes wayland or x11";
                return std::nullopt;
            }
            parsed.displayServer = name->server;
            // Steps over the value, or the next round would take "x11" for the program's name.
            ++i;
        } else if (argument == "--monitor") {
            // Any text but an empty one is accepted here, even one that starts with a dash;
            // whether such a monitor exists only shows when the window is opened.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                error = "--monitor needs the name of a monitor";
                return std::nullopt;
            }
            parsed.monitor = arguments[++i];
        } else if (argument == "--steps") {
            if (i + 1 == arguments.size()) {
                error = "--steps needs a number";
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            int steps = 0;
            const auto [end, problem] =
                std::from_chars(value.data(), value.data() + value.size(), steps);
            // The number must fill the whole value: "600" passes, while "12a" stops at the "a".
            // "+5", " 5" and an empty value are no number to from_chars, one too large for an int
            // is reported as out of range, and "-5" parses but is below 1.
            if (problem != std::errc() || end != value.data() + value.size() || steps < 1 ||
                steps > kMostTimingSteps) {
                error = "--steps takes a whole number from 1 to " +
                        std::to_string(kMostTimingSteps) + ", not \"" + escapedText(value) + "\"";
                return std::nullopt;
            }
            // Only the first argument without a dash is looked up as a program. Once a profile is
            // set, a second one, even the same name again, falls through to the unknown arguments.
            parsed.steps = steps;
        } else if (parsed.profile == nullptr && !argument.starts_with("-")) {
            parsed.profile = findDeliverable(argument);
            if (parsed.profile == nullptr) {
                error = "no program named \"" + escapedText(argument) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + escapedText(argument) + "\"";
            return std::nullopt;
        }
    }
    if (parsed.profile == nullptr) {
        error = "which program's fields to test?";
        return std::nullopt;
    }
    // A compositor paces every present itself: there is no software clock to ask for.
    if (parsed.method == PresentMethod::Fallback &&
        parsed.displayServer == DisplayServer::Wayland) {
        error = "--fallback is for an X server, not --display-server wayland";
        return std::nullopt;
    }
    // With --fallback the server is by now either X11 or not given. Setting it here keeps the
    // choice at start from picking a compositor; without --fallback it stays empty for that choice
    // to fill.
    if (!parsed.displayServer && parsed.method == PresentMethod::Fallback) {
        parsed.displayServer = DisplayServer::X11;
    }
    return parsed;
}

}  // namespace bounce
