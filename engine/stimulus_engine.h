#pragma once

#include <string_view>

#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "display/picture_list.h"
#include "engine/operator_controls.h"
#include "engine/stimulus_state.h"
#include "profiles/build_profile.h"

namespace bounce {

inline constexpr std::string_view kStartCaption = "&Start";
inline constexpr std::string_view kStopCaption = "&Stopp";

// The two stimulus fields as the engine draws on them.
struct StimulusFields {
    DrawingControl& DXDraw1;
    DrawingControl& DXDraw2;
    PictureList& DXImageList1;
    PictureList& DXImageList2;
};

// The stimulus engine: turns the operator's choices into the stimulus state at each click of
// the Start button, switches the frame timer, and on every tick moves, turns, draws and
// presents both dots. The run state is the Start button's caption and nothing else.
class StimulusEngine {
public:
    StimulusEngine(const BuildProfile& profile, StimulusFields fields, OperatorControls& controls,
                   FrameTimer& timer);

    // The click of the Start button: starts a run when the caption is exactly "&Start",
    // stops it otherwise.
    void ToggleRun();

    // Stops a run, if the caption is exactly "&Stopp", before the properties dialog opens.
    void HaltRun();

    // One frame step; the lag the timer reports is not used: one tick is one step.
    void DXTimer1Timer(int lagCount);

    const StimulusState& state() const { return state_; }

private:
    void readOptions();
    void stopRun();

    const BuildProfile& profile_;
    StimulusFields fields_;
    OperatorControls& controls_;
    FrameTimer& timer_;
    StimulusState state_;
};

}  // namespace bounce
