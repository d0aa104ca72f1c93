#pragma once

#include <cstdint>

namespace bounce {

// Everything one side needs to draw its field.
struct SideState {
    std::int32_t backgroundPicture = 0;
    std::int32_t objectPicture = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Direction per axis: -1, 0 or +1.
    std::int32_t stepX = 0;
    std::int32_t stepY = 0;

    friend bool operator==(const SideState&, const SideState&) = default;
};

// The one record the frame step draws from. It starts all zero and is written only by a
// click of the Start button (options, speed, start positions) and by the frame step
// (positions and steps).
struct StimulusState {
    std::int32_t speed = 0;
    std::int32_t leftDotPicture = 0;
    std::int32_t rightDotPicture = 0;
    std::int32_t stimulusBackground = 0;
    SideState left;
    SideState right;

    friend bool operator==(const StimulusState&, const StimulusState&) = default;
};

}  // namespace bounce
