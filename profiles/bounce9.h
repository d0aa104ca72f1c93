#pragma once

#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce9Pictures = full_build::pictureSet({&pictures::object9, true, clRed});

inline constexpr BuildProfile bounce9Profile =
    full_build::profile("bounce9", {1, 0, 3, 15}, {64, 65}, {35, 9, 9, 35}, kBounce9Pictures);

}  // namespace bounce
