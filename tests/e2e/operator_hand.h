#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "x_session.h"

namespace bounce::e2e {

// Types into the window as a person does: it is made the active window first, and the keys go
// through the X server's input, not as events sent to the window.
void typeInto(Window window, const std::vector<std::string>& keys);

enum class Build { Full, Reduced };

// The keys that pick moving dots in the properties dialog, from "ok" on, as
// scripts/moving-dots.keys writes them for the build; the scripts read the same file.
std::vector<std::string> movingDotsKeys(Build build);

// Opens the properties dialog from the panel with "&Eigenschaften" and picks dots that move on
// both sides in every frame step, then leaves with "ok" and waits for the panel to come back.
// The full builds take "einzelner Punkt mit Hintergrundpunkten", on the left "diagonal (links
// oben nach rechts unten)" and on the right "diagonal (links unten nach rechts oben)"; the
// reduced build "horizontal" on the left and "vertikal" on the right. Answers whether the
// dialog came and the panel came back.
bool chooseMovingDots(XSession& x, Window panel, Build build);

}  // namespace bounce::e2e
