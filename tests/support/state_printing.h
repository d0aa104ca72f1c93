#pragma once

#include <ostream>

#include "engine/panel_change.h"
#include "engine/stimulus_state.h"

namespace bounce {

// Test failures show a side's fields by name rather than as bytes.
inline void PrintTo(const SideState& side, std::ostream* out) {
    *out << "{background " << side.backgroundPicture << ", object " << side.objectPicture
         << ", at (" << side.x << ", " << side.y << "), step (" << side.stepX << ", " << side.stepY
         << ")}";
}

inline void PrintTo(const PanelChange& change, std::ostream* out) {
    *out << "{wechseln " << (change.wechselButtonEnabled ? "enabled" : "disabled") << ", caption "
         << change.startButtonCaption << ", timer " << (change.timerEnabled ? "on" : "off") << "}";
}

}  // namespace bounce
