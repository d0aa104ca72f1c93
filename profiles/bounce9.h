#pragma once

#include "profiles/build_profile.h"
#include "profiles/full_build.h"

namespace bounce {

inline constexpr auto kBounce9Pictures = full_build::pictureSet({&pictures::object9, true, clRed});

inline constexpr BuildProfile bounce9Profile{
    .name = "bounce9",
    .fileVersion = {1, 0, 3, 15},
    .directionSet = DirectionSet::Full,
    .hasColourDialogs = true,
    .hasTransferTest = true,
    .hasEmptyForm = true,
    .leftStart = {64, 65},
    .rightStart = {64, 65},
    .bounceLower = {0, 0, 0, 0},
    .bounceMargin = {35, 9, 9, 35},
    .draw1 = full_build::kDraw1,
    .draw2 = full_build::kDraw2,
    .pictureSet = kBounce9Pictures,
    .panel = full_build::kPanel,
    .dialog = full_build::kDialog,
};

}  // namespace bounce
