#pragma once

#include "engine/stimulus_state.h"
#include "profiles/build_profile.h"

namespace bounce {

// Moves both dots by step × speed: right x, right y, left x, left y.
void moveDots(StimulusState& state);

// The eight edge tests, in their order, on the positions just moved to. Each test that holds
// negates one step component; positions are never corrected. `width` and `height` are those
// of the left control and serve both sides.
void turnAtEdges(StimulusState& state, const EdgeConstants& lower, const EdgeConstants& margin,
                 int width, int height);

}  // namespace bounce
