#pragma once

#include <cstdint>
#include <numbers>
#include <optional>

#include "display/picture.h"

namespace bounce::pictures {

// Lengths of a disc in 1/32 pixel, so that the whole drawing is integer arithmetic and
// comes out the same on every machine.
constexpr int kSubpixel = 32;
// Coverage is measured on 16 x 16 samples per pixel, at the centres of 2 x 2 sub-units.
constexpr int kSamplesPerPixel = 16;

// An axis-aligned ellipse: the dots are neither perfectly round nor exactly centred.
struct DiscShape {
    int size = 0;     // the picture is size x size pixels
    int centreX = 0;  // from the picture's top-left corner, in 1/32 pixel
    int centreY = 0;
    int radiusX = 0;
    int radiusY = 0;
};

// A black disc on white, each pixel as dark as the share of its samples that fall inside:
// grey = 255 - round(255 * share). Only a fully covered pixel is black and only an untouched
// one white.
Picture drawDisc(const DiscShape& shape);

// The darkness of a picture, sum over its pixels of 255 - grey (of the red channel; the dots
// are grey), that is 255 times its dark area in pixels.
int darkness(const Picture& picture);

// The darkness whose area is a disc of that diameter, rounded to a whole unit.
constexpr int darknessOfDiameter(double diameter) {
    return static_cast<int>(255.0 * std::numbers::pi * diameter * diameter / 4.0 + 0.5);
}

// What a dot must show exactly.
struct DotRequest {
    int size = 0;
    int black = 0;
    int grey = 0;
    int white = 0;
    int darkness = 0;
};

struct GreyCounts {
    int black = 0;
    int grey = 0;
    int white = 0;
};
GreyCounts countGreys(const Picture& picture);

// Moves the grey edge pixels one level at a time, in reading order and round after round,
// until the darkness is `target`; black and white pixels and the grey count stay as they are.
// Returns false if the greys cannot take up the difference.
bool nudgeDarkness(Picture& picture, int target);

// The first shape, in a fixed order of trial, that is off-centre and not round, draws the
// requested counts and comes within `slack` darkness units of the request (before nudging).
std::optional<DiscShape> findDiscShape(const DotRequest& request, int slack);

// The dot drawn by the shape and nudged to the requested darkness.
Picture drawDot(const DiscShape& shape, const DotRequest& request);

}  // namespace bounce::pictures
