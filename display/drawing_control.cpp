#include "display/drawing_control.h"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace bounce {

DrawingControl::DrawingControl(Screen& screen, PictureList& pictures, ControlGeometry geometry)
    : screen_(screen), pictures_(pictures), geometry_(geometry) {}

DrawingControl::~DrawingControl() {
    pictures_.releaseSurfaces();
}

void DrawingControl::setUp() {
    if (setUpAttempted_) {
        return;
    }
    setUpAttempted_ = true;
    screen_.connect(geometry_.width, geometry_.height);
    screen_.moveTo(geometry_.left, geometry_.top);
    surface_ = screen_.makeSurface(geometry_.width, geometry_.height);
    pictures_.makeSurfaces(screen_.pixelFormat());
    setUp_ = true;
}

void DrawingControl::setLeft(int left) {
    geometry_.left = left;
    screen_.moveTo(geometry_.left, geometry_.top);
}

void DrawingControl::setTop(int top) {
    geometry_.top = top;
    screen_.moveTo(geometry_.left, geometry_.top);
}

void DrawingControl::repaint() {
    if (setUp_ && !screen_.isLost()) {
        screen_.present(surface_, PresentTiming::Immediately);
    }
}

bool DrawingControl::restoreIfLost() {
    if (!screen_.isLost()) {
        return true;
    }
    if (!screen_.restore()) {
        return false;
    }
    // What was drawn before the loss is gone: the surface starts black again, in whatever
    // format the display has now, and the pictures are converted anew for it.
    surface_ = screen_.makeSurface(geometry_.width, geometry_.height);
    pictures_.makeSurfaces(screen_.pixelFormat());
    return true;
}

bool IsDrawable(DrawingControl& control) {
    return control.isSetUp() && control.restoreIfLost();
}

void FillSurface(DrawingControl& control, DeviceColour value) {
    if (control.isSetUp()) {
        control.surface().fill(value);
    }
}

DeviceColour ToDeviceColor(const DrawingControl& control, Colour colour) {
    if (!control.isSetUp()) {
        return 0;
    }
    return toDeviceColour(control.surface().format(), resolveColour(colour));
}

DeviceColour rawDeviceColour(const DrawingControl& control, DeviceColour raw) {
    return rawFillValue(control.surface().format(), raw);
}

namespace {

struct Rect {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

template <typename Pixel>
void copyRows(const Surface& source, Rect from, Surface& target, std::int64_t x, std::int64_t y) {
    const auto bytes = static_cast<std::size_t>(from.right - from.left) * sizeof(Pixel);
    for (std::int64_t row = from.top; row < from.bottom; ++row) {
        const std::uint8_t* in = source.scanline(static_cast<int>(row)) + from.left * sizeof(Pixel);
        std::uint8_t* out =
            target.scanline(static_cast<int>(y + row - from.top)) + x * sizeof(Pixel);
        std::memcpy(out, in, bytes);
    }
}

template <typename Pixel>
void copyRowsKeyed(const Surface& source, Rect from, Surface& target, std::int64_t x,
                   std::int64_t y, DeviceColour key) {
    const auto width = from.right - from.left;
    const auto keyPixel = static_cast<Pixel>(key);
    for (std::int64_t row = from.top; row < from.bottom; ++row) {
        const std::uint8_t* in = source.scanline(static_cast<int>(row)) + from.left * sizeof(Pixel);
        std::uint8_t* out =
            target.scanline(static_cast<int>(y + row - from.top)) + x * sizeof(Pixel);
        for (std::int64_t i = 0; i < width; ++i) {
            Pixel value;
            std::memcpy(&value, in + i * sizeof(Pixel), sizeof value);
            if (value != keyPixel) {
                std::memcpy(out + i * sizeof(Pixel), &value, sizeof value);
            }
        }
    }
}

}  // namespace

void DrawPicture(const PictureList& list, int index, DrawingControl& target, int x, int y,
                 int patternIndex) {
    // A list draws only onto the control it is bound to; anything else is a wiring mistake.
    assert(&list == &target.pictureList());
    if (&list != &target.pictureList() || !target.isSetUp() || !list.hasSurfaces()) {
        return;
    }
    // Each picture is one pattern; no other pattern index exists. An index the list does not
    // hold draws nothing rather than reading past the list.
    if (patternIndex != 0 || index < 0 || index >= list.count()) {
        return;
    }
    Surface& surface = target.surface();
    if (x > surface.width() || y > surface.height()) {
        return;
    }
    const PictureSurface& picture = list.surface(index);
    const Surface& source = picture.surface;

    // 64-bit arithmetic keeps the clip exact for any 32-bit position.
    Rect to{x, y, std::int64_t{x} + source.width(), std::int64_t{y} + source.height()};
    Rect from{0, 0, source.width(), source.height()};
    if (to.left < 0) {
        from.left -= to.left;
        to.left = 0;
    }
    if (to.top < 0) {
        from.top -= to.top;
        to.top = 0;
    }
    if (to.right > surface.width()) {
        from.right -= to.right - surface.width();
        to.right = surface.width();
    }
    if (to.bottom > surface.height()) {
        from.bottom -= to.bottom - surface.height();
        to.bottom = surface.height();
    }
    if (to.right <= to.left || to.bottom <= to.top) {
        return;
    }

    const bool keyed = list.item(index).transparent;
    if (bytesPerPixel(surface.format()) == 2) {
        keyed ? copyRowsKeyed<std::uint16_t>(source, from, surface, to.left, to.top,
                                             picture.colourKey)
              : copyRows<std::uint16_t>(source, from, surface, to.left, to.top);
    } else {
        keyed ? copyRowsKeyed<std::uint32_t>(source, from, surface, to.left, to.top,
                                             picture.colourKey)
              : copyRows<std::uint32_t>(source, from, surface, to.left, to.top);
    }
}

void PresentSurface(DrawingControl& control) {
    if (!control.isSetUp() || !control.restoreIfLost()) {
        return;
    }
    control.screen_.present(control.surface_, PresentTiming::NextVerticalBlank);
}

}  // namespace bounce
