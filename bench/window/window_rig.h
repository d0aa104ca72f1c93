// The projection window with an engine on it, ticked by the frame timer, as the window
// benchmarks share it: the operator has picked moving dots, and `onStep` runs after each
// frame step.
#pragma once

#include <QApplication>
#include <functional>

#include "display/frame_timer.h"
#include "display/steady_clock.h"
#include "display/window/projection_window.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "profiles/build_profile.h"

namespace bounce {

struct WindowRig {
    explicit WindowRig(const BuildProfile& profile, const PresentOptions& options = {})
        : window(profile, options),
          controls(profile.switches.directionSet),
          timer(clock,
                [this](int lagCount) {
                    engine.DXTimer1Timer(lagCount);
                    if (onStep) {
                        onStep();
                    }
                }),
          engine(profile,
                 {window.DXDraw1(), window.DXDraw2(), window.DXImageList1(), window.DXImageList2()},
                 controls, timer) {
        window.showMaximisedAndSetUp();
        QApplication::processEvents();
    }

    bool isSetUp() { return window.DXDraw1().isSetUp() && window.DXDraw2().isSetUp(); }

    // The clicks of Start and Stopp as the panel makes them, with the run's timing counted.
    void start() {
        engine.ToggleRun();
        window.startTimedRun();
    }
    void stop() {
        engine.ToggleRun();
        window.endTimedRun();
    }

    TProjektionsfenster window;
    testing::MovingDots controls;
    SteadyMillisecondClock clock;
    FrameTimer timer;
    StimulusEngine engine;
    std::function<void()> onStep;
};

}  // namespace bounce
