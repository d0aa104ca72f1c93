/*
 * Describes one full build from the shared full_build parts and its own object picture, version
 * and motion numbers, all fixed at compile time.
 */
#pragma once

#include "profiles/full_build.h"
#include "profiles/profile_checks.h"

namespace bounce {

inline constexpr auto kBounce9Pictures = full_build::pictureSet(
    {.bitmap = &pictures::object9, .drawing = {.transparent = true, .transparentColor = clRed}});

// Beyond name, file version and object, this differs from bounce15 only in the margins rightY and
// leftX, 9 here against 15 there.
inline constexpr BuildProfile bounce9Profile{
    .version = {.name = "bounce9", .fileVersion = {1, 0, 3, 15}},
    .switches = full_build::kSwitches,
    .motion =
        {
            .leftStart = {.x = 64, .y = 65},
            .rightStart = {.x = 64, .y = 65},
            .bounceLower = full_build::kBounceLower,
            .bounceMargin = {.rightX = 35, .rightY = 9, .leftX = 9, .leftY = 35},
        },
    .fields =
        {
            .draw1 = full_build::kDraw1,
            .draw2 = full_build::kDraw2,
            .pictureSet = kBounce9Pictures,
        },
    .forms = full_build::kForms,
};
static_assert(switchesAgreeWithLayouts(bounce9Profile));
static_assert(pictureSetFitsDirectionSet(bounce9Profile));

}  // namespace bounce
