/*
 * Holds pictures and their copies in a control's pixel format: makeSurfaces fills a second list
 * parallel to the items, which surface() reads until releaseSurfaces empties it.
 */
#include "display/picture_list.h"

#include <cassert>
#include <utility>

#include "display/colour_key.h"

namespace bounce {

PictureSurface convertPicture(const PictureListItem& item, PixelFormat format) {
    const Picture& picture = item.picture;
    PictureSurface converted{Surface(format, picture.width, picture.height),
                             keyValue(format, item.drawing.transparentColor)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            converted.surface.setPixel(x, y, encodePixel(format, picture.at(x, y)));
        }
    }
    return converted;
}

PictureList::PictureList(std::vector<PictureListItem> items) : items_(std::move(items)) {}

const PictureListItem& PictureList::item(int index) const {
    assert(index >= 0 && index < count());
    return items_[static_cast<std::size_t>(index)];
}

void PictureList::makeSurfaces(PixelFormat format) {
    // Clearing first lets a repeated call replace the surfaces instead of appending a second set,
    // which would break the match between item and surface index.
    surfaces_.clear();
    surfaces_.reserve(items_.size());
    for (const PictureListItem& item : items_) {
        surfaces_.push_back(convertPicture(item, format));
    }
}

void PictureList::releaseSurfaces() {
    // References handed out by surface() dangle after this; the items stay, so makeSurfaces can
    // build the surfaces again.
    surfaces_.clear();
}

const PictureSurface& PictureList::surface(int index) const {
    // Callers pass only indices that the option tables produce; a wrong one is a table bug.
    assert(hasSurfaces() && index >= 0 && index < count());
    return surfaces_[static_cast<std::size_t>(index)];
}

}  // namespace bounce
