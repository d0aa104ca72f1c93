#pragma once

#include <string>

#include "display/colour.h"
#include "engine/operator_choices.h"
#include "engine/panel_change.h"

// What the operator's forms show when the program starts, and the speed track bar's range.
// Plain values, so that tools which run the engine without the forms start from the same
// choices.
namespace bounce::start_selections {

// Every direction group and the stimulus kind start at their first item.
inline constexpr int kDirection = 0;
inline constexpr int kStimulusKind = 0;
// Both dot-size groups start at "am größten".
inline constexpr int kDotSize = 3;

inline constexpr int kSpeedMinimum = 0;
inline constexpr int kSpeedMaximum = 10;
inline constexpr int kSpeed = 5;

inline constexpr bool kTransferTest = false;
inline constexpr Colour kBackgroundColour = clWhite;

// All of the above as the choices a click on "&Start" reads.
inline OperatorChoices startChoices() {
    return {
        .RadioGroup1 = kStimulusKind,
        .RadioGroup2 = kDirection,
        .RadioGroup3 = kDirection,
        .RadioGroup4 = kDirection,
        .RadioGroup5 = kDirection,
        .RadioGroup7 = kDotSize,
        .RadioGroup8 = kDotSize,
        .trackBarPosition = kSpeed,
        .transferTestChecked = kTransferTest,
        .backgroundColour = kBackgroundColour,
        .startButtonCaption = std::string(kStartCaption),
    };
}

}  // namespace bounce::start_selections
