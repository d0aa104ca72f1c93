#include "engine/frame_step.h"

#include <cstdint>

namespace bounce {

namespace {

// Wrapping 32-bit arithmetic, done unsigned so that it is defined behaviour.
void advance(std::int32_t& position, std::int32_t step, std::int32_t speed) {
    position = static_cast<std::int32_t>(static_cast<std::uint32_t>(position) +
                                         static_cast<std::uint32_t>(step) *
                                             static_cast<std::uint32_t>(speed));
}

// A 0 step stays 0; both tests of one axis holding in one event leave the sign as it was.
void turnIf(bool holds, std::int32_t& step) {
    if (holds) {
        step = -step;
    }
}

}  // namespace

void moveDots(StimulusState& state) {
    advance(state.right.x, state.right.stepX, state.speed);
    advance(state.right.y, state.right.stepY, state.speed);
    advance(state.left.x, state.left.stepX, state.speed);
    advance(state.left.y, state.left.stepY, state.speed);
}

void turnAtEdges(StimulusState& state, const EdgeConstants& lower, const EdgeConstants& margin,
                 int width, int height) {
    SideState& left = state.left;
    SideState& right = state.right;
    turnIf(right.x <= lower.rightX, right.stepX);
    turnIf(right.x > width - margin.rightX, right.stepX);
    turnIf(right.y <= lower.rightY, right.stepY);
    turnIf(right.y >= height - margin.rightY, right.stepY);
    turnIf(left.x <= lower.leftX, left.stepX);
    turnIf(left.x > width - margin.leftX, left.stepX);
    turnIf(left.y <= lower.leftY, left.stepY);
    turnIf(left.y >= height - margin.leftY, left.stepY);
}

}  // namespace bounce
