/*
 * Describes one full build whose starts, margins, object and file version are its own and whose
 * switches, forms and field geometry come from full_build.
 */
#pragma once

#include "profiles/full_build.h"
#include "profiles/profile_checks.h"

namespace bounce {

// The colour given here is clNone, where the other two full builds give clRed for their objects.
inline constexpr auto kBounce3Pictures = full_build::pictureSet(
    {.bitmap = &pictures::object3, .drawing = {.transparent = true, .transparentColor = clNone}});

inline constexpr BuildProfile bounce3Profile{
    .version = {.name = "bounce3", .fileVersion = {1, 0, 3, 17}},
    .switches = full_build::kSwitches,
    .motion =
        {
            .leftStart = {.x = 80, .y = 80},
            .rightStart = {.x = 80, .y = 80},
            .bounceLower = full_build::kBounceLower,
            .bounceMargin = {.rightX = 3, .rightY = 3, .leftX = 3, .leftY = 3},
        },
    .fields =
        {
            .draw1 = full_build::kDraw1,
            .draw2 = full_build::kDraw2,
            .pictureSet = kBounce3Pictures,
        },
    .forms = full_build::kForms,
};
static_assert(switchesAgreeWithLayouts(bounce3Profile));
// Compares only the count, nine items for a full build, so an object without a bitmap would still
// pass.
static_assert(pictureSetFitsDirectionSet(bounce3Profile));

}  // namespace bounce
