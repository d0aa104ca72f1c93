#pragma once

#include "engine/operator_choices.h"
#include "engine/start_selections.h"

namespace bounce {

// The operator's choices of a timing test: the left dot moving horizontally and the right one
// vertically, everything else as the forms start.
inline OperatorChoices timingChoices() {
    constexpr int kHorizontal = 2;
    constexpr int kVertikal = 3;
    OperatorChoices choices = start_selections::startChoices();
    choices.RadioGroup2 = kHorizontal;
    choices.RadioGroup3 = kHorizontal;
    choices.RadioGroup4 = kVertikal;
    choices.RadioGroup5 = kVertikal;
    return choices;
}

}  // namespace bounce
