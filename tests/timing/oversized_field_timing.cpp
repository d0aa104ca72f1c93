// bounce-timing with bounce9's fields, the right one wider than any X window can be, so that
// the field's set-up fails as on a server that cannot take a field. Its arguments are taken
// as bounce-timing takes them after the program's name.
#include <cstdio>
#include <string>
#include <vector>

#include "profiles/bounce9.h"
#include "timing/timing_arguments.h"
#include "timing/timing_run.h"

int main(int argc, char** argv) {
    bounce::BuildProfile profile = bounce::bounce9Profile;
    profile.fields.draw2.width = 40000;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments.insert(arguments.begin(), "bounce9");
    std::string error;
    auto parsed = bounce::parseTimingArguments(arguments, error);
    if (!parsed) {
        std::fprintf(stderr, "oversized_field_timing: %s\n", error.c_str());
        return bounce::kExitUsage;
    }
    parsed->profile = &profile;
    return bounce::runTimingTest(*parsed, {.server = bounce::DisplayServer::X11}, argv[0]);
}
