#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "profiles/build_profile.h"
#include "profiles/pictures.h"

// What bounce9, bounce15 and bounce3 share: the forms, the field geometry and every
// picture but the object.
namespace bounce::full_build {

inline constexpr std::array<ControlLayout, 8> kPanelControls{{
    {"Button1", 8, 16, 153, 41, 0},
    {"Button2", 8, 80, 153, 41, 1},
    {"Button3", 8, 128, 153, 41, 2},
    {"Button4", 8, 184, 153, 41, 3},
    {"StartButton", 8, 240, 73, 41, 4},
    {"Button8", 8, 344, 153, 41, 5},
    {"WechselButton", 88, 240, 73, 41, 6},
    {"CheckBox1", 16, 296, 137, 17, 7},
}};

inline constexpr FormLayout kPanel{836, 201, 170, 396, kPanelControls};

inline constexpr std::array<ControlLayout, 11> kDialogControls{{
    {"RadioGroup1", 8, 8, 241, 97, 3},
    {"RadioGroup2", 8, 112, 241, 121, 2},
    {"RadioGroup4", 8, 240, 241, 121, 5},
    {"GroupBox1", 8, 368, 241, 57, 4},
    {"RadioGroup7", 8, 432, 113, 89, 8},
    {"RadioGroup8", 136, 432, 113, 89, 9},
    {"OKBtn", 7, 532, 114, 25, 0},
    {"CancelBtn", 136, 532, 114, 25, 1},
    {"RadioGroup3", 264, 112, 241, 121, 6},
    {"RadioGroup5", 264, 240, 241, 121, 7},
    {"Label1", 288, 48, 192, 37, -1},
}};

inline constexpr FormLayout kDialog{241, 77, 256, 570, kDialogControls};

inline constexpr ControlGeometry kDraw1{297, 450, 165, 165};
inline constexpr ControlGeometry kDraw2{600, 450, 165, 165};

// Item 1, the object, is each build's own.
constexpr std::array<PictureItem, 9> pictureSet(PictureItem object) {
    return {{
        {&pictures::randomField240, false, clNone},
        object,
        {&pictures::white200, false, clWhite},
        {&pictures::black200, false, clBlack},
        {&pictures::white200, true, clWhite},
        {&pictures::dot5, true, clWhite},
        {&pictures::dot10, true, clWhite},
        {&pictures::dot15, true, clWhite},
        {&pictures::square19, true, clWhite},
    }};
}

// A full build: everything but its name, version, start positions, margins and pictures is
// shared by the three.
constexpr BuildProfile profile(std::string_view name, std::array<std::uint16_t, 4> fileVersion,
                               Position start, EdgeConstants bounceMargin,
                               std::span<const PictureItem> pictures) {
    return BuildProfile{
        .name = name,
        .fileVersion = fileVersion,
        .directionSet = DirectionSet::Full,
        .hasColourDialogs = true,
        .hasTransferTest = true,
        .hasEmptyForm = true,
        .leftStart = start,
        .rightStart = start,
        .bounceLower = {0, 0, 0, 0},
        .bounceMargin = bounceMargin,
        .draw1 = kDraw1,
        .draw2 = kDraw2,
        .pictureSet = pictures,
        .panel = kPanel,
        .dialog = kDialog,
    };
}

}  // namespace bounce::full_build
