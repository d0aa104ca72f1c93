#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "display/picture.h"

namespace bounce::pictures {

// The cell grid of the random dot fields: cells of 3 x 3 pixels, starting one pixel in from
// the top and left edges, so that the first column and row of cells are 1 pixel wide and the
// last ones whatever remains.
constexpr int kCellSize = 3;
constexpr int cellOf(int pixel) {
    return (pixel + kCellSize - 1) / kCellSize;
}
constexpr int cellsAcross(int pixels) {
    return cellOf(pixels - 1) + 1;
}

// One realisation: a colour per cell, black or white.
struct CellField {
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> black;  // one flag per cell, top row first

    bool isBlack(int column, int row) const {
        return black[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(column)] != 0;
    }
    int blackCells() const;
    int blackPixels() const;
    // Pairs of neighbouring cells, across or down, and how many of them have one colour.
    struct Agreement {
        int pairs = 0;
        int same = 0;
    };
    Agreement agreementAcross() const;
    Agreement agreementDown() const;

    Picture picture() const;
};

constexpr int kAnyPixelCount = -1;

// What a field must meet exactly. The cells are independent with equal chance of black and
// white; a realisation with a given number of black cells is then a uniform choice of that
// many cells, which is what is drawn, and the pixel count is met by trying again.
struct FieldRequest {
    int width = 0;
    int height = 0;
    int blackCells = 0;
    int blackPixels = kAnyPixelCount;
    std::uint64_t seed = 0;
};

// Neighbours must agree about half the time, as independent cells do: within 45 % to 55 %.
constexpr int kAgreementLowPercent = 45;
constexpr int kAgreementHighPercent = 55;

// A request no realisation can meet (a pixel count the cell sizes cannot add up to) is given
// up after this many tries.
constexpr int kMaxFieldAttempts = 100'000;

struct FoundField {
    CellField field;
    int attempt = 0;  // which try, counted from 0, met the request
};

// Whether `part` matches `whole`'s pixels at some placement wholly inside it.
bool occursWithin(const Picture& part, const Picture& whole);

// Tries seed, seed + 1, ... in turn and returns the first realisation that meets the request,
// has its neighbours agree about half the time and passes `alsoRequired`. Throws
// std::runtime_error when none of kMaxFieldAttempts tries does.
FoundField findField(const FieldRequest& request,
                     const std::function<bool(const Picture&)>& alsoRequired = {});

}  // namespace bounce::pictures
