#include "root_image.h"

#include <QGuiApplication>
#include <stdexcept>

// After Qt's headers: Xlib defines macros such as Bool and Status that Qt's would trip over.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    RootImage result;
    result.width_ = attributes.width;
    result.height_ = attributes.height;
    result.depth_ = attributes.depth;
    auto pixels = std::make_shared<std::uint32_t[]>(static_cast<std::size_t>(result.width_) *
                                                    static_cast<std::size_t>(result.height_));
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(result.width_) +
                   static_cast<std::size_t>(x)] =
                static_cast<std::uint32_t>(XGetPixel(image, x, y)) &
                (result.depth_ == 16 ? 0xFFFFu : 0xFFFFFFu);
        }
    }
    result.pixels_ = std::move(pixels);
    XDestroyImage(image);
    XCloseDisplay(display);
    return result;
}

std::uint32_t RootImage::raw(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

std::optional<QPoint> RootImage::firstNotEqual(QRect area, std::uint32_t value) const {
    const QRect clipped = area.intersected(QRect(0, 0, width_, height_));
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
