/*
 * Supplies compile-time constants that the full builds copy into their own profiles, and a
 * function that completes the picture set with the object its caller passes. The form layouts hold
 * spans onto the control tables here, so a copied kForms still points at these same arrays. A
 * change to a table, switch or field therefore reaches every profile built from it, and the
 * static_asserts of each profile check the combination again.
 */
#pragma once

#include <array>

#include "profiles/build_profile.h"
#include "profiles/picture_slots.h"
#include "profiles/pictures.h"

// What bounce9, bounce15 and bounce3 share: the switches, the forms, the field geometry, the
// lower bounce limits and every picture but the object.
namespace bounce::full_build {

// These change together with the control tables: hasColourDialogs requires Button2 and Button3,
// hasTransferTest requires CheckBox1, and Full requires RadioGroup1, RadioGroup7 and RadioGroup8.
// hasEmptyForm has no control to match, so switchesAgreeWithLayouts does not cover it.
inline constexpr FeatureSwitches kSwitches{
    .directionSet = DirectionSet::Full,
    .hasColourDialogs = true,
    .hasTransferTest = true,
    .hasEmptyForm = true,
};

inline constexpr EdgeConstants kBounceLower{.rightX = 0, .rightY = 0, .leftX = 0, .leftY = 0};

inline constexpr std::array<ControlLayout, 8> kPanelControls{{
    {.name = "Button1", .left = 8, .top = 16, .width = 153, .height = 41, .tabOrder = 0},
    {.name = "Button2", .left = 8, .top = 80, .width = 153, .height = 41, .tabOrder = 1},
    {.name = "Button3", .left = 8, .top = 128, .width = 153, .height = 41, .tabOrder = 2},
    {.name = "Button4", .left = 8, .top = 184, .width = 153, .height = 41, .tabOrder = 3},
    {.name = "StartButton", .left = 8, .top = 240, .width = 73, .height = 41, .tabOrder = 4},
    {.name = "Button8", .left = 8, .top = 344, .width = 153, .height = 41, .tabOrder = 5},
    {.name = "WechselButton", .left = 88, .top = 240, .width = 73, .height = 41, .tabOrder = 6},
    {.name = "CheckBox1", .left = 16, .top = 296, .width = 137, .height = 17, .tabOrder = 7},
}};

// The tab order comes from tabOrder, not from the place in the array: OKBtn is 0, CancelBtn 1, and
// RadioGroup2 comes before RadioGroup1. RadioGroup3, RadioGroup5 and Label1 start at x 264 or
// beyond, past the dialog's client width of 256, so they lie outside the visible area.
inline constexpr std::array<ControlLayout, 11> kDialogControls{{
    {.name = "RadioGroup1", .left = 8, .top = 8, .width = 241, .height = 97, .tabOrder = 3},
    {.name = "RadioGroup2", .left = 8, .top = 112, .width = 241, .height = 121, .tabOrder = 2},
    {.name = "RadioGroup4", .left = 8, .top = 240, .width = 241, .height = 121, .tabOrder = 5},
    {.name = "GroupBox1", .left = 8, .top = 368, .width = 241, .height = 57, .tabOrder = 4},
    {.name = "RadioGroup7", .left = 8, .top = 432, .width = 113, .height = 89, .tabOrder = 8},
    {.name = "RadioGroup8", .left = 136, .top = 432, .width = 113, .height = 89, .tabOrder = 9},
    {.name = "OKBtn", .left = 7, .top = 532, .width = 114, .height = 25, .tabOrder = 0},
    {.name = "CancelBtn", .left = 136, .top = 532, .width = 114, .height = 25, .tabOrder = 1},
    {.name = "RadioGroup3", .left = 264, .top = 112, .width = 241, .height = 121, .tabOrder = 6},
    {.name = "RadioGroup5", .left = 264, .top = 240, .width = 241, .height = 121, .tabOrder = 7},
    {.name = "Label1", .left = 288, .top = 48, .width = 192, .height = 37, .tabOrder = -1},
}};

inline constexpr FormsProfile kForms{
    .panel = {.left = 836,
              .top = 201,
              .clientWidth = 170,
              .clientHeight = 396,
              .controls = kPanelControls},
    .dialog = {.left = 241,
               .top = 77,
               .clientWidth = 256,
               .clientHeight = 570,
               .controls = kDialogControls},
};

// Both fields are equal squares in one row, with 600 - (297 + 165) = 138 pixels between them.
inline constexpr ControlGeometry kDraw1{.left = 297, .top = 450, .width = 165, .height = 165};
inline constexpr ControlGeometry kDraw2{.left = 600, .top = 450, .width = 165, .height = 165};

// A full build's picture set; the object is each build's own.
constexpr std::array<PictureItem, full_pictures::kCount> pictureSet(PictureItem object) {
    using namespace full_pictures;
    // Items are placed by slot constant, so the order of the assignments does not matter, but a
    // slot left out would keep a null bitmap and still pass the size check.
    std::array<PictureItem, kCount> set{};
    set[kRandomField] = {.bitmap = &pictures::randomField240,
                         .drawing = {.transparent = false, .transparentColor = clNone}};
    set[kObject] = object;
    set[kWhite] = {.bitmap = &pictures::white200,
                   .drawing = {.transparent = false, .transparentColor = clWhite}};
    set[kBlack] = {.bitmap = &pictures::black200,
                   .drawing = {.transparent = false, .transparentColor = clBlack}};
    // Uses the same bitmap as kWhite; the white key alone makes this item draw nothing.
    set[kKeyedWhite] = {.bitmap = &pictures::white200,
                        .drawing = {.transparent = true, .transparentColor = clWhite}};
    set[kDot5] = {.bitmap = &pictures::dot5,
                  .drawing = {.transparent = true, .transparentColor = clWhite}};
    set[kDot10] = {.bitmap = &pictures::dot10,
                   .drawing = {.transparent = true, .transparentColor = clWhite}};
    set[kDot15] = {.bitmap = &pictures::dot15,
                   .drawing = {.transparent = true, .transparentColor = clWhite}};
    set[kSquare] = {.bitmap = &pictures::square19,
                    .drawing = {.transparent = true, .transparentColor = clWhite}};
    return set;
}

}  // namespace bounce::full_build
