#pragma once

#include "display/picture_list.h"
#include "profiles/build_profile.h"

namespace bounce {

// A picture list holding the deliverable's picture set, decoded from the built-in bitmaps.
// Both lists of a deliverable are made by this, so they hold the same pixels and settings.
PictureList makePictureList(const FieldsProfile& fields);

}  // namespace bounce
