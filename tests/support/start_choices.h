#pragma once

#include "engine/operator_choices.h"

namespace bounce::testing {

// The operator's choices as the forms come up: every direction and the stimulus kind at their
// first item, both dot sizes at "am größten", speed 5, no Transfer-Test, a white background,
// and the Start button reading "&Start".
inline OperatorChoices startChoices() {
    return {
        .RadioGroup1 = 0,
        .RadioGroup2 = 0,
        .RadioGroup3 = 0,
        .RadioGroup4 = 0,
        .RadioGroup5 = 0,
        .RadioGroup7 = 3,
        .RadioGroup8 = 3,
        .trackBarPosition = 5,
        .transferTestChecked = false,
        .backgroundColour = clWhite,
        .startButtonCaption = "&Start",
    };
}

}  // namespace bounce::testing
