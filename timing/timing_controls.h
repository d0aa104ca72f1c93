/*
 * Answers what is asked through OperatorControls with fixed values instead of a panel's. The two
 * directions are set here and the rest comes from start_selections. The start button's caption is
 * the only state: what is set last is what is read back.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/operator_controls.h"
#include "ui/start_selections.h"

namespace bounce {

// The operator's choices of a timing test: the left dot moving horizontally and the right one
// vertically, everything else as the forms start.
class TimingControls : public OperatorControls {
  public:
    static constexpr int kHorizontal = 2;
    static constexpr int kVertikal = 3;

    int itemIndex(RadioGroup group) const override {
        switch (group) {
            case RadioGroup::RadioGroup1:
                return start_selections::kStimulusKind;
            case RadioGroup::RadioGroup2:
            case RadioGroup::RadioGroup3:
                return kHorizontal;
            case RadioGroup::RadioGroup4:
            case RadioGroup::RadioGroup5:
                return kVertikal;
            case RadioGroup::RadioGroup7:
            case RadioGroup::RadioGroup8:
                return start_selections::kDotSize;
        }
        // A group without a case above gets -1, which can't be mistaken for an item counted from
        // 0.
        return -1;
    }
    int trackBarPosition() const override { return start_selections::kSpeed; }
    bool transferTestChecked() const override { return start_selections::kTransferTest; }
    Colour backgroundColour() const override { return start_selections::kBackgroundColour; }
    std::string startButtonCaption() const override { return caption_; }
    // The text is copied, so the caller's view need not outlive the call.
    void setStartButtonCaption(std::string_view caption) override { caption_ = caption; }
    // There is no button to enable and nothing to sound, so both calls change nothing.
    void setWechselButtonEnabled(bool) override {}
    void beep() override {}

  private:
    std::string caption_ = "&Start";
};

}  // namespace bounce
