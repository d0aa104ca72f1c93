#pragma once

#include <cstdio>
#include <optional>
#include <span>

#include "profiles/build_profile.h"

namespace bounce {

// The program takes no arguments; it only answers the two questions every Linux program
// answers. Nothing of the command line reaches Qt, whose own options would read files or
// choose another display.
//
// Returns the exit code when the command line asks for something else than running: 0 after
// answering --version or --help on `out`, 2 after one line on `err` for anything else.
// Returns nothing when there are no arguments and the program is to run.
std::optional<int> answerCommandLine(std::span<char* const> arguments, const BuildProfile& profile,
                                     std::FILE* out, std::FILE* err);

}  // namespace bounce
