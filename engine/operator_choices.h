#pragma once

#include <string>

#include "display/colour.h"
#include "profiles/build_profile.h"

namespace bounce {

// The radio groups of the properties dialog whose selections a Start reads.
enum class RadioGroup {
    RadioGroup1,
    RadioGroup2,
    RadioGroup3,
    RadioGroup4,
    RadioGroup5,
    RadioGroup7,
    RadioGroup8,
};

// The operator's choices as a click of the Start button finds them on the forms: the
// properties dialog's selections, the panel's check box and background colour, and the Start
// button's caption as it reads at that moment, which is the run state. The forms build it at
// each click; tools and tests build it from plain values. The engine reads nothing else of
// the forms.
struct OperatorChoices {
    // The selected item of each group, -1 for a group that this deliverable has not.
    int RadioGroup1 = -1;      // stimulus kind
    int RadioGroup2 = -1;      // direction of the left side
    int RadioGroup3 = -1;      // direction of the left side with "&Transfer-Test"
    int RadioGroup4 = -1;      // direction of the right side
    int RadioGroup5 = -1;      // direction of the right side with "&Transfer-Test"
    int RadioGroup7 = -1;      // dot size of the left side
    int RadioGroup8 = -1;      // dot size of the right side
    int trackBarPosition = 0;  // the speed
    bool transferTestChecked = false;
    Colour backgroundColour = clWhite;
    std::string startButtonCaption;

    // The selection of one group, for code that goes through the groups in turn.
    int& item(RadioGroup group);
    int item(RadioGroup group) const;

    friend bool operator==(const OperatorChoices&, const OperatorChoices&) = default;
};

// The groups that a Start reads the two sides' directions from.
struct DirectionGroups {
    RadioGroup left = RadioGroup::RadioGroup2;
    RadioGroup right = RadioGroup::RadioGroup4;
};

// The second column's groups where the deliverable has the "&Transfer-Test" check box and it is
// ticked, the first column's otherwise. The engine and bounce-record both go by it, so that a
// recording reads the same groups as a Start on the forms.
DirectionGroups directionGroups(const FeatureSwitches& switches, const OperatorChoices& choices);

}  // namespace bounce
