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

// A fixed-size top-level window at its layout's screen place (frame's top-left corner), counted
// from the operator's monitor's top-left corner (operatorScreen), with its layout's client
// size. On a screen too small for that place, the window is moved just enough to lie on the
// screen, and where it is larger than the screen its top-left corner stays on it, with the
// caption and close box.
void placeFixedWindow(QWidget& window, const FormLayout& layout);

// Where a window's frame `frame` lies on the screen's free area `area`: where it is, or moved
// just enough to lie inside; a frame larger than the area keeps its top-left corner inside.
QPoint placeOnScreen(const QRect& frame, const QRect& area);

}  // namespace bounce
