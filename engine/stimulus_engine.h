#pragma once

#include <functional>
#include <optional>

#include "display/stimulus_fields.h"
#include "engine/operator_choices.h"
#include "engine/panel_change.h"
#include "engine/stimulus_state.h"
#include "profiles/build_profile.h"

namespace bounce {

// The stimulus engine: turns the operator's choices into the stimulus state at each click of
// the Start button, and on every tick of the frame timer moves, turns, draws and presents both
// dots. It never sees a form: the forms hand it their choices as a value, and it answers what
// the panel is to show, the frame timer's switch included. The run state is the Start button's
// caption and nothing else.
class StimulusEngine {
  public:
    StimulusEngine(const BuildProfile& profile, StimulusFields fields);

    // The click of the Start button: starts a run when the caption is exactly "&Start",
    // stops it otherwise. Every click sounds `beep` once, when the choices have been read and
    // before anything is filled or presented, so that a click that stops a run is heard before
    // the fields go black. Asking for the sound must return at once.
    PanelChange ToggleRun(const OperatorChoices& choices, const std::function<void()>& beep);

    // The same click where nobody would hear it: the tools that run the engine without the
    // panel.
    PanelChange ToggleRun(const OperatorChoices& choices);

    // Stops a run, if the caption is exactly "&Stopp", before the properties dialog opens;
    // otherwise it does nothing and the panel stays as it is.
    std::optional<PanelChange> HaltRun(const OperatorChoices& choices);

    // One frame step. The timer hands every handler the number of intervals that passed; one
    // tick is one step however late it comes, so the lag is not used.
    void DXTimer1Timer(int lagCount);

    const StimulusState& state() const { return state_; }

  private:
    void readOptions(const OperatorChoices& choices);
    PanelChange stopRun();

    const BuildProfile& profile_;
    StimulusFields fields_;
    StimulusState state_;
};

}  // namespace bounce
