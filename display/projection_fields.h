#pragma once

#include "display/geometry.h"
#include "display/picture_list.h"

namespace bounce {

// What the projection window's two fields start with: each drawing control's place and size,
// and the picture list both fields' lists begin as.
struct ProjectionFields {
    ControlGeometry draw1;
    ControlGeometry draw2;
    PictureList pictures;
};

}  // namespace bounce
