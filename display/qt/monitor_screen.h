#pragma once

#include <string>
#include <string_view>

class QRect;
class QScreen;
class QWidget;

namespace bounce {

// The screen on which Qt shows the monitor `name`, as `xrandr --listmonitors` names it (on X,
// Qt names each screen after its RandR monitor or output); nullptr where there is none. Under
// XWayland, whose monitors have names of their own (XWAYLAND0, ...), `name` may also be the
// Wayland compositor's name of an output: the screen is then the one at its place and size, so
// that an operator names the monitor as the desktop's settings do.
QScreen* screenNamed(std::string_view name);

// The names of every monitor Qt knows, in its order, joined by ", ", followed under XWayland
// by the compositor's names of its outputs: what a caller lists when asked for a monitor there
// is not.
std::string monitorNames();

// Where `monitor` lies on the desktop now, as the X server that shows `window` has it: Qt's own
// picture may keep a monitor's old place after another one was switched off. Qt's place on
// any other platform, and where the server does not say.
QRect monitorPlaceNow(const QScreen& monitor, const QWidget& window);

}  // namespace bounce
