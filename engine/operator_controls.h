#pragma once

#include <string>
#include <string_view>

#include "display/colour.h"

namespace bounce {

// The radio groups of the properties dialog whose selections a Start reads.
enum class RadioGroup { RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5, RadioGroup7, RadioGroup8 };

// What the engine reads from and sets on the operator's forms, and nothing more. The forms
// implement it; tests implement it with a plain record.
class OperatorControls {
public:
    virtual ~OperatorControls() = default;

    // The selected item of a group, -1 when none is selected.
    virtual int itemIndex(RadioGroup group) const = 0;
    virtual int trackBarPosition() const = 0;
    virtual bool transferTestChecked() const = 0;
    virtual Colour backgroundColour() const = 0;

    virtual std::string startButtonCaption() const = 0;
    virtual void setStartButtonCaption(std::string_view caption) = 0;
    virtual void setWechselButtonEnabled(bool enabled) = 0;

    // The platform's default alert sound; returns at once.
    virtual void beep() = 0;
};

}  // namespace bounce
