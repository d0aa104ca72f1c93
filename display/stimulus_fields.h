#pragma once

#include "display/drawing_control.h"
#include "display/picture_list.h"

namespace bounce {

// The two stimulus fields as they live in the projection window: DXDraw1 on the left, DXDraw2
// on the right, each with the picture list bound to it. The engine draws on them and the
// calibration moves them; both get them this way.
struct StimulusFields {
    DrawingControl& DXDraw1;
    DrawingControl& DXDraw2;
    PictureList& DXImageList1;
    PictureList& DXImageList2;
};

}  // namespace bounce
