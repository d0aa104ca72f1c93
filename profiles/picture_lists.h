#pragma once

#include "display/field_set.h"
#include "display/picture_list.h"
#include "profiles/build_profile.h"

namespace bounce {

// A picture list holding the deliverable's picture set, decoded from the built-in bitmaps.
// Both lists of a deliverable are made by this, so they hold the same pixels and settings.
PictureList makePictureList(const FieldsProfile& fields);

// The deliverable's two fields at start-up, as the projection window takes them.
FieldSet makeFieldSet(const FieldsProfile& fields);

}  // namespace bounce
