#pragma once

#include <QWidget>

#include "display/drawing_control.h"
#include "engine/stimulus_engine.h"
#include "fake_clock.h"
#include "marker_pictures.h"
#include "recording_alert_sound.h"
#include "recording_screen.h"
#include "ui/forms.h"
#include "ui/hauptformular.h"
#include "ui/ok_bottom_dlg.h"

namespace bounce::testing {

// The control panel and the properties dialog of one deliverable, wired as at start-up, over
// two drawing controls on recording screens instead of the projection window.
struct PanelRig {
    explicit PanelRig(const BuildProfile& buildProfile)
        : profile(buildProfile),
          list1(markerPictures(buildProfile)),
          list2(markerPictures(buildProfile)),
          DXDraw1(screen1, list1, buildProfile.fields.draw1),
          DXDraw2(screen2, list2, buildProfile.fields.draw2),
          panel(buildProfile, forms, clock, alertSound),
          dialog(buildProfile, forms),
          engine(buildProfile, {DXDraw1, DXDraw2, list1, list2}, panel, panel.DXTimer1) {
        forms.Hauptformular = &panel;
        forms.OKBottomDlg = &dialog;
        forms.Monitoreichen = &calibration;
        forms.engine = &engine;
        DXDraw1.setUp();
        DXDraw2.setUp();
    }

    const BuildProfile& profile;
    Forms forms;
    FakeClock clock;
    RecordingScreen screen1;
    RecordingScreen screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    RecordingAlertSound alertSound;
    THauptformular panel;
    TOKBottomDlg dialog;
    QWidget calibration;
    StimulusEngine engine;
};

}  // namespace bounce::testing
