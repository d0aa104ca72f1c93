#pragma once

#include <QFont>

namespace bounce {

// The forms are designed for "MS Sans Serif" at 96 pixels per inch. The font is asked for by
// name; where it is missing, Qt's substitute keeps the same pixel height, so the designed
// control sizes still fit their captions.
inline constexpr int kDesignFontPixels = 11;     // 8 points
inline constexpr int kCheckBoxFontPixels = 16;   // 12 points
inline constexpr int kHeadingFontPixels = 32;    // 24 points

QFont designFont(int pixelHeight = kDesignFontPixels);

}  // namespace bounce
