#pragma once

#include "display/colour.h"
#include "display/pixel_format.h"

namespace bounce {

// How a colour key works; the other places that deal with keys refer here.
//
// An item of a picture list that is marked `transparent` is drawn leaving out every pixel whose
// device value equals the device value of its key, `transparentColor`, so that what lies below
// shows through there (blitKeyed in display/surface_copy.h). An item that is not marked transparent
// is drawn whole, whatever colour its key names (blit). DrawPicture chooses between the two by the
// item's mark.
//
// The key becomes a device value by keyValue: the same encodePixel as every pixel of the
// picture, so that in every format it matches exactly the pixels that had its colour. Where a
// format keeps fewer bits than the picture (RGB565, RGB555), the colours that fall on the key's
// device value are left out with it. Of the key colour only the low 24 bits count, as
// resolveColour reads it: clNone (0x1FFFFFFF) keys on white, and a system colour on its value in
// the classic desktop scheme.

// How an item of a picture list is drawn, as the profile tables give it and the list keeps it.
struct PictureDrawing {
    bool transparent = false;
    Colour transparentColor = clNone;
};

// The device value of the pixels that the key `key` leaves out on a surface of `format`.
inline DeviceColour keyValue(PixelFormat format, Colour key) {
    return encodePixel(format, resolveColour(key));
}

}  // namespace bounce
