#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/picture.h"

namespace bounce::pictures {

// The pictures whose every pixel is fixed: the objects as pixel maps and the smallest dot as
// grey levels.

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
    {12, 12},  // row 0
    {9, 8},    // row 1
    {7, 7},    // row 2
    {6, 5},    // row 3
    {4, 4},    // row 4
    {4, 3},    // row 5
    {3, 3},    // row 6
    {2, 2},    // row 7
    {2, 1},    // row 8
    {1, 1},    // row 9
    {1, 1},    // row 10
    {1, 1},    // row 11
    {0, 0},    // row 12
    {0, 0},    // row 13
    {0, 0},    // row 14
    {0, 0},    // row 15
    {0, 0},    // row 16
    {1, 1},    // row 17
    {1, 1},    // row 18
    {1, 1},    // row 19
    {2, 1},    // row 20
    {2, 2},    // row 21
    {3, 3},    // row 22
    {4, 3},    // row 23
    {4, 4},    // row 24
    {6, 6},    // row 25
    {7, 7},    // row 26
    {9, 9},    // row 27
    {12, 12},  // row 28
}};

struct PixelPosition {
    int x = 0;
    int y = 0;
};

inline constexpr int kWideObjectSquareSize = 3;

// Top-left pixels of the white squares.
inline constexpr std::array<PixelPosition, 12> kWideObjectSquares{{
    {12, 2},
    {18, 3},
    {7, 7},
    {23, 7},
    {14, 8},
    {3, 12},
    {20, 13},
    {11, 14},
    {6, 18},
    {15, 19},
    {20, 19},
    {12, 24},
}};

Picture wideObject();

}  // namespace bounce::pictures
