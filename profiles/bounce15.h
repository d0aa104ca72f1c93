#pragma once

#include "profiles/build_profile.h"
#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce15Pictures = full_build::pictureSet({&pictures::object15, true, clRed});

inline constexpr BuildProfile bounce15Profile{
    .name = "bounce15",
    .fileVersion = {1, 0, 3, 14},
    .directionSet = DirectionSet::Full,
    .hasColourDialogs = true,
    .hasTransferTest = true,
    .hasEmptyForm = true,
    .leftStart = {64, 65},
    .rightStart = {64, 65},
    .bounceLower = {0, 0, 0, 0},
    .bounceMargin = {35, 15, 15, 35},
    .draw1 = full_build::kDraw1,
    .draw2 = full_build::kDraw2,
    .pictureSet = kBounce15Pictures,
    .panel = full_build::kPanel,
    .dialog = full_build::kDialog,
};

}  // namespace bounce
