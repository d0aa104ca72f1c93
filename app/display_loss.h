#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bounce {

// Ends the program at once, with one line "<program>: <reason>" on standard error and
// `exitCode`, when it loses its X display: when Qt cannot open it after all (the X server ended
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
void endWithoutDisplay(std::string_view programName, int exitCode);
void watchDisplayConnection();

// The fields' own connection to a Wayland compositor, where they have one (-1 where they have
// none, or no more): a message of Qt's while the compositor has hung up on it is taken as Qt's
// report of the lost compositor.
void watchFieldsConnection(int descriptor);

// Ends the program as for a lost display, with `reason` (UTF-8): the fields' own connection to
// the compositor broke.
[[noreturn]] void endForLostDisplay(const std::string& reason);

// What the program still says when it ends for a lost display, before its reason: the summary
// of a run that the loss ends, say. It runs on the thread on which Qt reported the loss, and
// must need nothing of the display. Null says nothing more.
void setLastWordsWithoutDisplay(std::function<void()> lastWords);

}  // namespace bounce
