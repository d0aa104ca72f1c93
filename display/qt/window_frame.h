#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

namespace bounce {

// Where a top-level window's frame lies on the screen as the display server has it now: the
// window's place widened by the frame the window manager announces for it. Nothing where the
// window manager has announced no frame (yet), the window is not shown, or the display server
// announces no frames.
//
// Qt learns of a frame only from the next configure notification after it has looked, and a
// window manager that frames a window in place may send none; the X server's answer is current.
std::optional<QRect> announcedFrame(const QWidget& window);

}  // namespace bounce
