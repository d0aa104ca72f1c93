/*
 * Builds pictures from letter rows or from a single colour, filling the pixels row by row from the
 * top. Bad letters and uneven rows end in an exception, so no partly filled picture is returned.
 */
#include "tools/pictures/pixel_maps.h"

#include <stdexcept>
#include <string>

namespace bounce::pictures {

namespace {

Rgb colourOfLetter(char letter) {
    switch (letter) {
        case 'K':
            return kBlack;
        case 'W':
            return kWhite;
        case 'R':
            return kRed;
        default:
            throw std::invalid_argument(std::string("no colour for the letter ") + letter);
    }
}

}  // namespace

Picture pictureFromMap(std::span<const std::string_view> rows) {
    // The first row sets the width that the others must match; no rows at all give a 0 x 0
    // picture.
    Picture picture{rows.empty() ? 0 : static_cast<int>(rows.front().size()),
                    static_cast<int>(rows.size()),
                    {}};
    for (const std::string_view row : rows) {
        if (static_cast<int>(row.size()) != picture.width) {
            throw std::invalid_argument("rows of a pixel map differ in length");
        }
        for (const char letter : row) {
            picture.pixels.push_back(colourOfLetter(letter));
        }
    }
    return picture;
}

Picture uniformPicture(int width, int height, Rgb colour) {
    // Widened before multiplying, so the product is not computed in int; a negative size would
    // become a huge count.
    return Picture{width, height,
                   std::vector<Rgb>(
                       static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour)};
}

}  // namespace bounce::pictures
