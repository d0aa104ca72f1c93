/*
 * Describes one full build by adding its own object picture, file version, start positions and
 * bounce margins to the parts shared through full_build, then checks the result at compile time.
 */
#pragma once

#include "profiles/full_build.h"
#include "profiles/profile_checks.h"

namespace bounce {

// Must stay a named object with static storage, because the profile below keeps only a span onto
// it.
inline constexpr auto kBounce15Pictures = full_build::pictureSet(
    {.bitmap = &pictures::object15, .drawing = {.transparent = true, .transparentColor = clRed}});

inline constexpr BuildProfile bounce15Profile{
    .version = {.name = "bounce15", .fileVersion = {1, 0, 3, 14}},
    .switches = full_build::kSwitches,
    .motion =
        {
            .leftStart = {.x = 64, .y = 65},
            .rightStart = {.x = 64, .y = 65},
            .bounceLower = full_build::kBounceLower,
            .bounceMargin = {.rightX = 35, .rightY = 15, .leftX = 15, .leftY = 35},
        },
    .fields =
        {
            .draw1 = full_build::kDraw1,
            .draw2 = full_build::kDraw2,
            .pictureSet = kBounce15Pictures,
        },
    .forms = full_build::kForms,
};
static_assert(switchesAgreeWithLayouts(bounce15Profile));
static_assert(pictureSetFitsDirectionSet(bounce15Profile));

}  // namespace bounce
