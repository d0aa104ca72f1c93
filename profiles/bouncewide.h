/*
 * Describes the reduced build as one compile-time profile that takes nothing from full_build. The
 * picture set is filled slot by slot through the wide_pictures indices, and the profile refers to
 * it and to both control tables through spans, so these must be defined before it and keep static
 * storage. The two closing checks stop compilation when the switches disagree with the named
 * controls or the picture set has the wrong number of items.
 */
#pragma once

#include <array>

#include "profiles/build_profile.h"
#include "profiles/picture_slots.h"
#include "profiles/pictures.h"
#include "profiles/profile_checks.h"

namespace bounce {

namespace bouncewide {

// Button2, Button3 and CheckBox1 must stay out while the colour-dialog and transfer-test switches
// are false, or switchesAgreeWithLayouts fails. StartButton and WechselButton share a row whose
// right edge, 88 + 73 = 161, matches that of the wide buttons, 8 + 153.
inline constexpr std::array<ControlLayout, 5> kPanelControls{{
    {.name = "Button1", .left = 8, .top = 8, .width = 153, .height = 41, .tabOrder = 0},
    {.name = "Button4", .left = 8, .top = 56, .width = 153, .height = 41, .tabOrder = 1},
    {.name = "StartButton", .left = 8, .top = 104, .width = 73, .height = 41, .tabOrder = 2},
    {.name = "Button8", .left = 8, .top = 152, .width = 153, .height = 41, .tabOrder = 3},
    {.name = "WechselButton", .left = 88, .top = 104, .width = 73, .height = 41, .tabOrder = 4},
}};

// The second column stays in the form beyond the client width: never seen, still in the
// tab order, still exchanged by "wechseln".
inline constexpr std::array<ControlLayout, 8> kDialogControls{{
    {.name = "RadioGroup2", .left = 8, .top = 8, .width = 241, .height = 137, .tabOrder = 2},
    {.name = "RadioGroup4", .left = 8, .top = 152, .width = 241, .height = 137, .tabOrder = 4},
    {.name = "GroupBox1", .left = 8, .top = 296, .width = 241, .height = 57, .tabOrder = 3},
    {.name = "OKBtn", .left = 7, .top = 364, .width = 114, .height = 25, .tabOrder = 0},
    {.name = "CancelBtn", .left = 136, .top = 364, .width = 114, .height = 25, .tabOrder = 1},
    {.name = "RadioGroup3", .left = 264, .top = 112, .width = 241, .height = 121, .tabOrder = 5},
    {.name = "RadioGroup5", .left = 264, .top = 240, .width = 241, .height = 121, .tabOrder = 6},
    {.name = "Label1", .left = 288, .top = 48, .width = 192, .height = 37, .tabOrder = -1},
}};

constexpr std::array<PictureItem, wide_pictures::kCount> pictureSet() {
    using namespace wide_pictures;
    // Slots start with a null bitmap, which makePictureList would dereference, so each of the five
    // needs its assignment below.
    std::array<PictureItem, kCount> set{};
    // The slot numbers are not those of a full build: kWhite is 0 here but 2 in full_pictures, so
    // the two sets of indices must not be mixed.
    set[kWhite] = {.bitmap = &pictures::white500x705,
                   .drawing = {.transparent = false, .transparentColor = clNone}};
    set[kObject] = {.bitmap = &pictures::objectWide29,
                    .drawing = {.transparent = true, .transparentColor = clRed}};
    set[kRandomField] = {.bitmap = &pictures::randomField511x705,
                         .drawing = {.transparent = false, .transparentColor = clWhite}};
    set[kBlack] = {.bitmap = &pictures::black200,
                   .drawing = {.transparent = false, .transparentColor = clBlack}};
    // As large as the object, 29 x 29, but keyed on its own white, so drawing it changes nothing.
    set[kKeyedWhite] = {.bitmap = &pictures::white29,
                        .drawing = {.transparent = true, .transparentColor = clWhite}};
    return set;
}

inline constexpr auto kPictures = pictureSet();

}  // namespace bouncewide

// By these numbers the fields share one column: draw1 covers x 0 to 512 and draw2 begins at 512.
// Their widths differ, 513 against 508, so the manual page gives two sizes instead of one.
inline constexpr BuildProfile bouncewideProfile{
    .version = {.name = "bouncewide", .fileVersion = {1, 0, 3, 24}},
    .switches =
        {
            .directionSet = DirectionSet::Reduced,
            .hasColourDialogs = false,
            .hasTransferTest = false,
            .hasEmptyForm = false,
        },
    .motion =
        {
            .leftStart = {.x = 340, .y = 420},
            .rightStart = {.x = 170, .y = 420},
            .bounceLower = {.rightX = 40, .rightY = 300, .leftX = 190, .leftY = 300},
            .bounceMargin = {.rightX = 250, .rightY = 140, .leftX = 100, .leftY = 140},
        },
    .fields =
        {
            .draw1 = {.left = 0, .top = 8, .width = 513, .height = 705},
            .draw2 = {.left = 512, .top = 8, .width = 508, .height = 705},
            .pictureSet = bouncewide::kPictures,
        },
    .forms =
        {
            .panel = {.left = 849,
                      .top = 32,
                      .clientWidth = 169,
                      .clientHeight = 205,
                      .controls = bouncewide::kPanelControls},
            .dialog = {.left = 249,
                       .top = 232,
                       .clientWidth = 256,
                       .clientHeight = 397,
                       .controls = bouncewide::kDialogControls},
        },
};
static_assert(switchesAgreeWithLayouts(bouncewideProfile));
static_assert(pictureSetFitsDirectionSet(bouncewideProfile));

}  // namespace bounce
