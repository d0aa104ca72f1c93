#pragma once

#include <cstddef>
#include <string_view>

#include "profiles/build_profile.h"
#include "profiles/picture_slots.h"

// What every profile must satisfy, checked when it is compiled: each profile's header
// static_asserts these, so that a switch that disagrees with a layout, or a picture set that
// does not fit the option tables, never builds.
namespace bounce {

// By name, not by address: a sanitized build cannot compare addresses at compile time.
constexpr bool hasControl(const FormLayout& form, std::string_view name) {
    for (const ControlLayout& control : form.controls) {
        if (control.name == name) {
            return true;
        }
    }
    return false;
}

// A control that a switch turns off is absent from the layouts, and one it turns on present.
constexpr bool switchesAgreeWithLayouts(const BuildProfile& profile) {
    const FeatureSwitches& on = profile.switches;
    const FormLayout& panel = profile.forms.panel;
    const FormLayout& dialog = profile.forms.dialog;
    const bool full = on.directionSet == DirectionSet::Full;
    return hasControl(panel, "Button2") == on.hasColourDialogs &&
           hasControl(panel, "Button3") == on.hasColourDialogs &&
           hasControl(panel, "CheckBox1") == on.hasTransferTest &&
           hasControl(dialog, "RadioGroup1") == full && hasControl(dialog, "RadioGroup7") == full &&
           hasControl(dialog, "RadioGroup8") == full;
}

// The picture set has an item for every slot that the option tables of its direction set
// name. (That each item has its bitmap is for the picture tests: a sanitized build cannot
// compare the address of an embedded file with null at compile time.)
constexpr bool pictureSetFitsDirectionSet(const BuildProfile& profile) {
    const std::size_t slotCount = profile.switches.directionSet == DirectionSet::Full
                                      ? static_cast<std::size_t>(full_pictures::kCount)
                                      : static_cast<std::size_t>(wide_pictures::kCount);
    return profile.fields.pictureSet.size() == slotCount;
}

}  // namespace bounce
