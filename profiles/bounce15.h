#pragma once

#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce15Pictures = full_build::pictureSet({&pictures::object15, true, clRed});

inline constexpr BuildProfile bounce15Profile =
    full_build::profile("bounce15", {1, 0, 3, 14}, {64, 65}, {35, 15, 15, 35}, kBounce15Pictures);

}  // namespace bounce
