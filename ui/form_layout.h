#pragma once

#include <QWidget>
#include <vector>

#include "profiles/build_profile.h"

namespace bounce {

// Puts a control at the place and size its layout gives and names it as the layout does.
void placeControl(QWidget& control, const ControlLayout& layout);

// Chains the focus order of the controls by the tab order their layouts give.
void applyTabOrder(const std::vector<std::pair<QWidget*, int>>& controls);

// Sets a top-level window's width with its frame included, as the forms do. Before the window
// manager has framed it, the frame is taken as the classic dialog frame of 3 pixels a side.
void setFrameWidth(QWidget& window, int width);

// Shows a window in front of the others and gives it the focus, as a form's Show does.
void bringToFront(QWidget& window);

// A fixed-size top-level window at its layout's screen place (frame's top-left corner) with
// its layout's client size.
void placeFixedWindow(QWidget& window, const FormLayout& layout);

}  // namespace bounce
