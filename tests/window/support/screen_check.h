#pragma once

#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "display/surface.h"
#include "root_image.h"

class QWidget;

namespace bounce {
class TProjektionsfenster;
}

namespace bounce::testing {

// What one drawing control should show: its place in the client area and the image last
// presented on it.
struct ShownField {
    QRect place;
    const Surface* image;
};

// Where the projection window's client area lies on the screen, in device pixels: the screen
// position of its point (0, 0), and the part of it that is visible (not under scroll bars).
struct ClientOnScreen {
    QPoint origin;
    QRect visible;
};

ClientOnScreen clientAreaOnScreen(const TProjektionsfenster& window);

// Compares every visible pixel of the client area on the screen with what it must show: the
// fields in the order given, each later one above the earlier ones, and black everywhere else.
// Pixels under `covered` (screen rectangles of other windows in front) are left out. Answers
// the first difference in words, or nothing when the screen is exactly as expected.
std::optional<std::string> differenceFrom(const RootImage& screen, ClientOnScreen client,
                                          const std::vector<ShownField>& fields,
                                          const std::vector<QRect>& covered = {});

// The same for the screen as it is now.
std::optional<std::string> screenDiffers(const TProjektionsfenster& window,
                                         const std::vector<ShownField>& fields,
                                         const std::vector<QRect>& covered = {});

// Lets the program handle what the window system has sent it (exposures, moves) for a short
// while, so that a check of an unchanged screen does not pass merely because nothing had
// happened yet.
void settle();

}  // namespace bounce::testing
