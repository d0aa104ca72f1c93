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
#include "timing/timing_arguments.h"
#include "timing/timing_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto question = bounce::timingQuestion(arguments)) {
        const std::string answer = *question == bounce::TimingQuestion::Help
                                       ? bounce::timingHelp()
                                       : bounce::timingVersion();
        std::printf("%s\n", answer.c_str());
        return 0;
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
