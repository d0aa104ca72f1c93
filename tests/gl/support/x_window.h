#pragma once

#include <QString>
#include <QWidget>

namespace bounce::testing {

// The title the X server holds for a top-level window, as window manager and task bar show it.
QString xWindowTitle(WId window);

// Asks a top-level window to close the way the close box of the window manager's frame does.
void closeThroughFrame(WId window);

}  // namespace bounce::testing
