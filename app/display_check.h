#pragma once

#include <optional>
#include <string>

namespace bounce {

// Has Qt open the X display whatever the session would suggest. The drawing controls are X
// windows; on a Wayland session they run through XWayland. Call before the QApplication is
// made.
void chooseX11Platform();

// Why the program cannot show itself on the X display named by DISPLAY, in words for the
// operator, or nothing when it can: the display must be reachable and its default screen's
// visual one that the fields draw pixel for pixel (pixelFormatFor). Called before the
// QApplication is made, because Qt ends the process with an abort when it finds no display,
// paints its forms blank on a screen of a depth it cannot draw, and a program whose fields
// can't be set up would look alive and show nothing.
std::optional<std::string> displayProblem();

}  // namespace bounce
