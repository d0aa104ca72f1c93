#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

namespace bounce::testing {

// The title the X server holds for a top-level window, as window manager and task bar show it.
QString xWindowTitle(WId window);

// Frees a pixmap from a connection of the test's own, as a misbehaving client could, so that
// its owner finds it gone.
void freePixmap(std::uint32_t pixmap);

// Asks a top-level window to close the way the close box of the window manager's frame does.
void closeThroughFrame(WId window);

}  // namespace bounce::testing
