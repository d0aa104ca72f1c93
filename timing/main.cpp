// bounce-timing: a display sync test with a program's own fields. It opens the projection
// window of the named program, runs frame steps through the same engine and present path as
// the program, and reports how the presents met the display's blanks.
#include <cstdio>
#include <string>
#include <vector>

#include "app/wayland_texts.h"
#include "display/backends/display_server_choice.h"
#include "display/wayland/wayland_unusable.h"
#include "timing/exit_codes.h"
#include "timing/standard_output.h"
#include "timing/timing_arguments.h"
#include "timing/timing_run.h"

int main(int argc, char** argv) {
    bounce::holdClosedStandardStreams();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto question = bounce::timingQuestion(arguments)) {
        const bool help = *question == bounce::TimingQuestion::Help;
        const std::string answer = help ? bounce::timingHelp() : bounce::timingVersion();
        return bounce::writeStandardOutput(help ? "the help" : "the version", answer + "\n")
                   ? 0
                   : bounce::kExitOutputNotWritten;
    }
    std::string error;
    const auto parsed = bounce::parseTimingArguments(arguments, error);
    if (!parsed) {
        std::fprintf(stderr, "bounce-timing: %s\n%s\n", error.c_str(),
                     bounce::timingUsage().c_str());
        return bounce::kExitUsage;
    }
    bounce::FieldsChoice choice;
    try {
        choice = bounce::chooseDisplayServer(parsed->displayServer);
    } catch (const bounce::WaylandUnusableError& unusable) {
        std::fprintf(stderr, "bounce-timing: %s\n", bounce::waylandUnusableText(unusable).c_str());
        return bounce::kExitCannotRun;
    }
    return bounce::runTimingTest(*parsed, choice, argv[0]);
}
