// The projection window with an engine on it, ticked by the frame timer, as the window
// benchmarks share it: the operator has picked moving dots, and `onStep` runs after each
// frame step.
#pragma once

#include <QApplication>
#include <functional>

#include "display/frame_timer.h"
#include "display/qt/projection_window.h"
#include "display/steady_clock.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "profiles/build_profile.h"
#include "profiles/profile_fields.h"

namespace bounce {

struct WindowRig {
    explicit WindowRig(const BuildProfile& profile, const PresentOptions& options = {})
        : window(projectionFields(profile.fields), options),
          choices(testing::movingDots(profile.switches.directionSet)),
          engine(profile, window.fields()),
          timer(clock, [this](int lagCount) {
              engine.DXTimer1Timer(lagCount);
              if (onStep) {
                  onStep();
              }
          }) {
        timer.setOnResume([this] { window.resumeTimedRun(); });
        window.showMaximisedAndSetUp();
        QApplication::processEvents();
    }

    bool isSetUp() { return window.DXDraw1().isSetUp() && window.DXDraw2().isSetUp(); }

    // A click of Start or Stopp, its answer shown as the panel shows it.
    void toggleRun() {
        const PanelChange change = engine.ToggleRun(choices);
        choices.startButtonCaption = change.startButtonCaption;
        timer.setEnabled(change.timerEnabled);
    }

    // The same with the run's timing counted, as the program counts it.
    void start() {
        toggleRun();
        window.startTimedRun();
    }
    void stop() {
        toggleRun();
        window.endTimedRun();
    }

    TProjektionsfenster window;
    OperatorChoices choices;
    StimulusEngine engine;
    SteadyMillisecondClock clock;
    FrameTimer timer;
    std::function<void()> onStep;
};

}  // namespace bounce
