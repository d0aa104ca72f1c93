#pragma once

namespace bounce {

class TProjektionsfenster;

// Brings the projection window on the screen as start-up does: in the forms' font, maximised,
// with both drawing controls set up. A control that cannot be set up is reported in an error
// box over the window at once, and the program goes on with the other one.
void showProjectionWindow(TProjektionsfenster& projektionsfenster);

}  // namespace bounce
