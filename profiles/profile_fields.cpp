/*
 * Joins both drawing controls' geometry with a picture list decoded anew on each call.
 */
#include "profiles/profile_fields.h"

#include "profiles/picture_lists.h"

namespace bounce {

ProjectionFields projectionFields(const FieldsProfile& fields) {
    return {.draw1 = fields.draw1, .draw2 = fields.draw2, .pictures = makePictureList(fields)};
}

}  // namespace bounce
