#pragma once

#include <QFont>

namespace bounce {

// The forms' font: 8-point "MS Sans Serif", whose characters are 11 pixels high at 96 pixels
// per inch. Asked for by pixel height, so that where the face is missing the one put in its
// place keeps the height the forms were laid out for.
QFont formFont();

}  // namespace bounce
