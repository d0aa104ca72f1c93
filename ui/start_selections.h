#pragma once

#include "display/colour.h"

// What the operator's forms show when the program starts, and the speed track bar's range.
// Plain values, so that tools which run the engine without the forms start from the same
// choices.
namespace bounce::start_selections {

// Every direction group and the stimulus kind start at their first item.
inline constexpr int kDirection = 0;
inline constexpr int kStimulusKind = 0;
// Both dot-size groups start at "am größten".
inline constexpr int kDotSize = 3;

inline constexpr int kSpeedMinimum = 0;
inline constexpr int kSpeedMaximum = 10;
inline constexpr int kSpeed = 5;

inline constexpr bool kTransferTest = false;
inline constexpr Colour kBackgroundColour = clWhite;

}  // namespace bounce::start_selections
