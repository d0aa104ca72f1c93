#pragma once

#include <QFont>

namespace bounce {

// Character heights of "MS Sans Serif" at 96 pixels per inch, for which the forms are laid out.
inline constexpr int kFormFontPixels = 11;      // 8 points
inline constexpr int kCheckBoxFontPixels = 16;  // 12 points
inline constexpr int kHeadingFontPixels = 32;   // 24 points

// The forms' font, "MS Sans Serif", asked for by pixel height, so that where the face is
// missing the one put in its place keeps the height the forms were laid out for; at the
// forms' scale (formScale), as the forms are.
QFont formFont(int pixelHeight = kFormFontPixels);

}  // namespace bounce
