#pragma once

#include <string>

#include "profiles/build_profile.h"

namespace bounce {

// The VERSIONINFO resource script of the deliverable built with `profile`, for a Windows
// build to compile into its executable.
std::string versionResource(const BuildProfile& profile);

// The body of a generator: writes versionResource(profile) to the one path it is given.
int writeVersionResource(int argc, char** argv, const BuildProfile& profile);

}  // namespace bounce
