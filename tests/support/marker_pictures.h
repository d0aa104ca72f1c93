#pragma once

#include <array>
#include <utility>
#include <vector>

#include "display/colour.h"
#include "display/picture_list.h"
#include "profiles/build_profile.h"

namespace bounce::testing {

inline Picture solidPicture(int width, int height, Rgb colour) {
    return Picture{width, height,
                   std::vector<Rgb>(
                       static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour)};
}

// A colour of its own for every picture index, none of them white or any key colour, so that
// a pixel of a surface tells which picture put it there.
inline Rgb markerColour(int index) {
    return Rgb{static_cast<std::uint8_t>(10 + 20 * index), 100,
               static_cast<std::uint8_t>(200 - 10 * index)};
}

// Pictures of the same sizes and drawing settings as the deliverable's own, each a solid
// marker colour; the all-key pictures (index 4) stay all key, so they still draw nothing.
inline PictureList markerPictures(const BuildProfile& profile) {
    const bool reduced = profile.switches.directionSet == DirectionSet::Reduced;
    const int objectSize = profile.version.name == "bounce15"  ? 15
                           : profile.version.name == "bounce3" ? 3
                                                               : 9;
    const std::vector<std::pair<int, int>> sizes =
        reduced ? std::vector<std::pair<int, int>>{{500, 705},
                                                   {29, 29},
                                                   {511, 705},
                                                   {200, 200},
                                                   {29, 29}}
                : std::vector<std::pair<int, int>>{{240, 240}, {objectSize, objectSize},
                                                   {200, 200}, {200, 200},
                                                   {200, 200}, {5, 5},
                                                   {10, 10},   {15, 15},
                                                   {19, 19}};
    std::vector<PictureListItem> items;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PictureItem& settings = profile.fields.pictureSet[i];
        const int index = static_cast<int>(i);
        const Rgb colour = index == 4 ? Rgb{255, 255, 255} : markerColour(index);
        items.push_back({solidPicture(sizes[i].first, sizes[i].second, colour), settings.drawing});
    }
    return PictureList(std::move(items));
}

}  // namespace bounce::testing
