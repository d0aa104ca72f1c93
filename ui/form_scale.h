#pragma once

#include <QRect>

namespace bounce {

// How many device pixels the forms take for one pixel of their layouts, which count 96 pixels
// to the inch: the desktop's scale on the operator's monitor (desktopScale), 1 where it has
// none. The projection window and its fields never scale: a field is always its size in device
// pixels. Set once at start-up, before any form is made.
void setFormScale(double scale);
double formScale();

// A length, a place or a rectangle of a layout in device pixels, to the nearest one.
int scaled(int layoutPixels);
QRect scaled(const QRect& layout);

}  // namespace bounce
