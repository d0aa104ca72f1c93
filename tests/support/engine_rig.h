#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "engine/stimulus_engine.h"
#include "fake_clock.h"
#include "marker_pictures.h"
#include "recording_output.h"
#include "start_choices.h"

namespace bounce::testing {

// The engine of one deliverable with everything around it: two drawing controls on recording
// outputs with marker pictures, a frame timer on a fake clock bound to the engine, and the
// operator's choices as a plain value, whose caption follows the engine's answers as the
// panel's does.
struct EngineRig {
    explicit EngineRig(const BuildProfile& buildProfile,
                       PixelFormat leftFormat = PixelFormat::Xrgb8888,
                       PixelFormat rightFormat = PixelFormat::Xrgb8888)
        : profile(buildProfile),
          screen1(leftFormat),
          screen2(rightFormat),
          list1(markerPictures(buildProfile)),
          list2(markerPictures(buildProfile)),
          DXDraw1(screen1, list1, buildProfile.fields.draw1),
          DXDraw2(screen2, list2, buildProfile.fields.draw2),
          timer(clock, [this](int lagCount) { engine.DXTimer1Timer(lagCount); }),
          engine(buildProfile, {DXDraw1, DXDraw2, list1, list2}) {
        screen1.name = "DXDraw1";
        screen2.name = "DXDraw2";
        screen1.journal = &journal;
        screen2.journal = &journal;
    }

    void setUp() {
        DXDraw1.setUp();
        DXDraw2.setUp();
    }

    // A click of the Start button with the choices as they stand, its answer shown. Its beep
    // is written to the journal, among the presents.
    PanelChange toggleRun() {
        return show(engine.ToggleRun(choices, [this] { journal.push_back("beep"); }));
    }

    // A click of "&Eigenschaften"; the answer, if any, shown.
    std::optional<PanelChange> haltRun() {
        const std::optional<PanelChange> change = engine.HaltRun(choices);
        if (change) {
            show(*change);
        }
        return change;
    }

    void tick() { engine.DXTimer1Timer(1); }

    const BuildProfile& profile;
    std::vector<std::string> journal;
    RecordingOutput screen1;
    RecordingOutput screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    FakeClock clock;
    FrameTimer timer;
    OperatorChoices choices = startChoices();
    StimulusEngine engine;

  private:
    PanelChange show(const PanelChange& change) {
        choices.startButtonCaption = change.startButtonCaption;
        timer.setEnabled(change.timerEnabled);
        return change;
    }
};

}  // namespace bounce::testing
