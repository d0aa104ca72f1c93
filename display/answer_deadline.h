#pragma once

#include <chrono>

namespace bounce {

// How long a present waits for the display server's word that it reached the screen. An X
// server or a compositor answers within a few refreshes; one that has not answered within a
// second shows the field nowhere (a window it does not map, or hides, a pixmap it lost), and
// waiting on would stop the program with it.
inline constexpr std::chrono::milliseconds kAnswerDeadline{1000};

}  // namespace bounce
