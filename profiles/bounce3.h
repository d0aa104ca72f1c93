#pragma once

#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce3Pictures = full_build::pictureSet({&pictures::object3, true, clNone});

inline constexpr BuildProfile bounce3Profile =
    full_build::profile("bounce3", {1, 0, 3, 17}, {80, 80}, {3, 3, 3, 3}, kBounce3Pictures);

}  // namespace bounce
