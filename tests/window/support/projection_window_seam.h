#pragma once

#include <QWidget>
#include <cstdint>

#include "display/present_options.h"

namespace bounce {

class DrawingControl;
class TProjektionsfenster;

// What the window tests read inside the projection window, which the program itself never
// asks: the area in which the controls' places count ((0, 0) its top-left corner), and of its
// fields on X how the current run presents and the server's names of their pixmaps, which the
// tests take away. The tests run on X alone.
class ProjectionWindowSeam {
  public:
    static const QWidget& clientArea(const TProjektionsfenster& window);
    static PresentMethod presentMethod(const TProjektionsfenster& window);
    static std::uint32_t pixmapOf(const TProjektionsfenster& window, const DrawingControl& control);
};

}  // namespace bounce
