#include "display/window/control_window.h"

#include <utility>

namespace bounce {

ControlWindow::ControlWindow(const QSurfaceFormat& format) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(format);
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
