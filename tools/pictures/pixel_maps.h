#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "display/picture.h"

namespace bounce::pictures {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};

// A picture written as rows of letters, top row first: K black, W white, R red.
// Throws std::invalid_argument on another letter or on rows of unequal length.
Picture pictureFromMap(std::span<const std::string_view> rows);

// A picture of grey levels (0 black to 255 white), top row first.
template <std::size_t Width, std::size_t Height>
Picture greyPicture(const std::array<std::array<std::uint8_t, Width>, Height>& greys) {
    Picture picture{static_cast<int>(Width), static_cast<int>(Height), {}};
    for (const auto& row : greys) {
        for (const std::uint8_t grey : row) {
            picture.pixels.push_back(Rgb{grey, grey, grey});
        }
    }
    return picture;
}

Picture uniformPicture(int width, int height, Rgb colour);

}  // namespace bounce::pictures
