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

StimulusEngine::StimulusEngine(const BuildProfile& profile, StimulusFields fields)
    : profile_(profile), fields_(fields) {}

void StimulusEngine::readOptions(const OperatorChoices& choices) {
    if (profile_.switches.directionSet == DirectionSet::Reduced) {
        applyReducedDirection(choices.RadioGroup2, state_.left);
        applyReducedDirection(choices.RadioGroup4, state_.right);
        return;
    }
    applyDotSize(choices.RadioGroup7, state_.leftDotPicture);
    applyDotSize(choices.RadioGroup8, state_.rightDotPicture);
    applyStimulusKind(choices.RadioGroup1, state_.stimulusBackground);
    const DirectionGroups groups = directionGroups(profile_.switches, choices);
    applyDirection(choices.item(groups.left), state_.left, state_.leftDotPicture,
                   state_.stimulusBackground);
    applyDirection(choices.item(groups.right), state_.right, state_.rightDotPicture,
                   state_.stimulusBackground);
}

PanelChange StimulusEngine::ToggleRun(const OperatorChoices& choices,
                                      const std::function<void()>& beep) {
    readOptions(choices);
    // Every click of the Start button beeps, the one that stops too; HaltRun does not.
    beep();
    state_.speed = choices.trackBarPosition;

    if (choices.startButtonCaption != kStartCaption) {
        return stopRun();
    }
    if (profile_.switches.hasColourDialogs) {
        // Each surface gets the colour converted for its own format. Nothing is presented:
        // the first frame shows the fill together with what it draws over it.
        FillSurface(fields_.DXDraw1, ToDeviceColor(fields_.DXDraw1, choices.backgroundColour));
        FillSurface(fields_.DXDraw2, ToDeviceColor(fields_.DXDraw2, choices.backgroundColour));
    }
    state_.right.x = profile_.motion.rightStart.x;
    state_.right.y = profile_.motion.rightStart.y;
    state_.left.x = profile_.motion.leftStart.x;
    state_.left.y = profile_.motion.leftStart.y;
    return {
        .wechselButtonEnabled = false, .startButtonCaption = kStopCaption, .timerEnabled = true};
}

PanelChange StimulusEngine::ToggleRun(const OperatorChoices& choices) {
    return ToggleRun(choices, [] {});
}

std::optional<PanelChange> StimulusEngine::HaltRun(const OperatorChoices& choices) {
    if (choices.startButtonCaption != kStopCaption) {
        return std::nullopt;
    }
    return stopRun();
}

PanelChange StimulusEngine::stopRun() {
    FillSurface(fields_.DXDraw1, rawDeviceColour(fields_.DXDraw1, kBlack));
    FillSurface(fields_.DXDraw2, rawDeviceColour(fields_.DXDraw2, kBlack));
    PresentSurface(fields_.DXDraw1);
    PresentSurface(fields_.DXDraw2);
    return {
        .wechselButtonEnabled = true, .startButtonCaption = kStartCaption, .timerEnabled = false};
}

void StimulusEngine::DXTimer1Timer(int /*lagCount*/) {
    if (!IsDrawable(fields_.DXDraw1) || !IsDrawable(fields_.DXDraw2)) {
        return;
    }
    moveDots(state_);
    // Both sides are measured against the left control: the right one's size is not asked.
    turnAtEdges(state_, profile_.motion.bounceLower, profile_.motion.bounceMargin,
                fields_.DXDraw1.width(), fields_.DXDraw1.height());

    const SideState& left = state_.left;
    const SideState& right = state_.right;
    DrawPicture(fields_.DXImageList1, left.backgroundPicture, fields_.DXDraw1, 0, 0, kPatternIndex);
    DrawPicture(fields_.DXImageList1, left.objectPicture, fields_.DXDraw1, left.x, left.y,
                kPatternIndex);
    DrawPicture(fields_.DXImageList2, right.backgroundPicture, fields_.DXDraw2, 0, 0,
                kPatternIndex);
    DrawPicture(fields_.DXImageList2, right.objectPicture, fields_.DXDraw2, right.x, right.y,
                kPatternIndex);

    // The right field first: the pacing rule of PresentTimeline::nextTarget
    // (display/present_timeline.h) turns this order into the frame step's two blanks.
    PresentSurface(fields_.DXDraw2);
    PresentSurface(fields_.DXDraw1);
}

}  // namespace bounce
