#pragma once

#include "display/stimulus_fields.h"

namespace bounce {

// What the calibration dialog does to the two stimulus fields. Both fields always move
// together, so their distance never changes.

enum class CalibrationStep { Left, Right, Up, Down };

// Lights both fields white with the raw value 0x00FFFFFF, white in every pixel format once
// read as rawFillValue reads it.
void lightFields(StimulusFields fields);

// Moves both fields by one pixel, in the order that keeps the pair together.
void moveFields(StimulusFields fields, CalibrationStep step);

// Blanks both fields to black.
void blankFields(StimulusFields fields);

}  // namespace bounce
