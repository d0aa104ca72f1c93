#pragma once

#include "engine/operator_choices.h"
#include "profiles/build_profile.h"
#include "start_choices.h"

namespace bounce::testing {

// The operator's choices that draw the most: on both sides a dot moving diagonally over the
// random field (in bouncewide, which has no diagonal, horizontally over its field).
inline OperatorChoices movingDots(DirectionSet set) {
    OperatorChoices choices = startChoices();
    const int direction = set == DirectionSet::Reduced ? 2 : 5;
    choices.RadioGroup1 = 1;
    choices.RadioGroup2 = direction;
    choices.RadioGroup3 = direction;
    choices.RadioGroup4 = direction;
    choices.RadioGroup5 = direction;
    return choices;
}

}  // namespace bounce::testing
