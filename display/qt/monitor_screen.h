#pragma once

#include <string>
#include <string_view>

class QScreen;

namespace bounce {

// The screen on which Qt shows the monitor `name`, as `xrandr --listmonitors` names it (on X,
// Qt names each screen after its RandR monitor or output); nullptr where there is none.
QScreen* screenNamed(std::string_view name);

// The names of every monitor Qt knows, in its order, joined by ", ": what a caller lists when
// asked for a monitor there is not.
std::string monitorNames();

}  // namespace bounce
