#pragma once

namespace bounce {

// Has Qt draw in physical pixels, one to one, whatever scaling the desktop or the user's
// environment asks for (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, the X resource Xft.dpi):
// a stimulus field is exactly its size in screen pixels, at its place. The forms take the
// desktop's scale themselves (desktop_scale.h, form_scale.h), from the settings read before
// this takes them away. Call before the QApplication is made.
void usePhysicalPixels();

}  // namespace bounce
