/*
 * Decodes a profile's picture set into a picture list.
 */
#include "profiles/picture_lists.h"

#include <utility>
#include <vector>

#include "display/bmp.h"

namespace bounce {

PictureList makePictureList(const FieldsProfile& fields) {
    std::vector<PictureListItem> items;
    items.reserve(fields.pictureSet.size());
    // Keeps the set's order, because the slot constants index it; each bitmap must be non-null.
    for (const PictureItem& item : fields.pictureSet) {
        items.push_back({decodeBmp(item.bitmap->bytes), item.drawing});
    }
    return PictureList(std::move(items));
}

}  // namespace bounce
