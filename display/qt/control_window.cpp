#include "display/qt/control_window.h"

#include <utility>

namespace bounce {

ControlWindow::ControlWindow() {
    // Raster, with no backing store of Qt's: nothing of Qt ever draws into the window.
    setSurfaceType(QSurface::RasterSurface);
}

void ControlWindow::setExposeHandler(std::function<void()> handler) {
    onExpose_ = std::move(handler);
}

void ControlWindow::exposeEvent(QExposeEvent*) {
    // An expose that hides the window needs no drawing; one that shows it does.
    if (isExposed() && onExpose_) {
        onExpose_();
    }
}

}  // namespace bounce
