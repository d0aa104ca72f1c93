/*
 * Maps a radio group's enumerator to the field holding its selection, and picks the pair of groups
 * that supplies the two directions. Both item overloads share one switch, so reading and writing a
 * group cannot reach different fields.
 */
#include "engine/operator_choices.h"

namespace bounce {

namespace {

// Choices is deduced as const or not, so the returned reference is const exactly when the object
// is.
template <typename Choices>
auto& itemOf(Choices& choices, RadioGroup group) {
    switch (group) {
        case RadioGroup::RadioGroup1:
            return choices.RadioGroup1;
        case RadioGroup::RadioGroup2:
            return choices.RadioGroup2;
        case RadioGroup::RadioGroup3:
            return choices.RadioGroup3;
        case RadioGroup::RadioGroup4:
            return choices.RadioGroup4;
        case RadioGroup::RadioGroup5:
            return choices.RadioGroup5;
        case RadioGroup::RadioGroup7:
            return choices.RadioGroup7;
        case RadioGroup::RadioGroup8:
            // Leaves the switch for the return below, which gives every path a result.
            break;
    }
    return choices.RadioGroup8;
}

}  // namespace

int& OperatorChoices::item(RadioGroup group) {
    return itemOf(*this, group);
}

int OperatorChoices::item(RadioGroup group) const {
    return itemOf(*this, group);
}

DirectionGroups directionGroups(const FeatureSwitches& switches, const OperatorChoices& choices) {
    // The tick counts only together with the feature switch; without it, groups 2 and 4 are used.
    if (switches.hasTransferTest && choices.transferTestChecked) {
        return {.left = RadioGroup::RadioGroup3, .right = RadioGroup::RadioGroup5};
    }
    return {.left = RadioGroup::RadioGroup2, .right = RadioGroup::RadioGroup4};
}

}  // namespace bounce
