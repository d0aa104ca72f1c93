#pragma once

// The items of a deliverable's picture lists by what each one shows. Both lists of a
// deliverable hold the same items in this order; the option tables name them from here.

// The full builds bounce9, bounce15 and bounce3.
namespace bounce::full_pictures {

inline constexpr int kRandomField = 0;  // 240 x 240 random dot field
inline constexpr int kObject = 1;       // each build's own object
inline constexpr int kWhite = 2;        // 200 x 200 white
inline constexpr int kBlack = 3;        // 200 x 200 black
inline constexpr int kKeyedWhite = 4;   // 200 x 200 white keyed on white: draws nothing
inline constexpr int kDot5 = 5;         // 5 x 5 dot
inline constexpr int kDot10 = 6;        // 10 x 10 dot
inline constexpr int kDot15 = 7;        // 15 x 15 dot
inline constexpr int kSquare = 8;       // 19 x 19 black square
inline constexpr int kCount = 9;

}  // namespace bounce::full_pictures

// The reduced build bouncewide.
namespace bounce::wide_pictures {

inline constexpr int kWhite = 0;        // 500 x 705 white
inline constexpr int kObject = 1;       // 29 x 29 object
inline constexpr int kRandomField = 2;  // 511 x 705 random dot field
inline constexpr int kBlack = 3;        // 200 x 200 black
inline constexpr int kKeyedWhite = 4;   // 29 x 29 white keyed on white: draws nothing
inline constexpr int kCount = 5;

}  // namespace bounce::wide_pictures
