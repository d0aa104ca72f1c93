#pragma once

#include <memory>

#include "display/field_backend.h"
#include "display/field_window.h"
#include "display/present_options.h"

namespace bounce {

// The fields of the projection window on the X server: presented through Present from
// MIT-SHM pixmaps into `left`'s and `right`'s windows, on one timeline of blanks.
std::unique_ptr<FieldBackend> makeXFieldBackend(const PresentOptions& options, FieldWindow& left,
                                                FieldWindow& right);

}  // namespace bounce
