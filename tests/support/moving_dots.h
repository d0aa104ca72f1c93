#pragma once

#include <string>
#include <string_view>

#include "engine/operator_controls.h"
#include "profiles/build_profile.h"

namespace bounce::testing {

// The operator's choices that draw the most: on both sides a dot moving diagonally over the
// random field (in bouncewide, which has no diagonal, horizontally over its field).
class MovingDots : public OperatorControls {
  public:
    explicit MovingDots(DirectionSet set) : set_(set) {}

    int itemIndex(RadioGroup group) const override {
        switch (group) {
            case RadioGroup::RadioGroup1:
                return 1;
            case RadioGroup::RadioGroup7:
            case RadioGroup::RadioGroup8:
                return 3;
            default:
                return set_ == DirectionSet::Reduced ? 2 : 5;
        }
    }
    int trackBarPosition() const override { return 5; }
    bool transferTestChecked() const override { return false; }
    Colour backgroundColour() const override { return clWhite; }
    std::string startButtonCaption() const override { return caption_; }
    void setStartButtonCaption(std::string_view caption) override { caption_ = caption; }
    void setWechselButtonEnabled(bool) override {}
    void beep() override {}

  private:
    DirectionSet set_;
    std::string caption_ = "&Start";
};

}  // namespace bounce::testing
