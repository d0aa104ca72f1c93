#pragma once

#include "display/colour.h"
#include "display/field_output.h"
#include "display/geometry.h"
#include "display/picture_list.h"
#include "display/surface.h"

namespace bounce {

// One stimulus field: a surface of the control's size in the desktop's format, the picture
// list bound to it, and the output it presents to. It is not set up until the projection
// window is first shown; set-up is attempted once, and a control whose set-up failed stays
// not set up, so that every operation on it is harmless.
class DrawingControl {
  public:
    DrawingControl(FieldOutput& output, PictureList& pictures, ControlGeometry geometry);
    ~DrawingControl();
    DrawingControl(const DrawingControl&) = delete;
    DrawingControl& operator=(const DrawingControl&) = delete;

    // Connects the output, makes the surface cleared to black and has the bound list make its
    // picture surfaces. Runs once; a later call does nothing. Throws SetUpError on failure.
    void setUp();
    bool isSetUp() const { return setUp_; }

    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    // Moving keeps the surface and its content; only the place on the screen changes.
    void setLeft(int left);
    void setTop(int top);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    PictureList& pictureList() { return pictures_; }
    const PictureList& pictureList() const { return pictures_; }

    // The window system asked for the control to be drawn again: the current surface is
    // shown without waiting for the vertical blank.
    void repaint();

  private:
    friend bool IsDrawable(DrawingControl& control);
    friend void PresentSurface(DrawingControl& control);

    // Restores a lost output; answers whether the control is usable afterwards.
    bool restoreIfLost();

    FieldOutput& output_;
    PictureList& pictures_;
    ControlGeometry geometry_;
    Surface surface_;
    bool setUp_ = false;
    bool setUpAttempted_ = false;
};

// The five operations through which the rest of the program draws.

// Yes when the control is set up and usable; restores lost surfaces first.
bool IsDrawable(DrawingControl& control);

// Every pixel takes the raw device value; nothing shows until the next present.
void FillSurface(DrawingControl& control, DeviceColour value);

// The raw value that shows the colour on the control's surface; 0 when not set up.
DeviceColour ToDeviceColor(const DrawingControl& control, Colour colour);

// What a raw fill value written for the desktops the program was made for (the calibration's
// white 0x00FFFFFF, a stop's black 0) is on the control's surface; see rawFillValue.
DeviceColour rawDeviceColour(const DrawingControl& control, DeviceColour raw);

// Copies item `index` of the list 1:1 with its top-left corner at (x, y), clipped to the
// surface, keyed or whole as display/colour_key.h says.
void DrawPicture(const PictureList& list, int index, DrawingControl& target, int x, int y,
                 int patternIndex);

// Waits for the next vertical blank and shows the whole surface at the control's place.
void PresentSurface(DrawingControl& control);

}  // namespace bounce
