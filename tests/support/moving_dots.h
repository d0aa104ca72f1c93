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

// The choices the forms hold once the keys of scripts/moving-dots.keys have picked moving dots
// in "Eigenschaften", from the forms as they come up: in the full builds "einzelner Punkt mit
// Hintergrundpunkten", on the left "diagonal (links oben nach rechts unten)" and on the right
// "diagonal (links unten nach rechts oben)"; in bouncewide "horizontal" on the left and
// "vertikal" on the right.
inline OperatorChoices movingDotsAsTyped(DirectionSet set) {
    OperatorChoices choices = startChoices();
    if (set == DirectionSet::Full) {
        choices.RadioGroup2 = 5;
        choices.RadioGroup1 = 1;
        choices.RadioGroup4 = 4;
    } else {
        choices.RadioGroup2 = 2;
        choices.RadioGroup4 = 3;
    }
    return choices;
}

}  // namespace bounce::testing
