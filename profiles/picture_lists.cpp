#include "profiles/picture_lists.h"

#include <vector>

#include "display/bmp.h"

namespace bounce {

PictureList makePictureList(const BuildProfile& profile) {
    std::vector<PictureListItem> items;
    items.reserve(profile.fields.pictureSet.size());
    for (const PictureItem& item : profile.fields.pictureSet) {
        items.push_back({decodeBmp(item.bitmap->bytes), item.transparent, item.transparentColor});
    }
    return PictureList(std::move(items));
}

}  // namespace bounce
