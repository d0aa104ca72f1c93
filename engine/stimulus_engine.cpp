#include "engine/stimulus_engine.h"

#include "engine/frame_step.h"
#include "engine/option_tables.h"

namespace bounce {

namespace {

// Every picture has the one pattern 0. The drawing operation still asks which one, as it always
// has, so the frame step names it.
constexpr int kPatternIndex = 0;
constexpr DeviceColour kBlack = 0;

}  // namespace

StimulusEngine::StimulusEngine(const BuildProfile& profile, StimulusFields fields,
                               OperatorControls& controls, FrameTimer& timer)
    : profile_(profile), fields_(fields), controls_(controls), timer_(timer) {}

void StimulusEngine::readOptions() {
    if (profile_.switches.directionSet == DirectionSet::Reduced) {
        applyReducedDirection(controls_.itemIndex(RadioGroup::RadioGroup2), state_.left);
        applyReducedDirection(controls_.itemIndex(RadioGroup::RadioGroup4), state_.right);
        return;
    }
    applyDotSize(controls_.itemIndex(RadioGroup::RadioGroup7), state_.leftDotPicture);
    applyDotSize(controls_.itemIndex(RadioGroup::RadioGroup8), state_.rightDotPicture);
    applyStimulusKind(controls_.itemIndex(RadioGroup::RadioGroup1), state_.stimulusBackground);
    const bool transferTest = profile_.switches.hasTransferTest && controls_.transferTestChecked();
    const RadioGroup leftGroup = transferTest ? RadioGroup::RadioGroup3 : RadioGroup::RadioGroup2;
    const RadioGroup rightGroup = transferTest ? RadioGroup::RadioGroup5 : RadioGroup::RadioGroup4;
    applyDirection(controls_.itemIndex(leftGroup), state_.left, state_.leftDotPicture,
                   state_.stimulusBackground);
    applyDirection(controls_.itemIndex(rightGroup), state_.right, state_.rightDotPicture,
                   state_.stimulusBackground);
}

void StimulusEngine::ToggleRun() {
    readOptions();
    controls_.beep();
    state_.speed = controls_.trackBarPosition();

    if (controls_.startButtonCaption() != kStartCaption) {
        stopRun();
        return;
    }
    controls_.setWechselButtonEnabled(false);
    controls_.setStartButtonCaption(kStopCaption);
    timer_.setEnabled(true);
    if (profile_.switches.hasColourDialogs) {
        // Each surface gets the colour converted for its own format. Nothing is presented:
        // the first frame shows the fill together with what it draws over it.
        const Colour background = controls_.backgroundColour();
        FillSurface(fields_.DXDraw1, ToDeviceColor(fields_.DXDraw1, background));
        FillSurface(fields_.DXDraw2, ToDeviceColor(fields_.DXDraw2, background));
    }
    state_.right.x = profile_.motion.rightStart.x;
    state_.right.y = profile_.motion.rightStart.y;
    state_.left.x = profile_.motion.leftStart.x;
    state_.left.y = profile_.motion.leftStart.y;
}

void StimulusEngine::HaltRun() {
    if (controls_.startButtonCaption() == kStopCaption) {
        stopRun();
    }
}

void StimulusEngine::stopRun() {
    controls_.setWechselButtonEnabled(true);
    controls_.setStartButtonCaption(kStartCaption);
    timer_.setEnabled(false);
    FillSurface(fields_.DXDraw1, kBlack);
    FillSurface(fields_.DXDraw2, kBlack);
    PresentSurface(fields_.DXDraw1);
    PresentSurface(fields_.DXDraw2);
}

void StimulusEngine::DXTimer1Timer(int /*lagCount*/) {
    if (!IsDrawable(fields_.DXDraw1) || !IsDrawable(fields_.DXDraw2)) {
        return;
    }
    moveDots(state_);
    // Both sides are measured against the left control: the right one's size is not asked.
    turnAtEdges(state_, profile_.motion.bounceLower, profile_.motion.bounceMargin, fields_.DXDraw1.width(),
                fields_.DXDraw1.height());

    const SideState& left = state_.left;
    const SideState& right = state_.right;
    DrawPicture(fields_.DXImageList1, left.backgroundPicture, fields_.DXDraw1, 0, 0, kPatternIndex);
    DrawPicture(fields_.DXImageList1, left.objectPicture, fields_.DXDraw1, left.x, left.y,
                kPatternIndex);
    DrawPicture(fields_.DXImageList2, right.backgroundPicture, fields_.DXDraw2, 0, 0,
                kPatternIndex);
    DrawPicture(fields_.DXImageList2, right.objectPicture, fields_.DXDraw2, right.x, right.y,
                kPatternIndex);

    PresentSurface(fields_.DXDraw2);
    PresentSurface(fields_.DXDraw1);
}

}  // namespace bounce
