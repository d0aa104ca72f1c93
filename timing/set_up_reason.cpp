/*
 * Puts a field's set-up failure into words by one switch over the error's reason. Each phrase is a
 * bare clause without capital, full stop or line break, so that it can follow a prefix on one
 * line. Most are fixed.
 */
#include "timing/set_up_reason.h"

#include <string>

namespace bounce {

std::string setUpReason(const SetUpError& error) {
    const SetUpFigures& figures = error.figures();
    switch (error.reason()) {
        case SetUpFailure::NoConnection:
            return "no connection to the X server could be made for the fields";
        case SetUpFailure::ConnectionLost:
            return "the connection to the X server broke";
        case SetUpFailure::TooLarge:
            // Width and height come from the error itself: 40000 and 30000 read "an image of 40000
            // x 30000 pixels".
            return "the X server cannot make an image of " + std::to_string(figures.width) + " x " +
                   std::to_string(figures.height) + " pixels for a field";
        case SetUpFailure::WindowMissing:
            return "a field's window is not on the X server";
        case SetUpFailure::UnsupportedDepth:
            return "a window of " + std::to_string(figures.depth) +
                   " bits cannot show the fields pixel for pixel";
        case SetUpFailure::NoBlankEvents:
            return "the X server does not tell the fields when their presents reach the screen";
        case SetUpFailure::NotShown:
            return "the Wayland compositor shows the fields nowhere";
        case SetUpFailure::CompositorLost:
            return "the connection to the Wayland compositor broke";
    }
    // Reached only by a reason without a case above, which gives an empty text: a new SetUpFailure
    // needs its own case.
    return {};
}

}  // namespace bounce
