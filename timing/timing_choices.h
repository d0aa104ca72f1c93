#pragma once

#include <string>

#include "engine/operator_choices.h"
#include "engine/panel_change.h"
#include "ui/start_selections.h"

namespace bounce {

// The operator's choices of a timing test: the left dot moving horizontally and the right one
// vertically, everything else as the forms start.
inline OperatorChoices timingChoices() {
    constexpr int kHorizontal = 2;
    constexpr int kVertikal = 3;
    using namespace start_selections;
    return {
        .RadioGroup1 = kStimulusKind,
        .RadioGroup2 = kHorizontal,
        .RadioGroup3 = kHorizontal,
        .RadioGroup4 = kVertikal,
        .RadioGroup5 = kVertikal,
        .RadioGroup7 = kDotSize,
        .RadioGroup8 = kDotSize,
        .trackBarPosition = kSpeed,
        .transferTestChecked = kTransferTest,
        .backgroundColour = kBackgroundColour,
        .startButtonCaption = std::string(kStartCaption),
    };
}

}  // namespace bounce
