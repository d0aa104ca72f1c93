#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/picture.h"

namespace bounce::pictures {

// The pictures given pixel for pixel in the stimulus design.

inline constexpr std::array<std::string_view, 9> kObject9Map{
    "RRKKWWWRR",  //
    "RRKKWWWRR",  //
    "WKKKWWWKK",  //
    "WKKKWWWKK",  //
    "KWWWWWWKK",  //
    "KWWWWWWKK",  //
    "KWWWWWWKK",  //
    "RRKKWWWRR",  //
    "RRKKWWWRR",  //
};

inline constexpr std::array<std::string_view, 15> kObject15Map{
    "RRRRWWWWWWWRRRR",  //
    "RRRRWWWKKKKRRRR",  //
    "RRKKWWWKKKKKKRR",  //
    "RRKKWWWKKKKKKRR",  //
    "WWWWWWWKKKKKKKK",  //
    "WWWWWWWKKKKKKKK",  //
    "WWWWWWWKKKKKKKK",  //
    "WKKKWWWWWWKKKKK",  //
    "WKKKWWWWWWKKKKK",  //
    "WKKKWWWWWWKKKKK",  //
    "WWWWWWWKKKWWWKK",  //
    "RRWWWWWKKKWWWRR",  //
    "RRWWWWWKKKWWWRR",  //
    "RRRRWWWWWWKRRRR",  //
    "RRRRWWWWWWKRRRR",  //
};

inline constexpr std::array<std::array<std::uint8_t, 5>, 5> kDot5Greys{{
    {255, 124, 66, 157, 255},
    {101, 0, 0, 0, 155},
    {0, 0, 0, 0, 56},
    {73, 0, 0, 0, 115},
    {253, 83, 0, 105, 255},
}};

// bouncewide's object: per row, how many pixels of red key come in from the left and from
// the right; between them black, but for twelve white 3 x 3 squares.
struct RedMargins {
    int left = 0;
    int right = 0;
};

inline constexpr int kWideObjectSize = 29;

inline constexpr std::array<RedMargins, kWideObjectSize> kWideObjectRed{{
    {12, 12}, {9, 8}, {7, 7}, {6, 5}, {4, 4}, {4, 3}, {3, 3}, {2, 2}, {2, 1}, {1, 1},
    {1, 1},   {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1},
    {2, 1},   {2, 2}, {3, 3}, {4, 3}, {4, 4}, {6, 6}, {7, 7}, {9, 9}, {12, 12},
}};

struct PixelPosition {
    int x = 0;
    int y = 0;
};

inline constexpr int kWideObjectSquareSize = 3;

// Top-left pixels of the white squares.
inline constexpr std::array<PixelPosition, 12> kWideObjectSquares{{
    {12, 2}, {18, 3}, {7, 7}, {23, 7}, {14, 8}, {3, 12},
    {20, 13}, {11, 14}, {6, 18}, {15, 19}, {20, 19}, {12, 24},
}};

Picture wideObject();

}  // namespace bounce::pictures
