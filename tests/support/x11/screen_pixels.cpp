/*
 * Copies a window's pixels from the X server, row after row from the top left, the order in which
 * raw(x, y) looks them up. The root goes the same way as any other window.
 */
#include "screen_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bounce::testing {

ScreenPixels readScreenPixels(Display* display) {
    return readWindowPixels(display, DefaultRootWindow(display));
}

ScreenPixels readWindowPixels(Display* display, unsigned long window) {
    // Drawing requested earlier on this connection must be done before the image is taken; False
    // keeps queued events for the caller.
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    ScreenPixels result;
    result.width = attributes.width;
    result.height = attributes.height;
    result.depth = attributes.depth;
    result.values.reserve(static_cast<std::size_t>(result.width) *
                          static_cast<std::size_t>(result.height));
    // XGetPixel leaves bits above the depth as the server sent them.
    const unsigned long mask = result.depth >= 32 ? 0xFFFFFFFFu : (1ul << result.depth) - 1;
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // At depth 16 the mask is 0xFFFF, so 0xFFFFF800 is stored as 0xF800.
            result.values.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & mask));
        }
    }
    XDestroyImage(image);
    return result;
}

}  // namespace bounce::testing
