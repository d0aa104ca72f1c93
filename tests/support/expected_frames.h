#pragma once

#include "display/drawing_control.h"
#include "engine/operator_choices.h"
#include "engine/stimulus_engine.h"
#include "expected_deliverables.h"
#include "null_output.h"
#include "profiles/picture_lists.h"

namespace bounce::testing {

// The frames a deliverable's program draws for the operator's choices, made headless by the
// engine with the deliverable's own pictures, on fields of the sizes written for it, in
// `format`: each DXTimer1Timer(1) of `engine` makes the next frame in the fields' surfaces.
struct ExpectedFrames {
    ExpectedFrames(const ExpectedDeliverable& deliverable, PixelFormat format,
                   const OperatorChoices& choices)
        : screen1(format),
          screen2(format),
          list1(makePictureList(deliverable.profile->fields)),
          list2(makePictureList(deliverable.profile->fields)),
          DXDraw1(screen1, list1, deliverable.DXDraw1),
          DXDraw2(screen2, list2, deliverable.DXDraw2),
          engine(*deliverable.profile, {DXDraw1, DXDraw2, list1, list2}) {
        DXDraw1.setUp();
        DXDraw2.setUp();
        engine.ToggleRun(choices);
    }

    NullOutput screen1;
    NullOutput screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    StimulusEngine engine;
};

}  // namespace bounce::testing
