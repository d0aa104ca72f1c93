#pragma once

class QScreen;

namespace bounce {

// The operator's monitor, on which the panel and the dialogs stand at their layouts' places,
// counted from its top-left corner: the primary monitor, or where the projection window has
// the primary one (`--monitor` naming it), the first other monitor there is. Null leaves it
// to Qt's primary screen, as does the chosen monitor while it is switched off. Set once at
// start-up, before any form is made.
void setOperatorScreen(QScreen* screen);
QScreen* operatorScreen();

// The operator's monitor for a projection window on `projectionScreen` (null: the desktop's
// choice, which is the primary monitor's): the primary monitor where the projection window is
// elsewhere, the first other monitor otherwise, the primary one where there is no other.
QScreen* operatorScreenBeside(const QScreen* projectionScreen);

}  // namespace bounce
