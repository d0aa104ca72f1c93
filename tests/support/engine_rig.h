#pragma once

#include <string>
#include <vector>

#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "engine/stimulus_engine.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "marker_pictures.h"
#include "recording_screen.h"

namespace bounce::testing {

// The engine of one deliverable with everything around it: two drawing controls on recording
// screens with marker pictures, a frame timer on a fake clock and the forms as a plain record.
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
          engine(buildProfile, {DXDraw1, DXDraw2, list1, list2}, controls, timer) {
        screen1.name = "DXDraw1";
        screen2.name = "DXDraw2";
        screen1.journal = &journal;
        screen2.journal = &journal;
    }

    void setUp() {
        DXDraw1.setUp();
        DXDraw2.setUp();
    }

    void tick() { engine.DXTimer1Timer(1); }

    const BuildProfile& profile;
    std::vector<std::string> journal;
    RecordingScreen screen1;
    RecordingScreen screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    FakeClock clock;
    FrameTimer timer;
    FakeControls controls;
    StimulusEngine engine;
};

}  // namespace bounce::testing
