#pragma once

#include <optional>
#include <vector>

#include "display/colour.h"
#include "display/colour_key.h"
#include "display/picture.h"
#include "display/surface.h"

namespace bounce {

// One item of a picture list: the picture and how it is drawn, as the profile's PictureItem
// gives it.
struct PictureListItem {
    Picture picture;
    PictureDrawing drawing;
};

// A picture turned into the pixel format of the control the list is bound to, and its colour
// key's device value (display/colour_key.h).
struct PictureSurface {
    Surface surface;
    DeviceColour colourKey = 0;
};

// The pictures of one drawing control. Items never change; their surfaces are made when the
// bound control is set up and again after every restore, never while frames are drawn.
class PictureList {
  public:
    explicit PictureList(std::vector<PictureListItem> items);

    int count() const { return static_cast<int>(items_.size()); }
    const PictureListItem& item(int index) const;

    void makeSurfaces(PixelFormat format);
    void releaseSurfaces();
    bool hasSurfaces() const { return !surfaces_.empty(); }
    const PictureSurface& surface(int index) const;

  private:
    std::vector<PictureListItem> items_;
    std::vector<PictureSurface> surfaces_;
};

// The surface of a picture in a pixel format, and its key's device value.
PictureSurface convertPicture(const PictureListItem& item, PixelFormat format);

}  // namespace bounce
