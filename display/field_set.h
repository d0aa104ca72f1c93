#pragma once

#include "display/geometry.h"
#include "display/picture_list.h"

namespace bounce {

// The two stimulus fields as a deliverable has them at start-up: each drawing control's place
// in the projection window's client area and its size, and the picture list bound to it.
struct FieldSet {
    ControlGeometry DXDraw1;
    ControlGeometry DXDraw2;
    PictureList DXImageList1;
    PictureList DXImageList2;
};

}  // namespace bounce
