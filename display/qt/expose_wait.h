#pragma once

#include <chrono>

class QWindow;

namespace bounce {

// Handles the window system's events, leaving out the operator's input, until `window` is on
// the screen or `timeout` has passed; answers whether it is on the screen. Used while the
// program starts, before the operator can do anything.
bool waitUntilExposed(const QWindow& window, std::chrono::milliseconds timeout);

}  // namespace bounce
