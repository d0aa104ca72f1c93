#include "root_image.h"

#include <QGuiApplication>
#include <stdexcept>

// After Qt's headers: Xlib defines macros such as Bool and Status that Qt's would trip over.
#include <X11/Xlib.h>

namespace bounce::testing {

namespace {

// Everything the program under test sent goes through its own X connection; only a round
// trip on that very connection guarantees that the server has carried it out.
void syncProgram() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr) {
        XSync(x11->display(), False);
    }
}

}  // namespace

RootImage RootImage::grab() {
    syncProgram();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display to read the screen");
    }
    auto pixels = std::make_shared<const ScreenPixels>(readScreenPixels(display));
    XCloseDisplay(display);
    return RootImage(std::move(pixels));
}

std::optional<QPoint> RootImage::firstNotEqual(QRect area, std::uint32_t value) const {
    const QRect clipped = area.intersected(QRect(0, 0, width(), height()));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (raw(x, y) != value) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

}  // namespace bounce::testing
