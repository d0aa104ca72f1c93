/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, which stops at
 * the first thing that makes no sense. --version and --help are answered before that pass, and
 * only when they stand alone. Wherever the program is not to run, exitCode is set and the other
 * fields stay empty, so the caller has to look at exitCode first.
 */
#include "app/command_line.h"

#include <string>
#include <string_view>

#include "display/escaped_text.h"
#include "profiles/version_info.h"

namespace bounce {

namespace {

constexpr std::string_view kMonitorOption = "--monitor";
constexpr std::string_view kDisplayServerOption = "--display-server";

std::optional<DisplayServer> displayServerNamed(std::string_view name) {
    if (name == "wayland") {
        return DisplayServer::Wayland;
    }
    if (name == "x11") {
        return DisplayServer::X11;
    }
    return std::nullopt;
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

// Puts spaces back between the arguments but no quoting: "a b" and c come out as a b c.
std::string joined(std::span<char* const> arguments) {
    std::string given;
    for (const char* argument : arguments) {
        if (!given.empty()) {
            given.push_back(' ');
        }
        given.append(argument);
    }
    return given;
}

CommandLine endingWith(int exitCode) {
    CommandLine commandLine;
    commandLine.exitCode = exitCode;
    return commandLine;
}

CommandLine refused(std::string_view name, std::FILE* err, const std::string& reason) {
    std::fprintf(err, "%.*s: %s\n", length(name), name.data(), reason.c_str());
    return endingWith(kUsageError);
}

}  // namespace

CommandLine readCommandLine(std::span<char* const> arguments, const BuildProfile& profile,
                            std::FILE* out, std::FILE* err) {
    const std::string_view name = profile.version.name;
    // The first argument is the program's own name.
    const std::span<char* const> given = arguments.subspan(arguments.empty() ? 0 : 1);
    if (given.size() == 1 && std::string_view(given[0]) == "--version") {
        const std::string_view version = versionText(profile.version.fileVersion, '.').view();
        std::fprintf(out, "%.*s %.*s\n", length(name), name.data(), length(version),
                     version.data());
        return endingWith(0);
    }
    if (given.size() == 1 && std::string_view(given[0]) == "--help") {
        std::fprintf(out,
                     "%.*s: zeigt bewegte Punktreize für Sehexperimente; wird ohne Argumente "
                     "oder mit --monitor NAME und --display-server wayland|x11 gestartet und über "
                     "sein Bedienfeld \"ZEL\" bedient.\n",
                     length(name), name.data());
        return endingWith(0);
    }
    CommandLine commandLine;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const std::string_view option(given[i]);
        // A missing value and an empty one both count as none. The bound is tested first, so
        // given[i + 1] is read only where it exists.
        const bool hasValue = i + 1 < given.size() && *given[i + 1] != '\0';
        if (option == kMonitorOption) {
            // Given twice, one of the two monitors was meant, and only the caller knows which.
            if (commandLine.monitor) {
                return refused(name, err, "--monitor ist zweimal angegeben");
            }
            if (!hasValue) {
                return refused(name, err, "--monitor braucht den Namen eines Monitors");
            }
            // The next argument is taken whatever it looks like, and the step keeps the loop from
            // reading it as an option: --monitor --display-server x11 asks for a monitor called
            // --display-server and is then refused at x11.
            commandLine.monitor = given[++i];
        } else if (option == kDisplayServerOption) {
            if (commandLine.displayServer) {
                return refused(name, err, "--display-server ist zweimal angegeben");
            }
            // No value and an unknown name both end as nullopt, so one message serves both.
            commandLine.displayServer = hasValue ? displayServerNamed(given[i + 1]) : std::nullopt;
            if (!commandLine.displayServer) {
                return refused(name, err, "--display-server nimmt wayland oder x11");
            }
            ++i;
        } else {
            // --monitor DP-1 --help ends here at --help, and the message quotes all the arguments,
            // not just that one.
            return refused(name, err,
                           "nimmt keine Argumente außer --monitor NAME, --display-server "
                           "wayland|x11, --version und --help, nicht \"" +
                               escapedText(joined(given)) + "\"");
        }
    }
    return commandLine;
}

}  // namespace bounce
