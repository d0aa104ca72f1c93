#pragma once

#include <string_view>

namespace bounce {

// What every program that shows the fields does before it makes its QApplication: Qt is to
// open the X display (chooseX11Platform) and draw in physical pixels (usePhysicalPixels); the
// display is checked (displayProblem), a problem said in one line "<program>: <problem>" on
// standard error; and should Qt lose the display after all, the program ends with
// `exitCodeWithoutDisplay` (endWithoutDisplay). Answers whether the QApplication may be made;
// where it answers no, the caller ends with `exitCodeWithoutDisplay`. Once the QApplication
// has been made, the caller calls watchDisplayConnection.
[[nodiscard]] bool prepareForQt(std::string_view programName, int exitCodeWithoutDisplay);

}  // namespace bounce
