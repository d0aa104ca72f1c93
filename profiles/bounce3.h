#pragma once

#include "profiles/build_profile.h"
#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce3Pictures = full_build::pictureSet({&pictures::object3, true, clNone});

inline constexpr BuildProfile bounce3Profile{
    .name = "bounce3",
    .fileVersion = {1, 0, 3, 17},
    .directionSet = DirectionSet::Full,
    .hasColourDialogs = true,
    .hasTransferTest = true,
    .hasEmptyForm = true,
    .leftStart = {80, 80},
    .rightStart = {80, 80},
    .bounceLower = {0, 0, 0, 0},
    .bounceMargin = {3, 3, 3, 3},
    .draw1 = full_build::kDraw1,
    .draw2 = full_build::kDraw2,
    .pictureSet = kBounce3Pictures,
    .panel = full_build::kPanel,
    .dialog = full_build::kDialog,
};

}  // namespace bounce
