#include "display/drawing_control.h"

#include <cassert>

#include "display/surface_copy.h"

namespace bounce {

DrawingControl::DrawingControl(FieldOutput& output, PictureList& pictures, ControlGeometry geometry)
    : output_(output), pictures_(pictures), geometry_(geometry) {}

DrawingControl::~DrawingControl() {
    pictures_.releaseSurfaces();
}

void DrawingControl::setUp() {
    if (setUpAttempted_) {
        return;
    }
    setUpAttempted_ = true;
    output_.connect(geometry_.width, geometry_.height);
    output_.moveTo(geometry_.left, geometry_.top);
    surface_ = output_.makeSurface(geometry_.width, geometry_.height);
    pictures_.makeSurfaces(output_.pixelFormat());
    setUp_ = true;
}

void DrawingControl::setLeft(int left) {
    geometry_.left = left;
    output_.moveTo(geometry_.left, geometry_.top);
}

void DrawingControl::setTop(int top) {
    geometry_.top = top;
    output_.moveTo(geometry_.left, geometry_.top);
}

void DrawingControl::repaint() {
    if (setUp_ && !output_.isLost()) {
        output_.present(surface_, PresentTiming::Immediately);
    }
}

bool DrawingControl::restoreIfLost() {
    if (!output_.isLost()) {
        return true;
    }
    if (!output_.restore()) {
        return false;
    }
    // What was drawn before the loss is gone: the surface starts black again, in whatever
    // format the display has now, and the pictures are converted anew for it.
    surface_ = output_.makeSurface(geometry_.width, geometry_.height);
    pictures_.makeSurfaces(output_.pixelFormat());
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
    return encodePixel(control.surface().format(), resolveColour(colour));
}

DeviceColour rawDeviceColour(const DrawingControl& control, DeviceColour raw) {
    return rawFillValue(control.surface().format(), raw);
}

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
    // Keyed or whole by the item's mark: see display/colour_key.h.
    const PictureSurface& picture = list.surface(index);
    if (list.item(index).drawing.transparent) {
        blitKeyed(picture.surface, target.surface(), x, y, picture.colourKey);
    } else {
        blit(picture.surface, target.surface(), x, y);
    }
}

void PresentSurface(DrawingControl& control) {
    if (!control.isSetUp() || !control.restoreIfLost()) {
        return;
    }
    control.output_.present(control.surface_, PresentTiming::NextVerticalBlank);
}

}  // namespace bounce
