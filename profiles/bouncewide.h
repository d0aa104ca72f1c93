#pragma once

#include <array>

#include "profiles/build_profile.h"
#include "profiles/pictures.h"

namespace bounce {

namespace bouncewide {

inline constexpr std::array<ControlLayout, 5> kPanelControls{{
    {"Button1", 8, 8, 153, 41, 0},
    {"Button4", 8, 56, 153, 41, 1},
    {"StartButton", 8, 104, 73, 41, 2},
    {"Button8", 8, 152, 153, 41, 3},
    {"WechselButton", 88, 104, 73, 41, 4},
}};

// The second column stays in the form beyond the client width: never seen, still in the
// tab order, still exchanged by "wechseln".
inline constexpr std::array<ControlLayout, 8> kDialogControls{{
    {"RadioGroup2", 8, 8, 241, 137, 2},
    {"RadioGroup4", 8, 152, 241, 137, 4},
    {"GroupBox1", 8, 296, 241, 57, 3},
    {"OKBtn", 7, 364, 114, 25, 0},
    {"CancelBtn", 136, 364, 114, 25, 1},
    {"RadioGroup3", 264, 112, 241, 121, 5},
    {"RadioGroup5", 264, 240, 241, 121, 6},
    {"Label1", 288, 48, 192, 37, -1},
}};

inline constexpr std::array<PictureItem, 5> kPictures{{
    {&pictures::white500x705, false, clNone},
    {&pictures::objectWide29, true, clRed},
    {&pictures::randomField511x705, false, clWhite},
    {&pictures::black200, false, clBlack},
    {&pictures::white29, true, clWhite},
}};

}  // namespace bouncewide

inline constexpr BuildProfile bouncewideProfile{
    .name = "bouncewide",
    .fileVersion = {1, 0, 3, 24},
    .directionSet = DirectionSet::Reduced,
    .hasColourDialogs = false,
    .hasTransferTest = false,
    .hasEmptyForm = false,
    .leftStart = {340, 420},
    .rightStart = {170, 420},
    .bounceLower = {40, 300, 190, 300},
    .bounceMargin = {250, 140, 100, 140},
    .draw1 = {0, 8, 513, 705},
    .draw2 = {512, 8, 508, 705},
    .pictureSet = bouncewide::kPictures,
    .panel = {849, 32, 169, 205, bouncewide::kPanelControls},
    .dialog = {249, 232, 256, 397, bouncewide::kDialogControls},
};

}  // namespace bounce
