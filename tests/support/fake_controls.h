/*
 * The getters answer from public fields that a test can set directly, while the setters and beep()
 * keep what they were told and append a line to one shared log. The log thus shows the order of
 * caption changes, button switches and beeps among each other; a field written directly leaves no
 * entry.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/operator_controls.h"

namespace bounce::testing {

// The forms as the engine sees them, starting with the selections they come up with.
class FakeControls : public OperatorControls {
  public:
    // A group missing from the map makes at() throw std::out_of_range instead of passing for a
    // selection of 0.
    int itemIndex(RadioGroup group) const override { return items.at(group); }
    int trackBarPosition() const override { return trackBar; }
    bool transferTestChecked() const override { return transferTest; }
    Colour backgroundColour() const override { return background; }
    std::string startButtonCaption() const override { return caption; }
    void setStartButtonCaption(std::string_view text) override {
        caption = text;
        log.push_back("caption " + caption);
    }
    void setWechselButtonEnabled(bool enabled) override {
        wechselEnabled = enabled;
        log.push_back(enabled ? "wechseln enabled" : "wechseln disabled");
    }
    void beep() override {
        ++beeps;
        log.push_back("beep");
    }

    std::map<RadioGroup, int> items{
        {RadioGroup::RadioGroup1, 0}, {RadioGroup::RadioGroup2, 0}, {RadioGroup::RadioGroup3, 0},
        {RadioGroup::RadioGroup4, 0}, {RadioGroup::RadioGroup5, 0}, {RadioGroup::RadioGroup7, 3},
        {RadioGroup::RadioGroup8, 3},
    };
    int trackBar = 5;
    bool transferTest = false;
    Colour background = clWhite;
    std::string caption = "&Start";
    bool wechselEnabled = true;
    int beeps = 0;
    std::vector<std::string> log;
};

}  // namespace bounce::testing
