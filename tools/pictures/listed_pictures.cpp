/*
 * Paints the wide object in layers over a black square: red margins row by row, then the white
 * squares, which overwrite whatever lies beneath them.
 */
#include "tools/pictures/listed_pictures.h"

#include "tools/pictures/pixel_maps.h"

namespace bounce::pictures {

Picture wideObject() {
    Picture picture = uniformPicture(kWideObjectSize, kWideObjectSize, kBlack);
    auto at = [&picture](int x, int y) -> Rgb& {
        // Row-major index without a range check, so the tables' margins and squares must stay
        // inside the picture.
        return picture.pixels[static_cast<std::size_t>(y * kWideObjectSize + x)];
    };
    for (int y = 0; y < kWideObjectSize; ++y) {
        const RedMargins red = kWideObjectRed[static_cast<std::size_t>(y)];
        for (int x = 0; x < red.left; ++x) {
            at(x, y) = kRed;
        }
        // Row 1 has a right margin of 8, so red starts at x = 21.
        for (int x = kWideObjectSize - red.right; x < kWideObjectSize; ++x) {
            at(x, y) = kRed;
        }
    }
    for (const PixelPosition square : kWideObjectSquares) {
        for (int y = square.y; y < square.y + kWideObjectSquareSize; ++y) {
            for (int x = square.x; x < square.x + kWideObjectSquareSize; ++x) {
                at(x, y) = kWhite;
            }
        }
    }
    return picture;
}

}  // namespace bounce::pictures
