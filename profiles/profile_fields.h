#pragma once

#include "display/projection_fields.h"
#include "profiles/build_profile.h"

namespace bounce {

// The projection window's fields as the deliverable has them at start-up: the drawing
// controls' places and its picture set.
ProjectionFields projectionFields(const FieldsProfile& fields);

}  // namespace bounce
