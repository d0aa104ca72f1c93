#pragma once

#include "profiles/build_profile.h"

namespace bounce {

// The program: creates the forms once in their order, runs the event loop until the control
// panel is closed and returns the exit code.
int runApplication(int argc, char** argv, const BuildProfile& profile);

}  // namespace bounce
