#pragma once

#include <string_view>

#include "display/display_server.h"

namespace bounce {

// What every program that shows the fields does before it makes its QApplication, once it
// knows where the fields are shown (`fields`, chooseDisplayServer): Qt is to draw in physical
// pixels (usePhysicalPixels) and to open the X display for the forms (chooseX11Platform),
// which is checked (displayProblem), a problem said in one line "<program>: <problem>" on
// standard error. Where the fields are on a Wayland compositor, the forms open on XWayland
// where it is there and usable, and on the compositor itself otherwise. Should Qt lose its
// display after all, the program ends with `exitCodeWithoutDisplay` (endWithoutDisplay).
// Answers whether the QApplication may be made; where it answers no, the caller ends with
// `exitCodeWithoutDisplay`. Once the QApplication has been made, the caller calls
// watchDisplayConnection.
[[nodiscard]] bool prepareForQt(std::string_view programName, int exitCodeWithoutDisplay,
                                DisplayServer fields);

}  // namespace bounce
