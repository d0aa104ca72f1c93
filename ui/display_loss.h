#pragma once

#include <string_view>

namespace bounce {

// Ends the program at once, with one line "<program>: <reason>" on standard error and the exit
// code 1, when it loses its X display: when Qt cannot open it after all (the X server ended
// between the program's own check and Qt's start), or when the connection breaks later (the
// X server ended, or the session was logged out).
//
// Qt reports either with a message: at start it then aborts, and on a broken connection it
// calls exit(1) from its event loop, which destroys the program's statics under forms that are
// still alive. Nothing can be shown or asked without a display, so the program ends right
// away instead, without static destructors and without a core dump.
//
// Call endWithoutDisplay before the QApplication is made, and watchDisplayConnection once it
// has been made.
void endWithoutDisplay(std::string_view programName);
void watchDisplayConnection();

}  // namespace bounce
