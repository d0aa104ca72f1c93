/*
 * Builds the panel, its dialogs and the engine around a fake clock, so that a test can work them
 * by clicks and hand-fed time. A tick of the panel's timer goes to the engine, and what the two
 * drawing controls show lands in the recording outputs, where a test reads it back.
 */
#pragma once

#include "display/drawing_control.h"
#include "engine/stimulus_engine.h"
#include "fake_clock.h"
#include "marker_pictures.h"
#include "recording_alert_sound.h"
#include "recording_output.h"
#include "ui/calibration_dialog.h"
#include "ui/hauptformular.h"
#include "ui/ok_bottom_dlg.h"

namespace bounce::testing {

// The forms of one deliverable, made in their order and wired as at start-up, over two
// drawing controls on recording outputs instead of the projection window.
struct PanelRig {
    explicit PanelRig(const BuildProfile& buildProfile)
        : profile(buildProfile),
          list1(markerPictures(buildProfile)),
          list2(markerPictures(buildProfile)),
          DXDraw1(screen1, list1, buildProfile.fields.draw1),
          DXDraw2(screen2, list2, buildProfile.fields.draw2),
          panel(buildProfile, clock, alertSound),
          engine(buildProfile, {DXDraw1, DXDraw2, list1, list2}),
          dialog(buildProfile, panel),
          calibration({DXDraw1, DXDraw2, list1, list2}) {
        DXDraw1.setUp();
        DXDraw2.setUp();
        panel.DXTimer1.setOnTimer([this](int lagCount) { engine.DXTimer1Timer(lagCount); });
        panel.attach(dialog, calibration, engine);
    }

    // Members are built in the order declared here: outputs and lists before the controls that
    // take them, clock and alertSound before panel. The profile is held by reference and must
    // outlive the rig.
    const BuildProfile& profile;
    FakeClock clock;
    RecordingOutput screen1;
    RecordingOutput screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    RecordingAlertSound alertSound;
    THauptformular panel;
    StimulusEngine engine;
    TOKBottomDlg dialog;
    TMonitoreichen calibration;
};

}  // namespace bounce::testing
