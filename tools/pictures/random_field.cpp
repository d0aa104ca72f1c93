/*
 * Draws random dot fields from a seed and searches for one that meets a request. findField calls
 * drawField once per try, tests the field's pixel count, its neighbour agreement and then the
 * caller's own condition, and returns the first field that passes. Edge cells can be smaller than
 * the rest, so cells and pixels are counted separately. Nothing is kept between tries: the same
 * request gives the same field as long as alsoRequired answers the same way.
 */
#include "tools/pictures/random_field.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "tools/pictures/pixel_maps.h"
#include "tools/pictures/splitmix64.h"

namespace bounce::pictures {

namespace {

// Pixels of a cell along one axis.
int cellExtent(int cell, int pixels) {
    // Cell 0 is the single pixel before the first full cell, and the last cell is cut off at the
    // edge: 9 pixels give four cells of 1, 3, 3 and 2.
    if (cell == 0) {
        return 1;
    }
    const int first = 1 + (cell - 1) * kCellSize;
    return std::min(kCellSize, pixels - first);
}

// request.blackCells must lie between 0 and the number of cells: one more round would ask below
// for a bound of 0, which it divides by.
CellField drawField(const FieldRequest& request, std::uint64_t seed) {
    CellField field{
        request.width, request.height, cellsAcross(request.width), cellsAcross(request.height), {}};
    const auto cells =
        static_cast<std::size_t>(field.columns) * static_cast<std::size_t>(field.rows);
    field.black.assign(cells, 0);

    // The first blackCells places of a shuffle of all cells, by a partial Fisher-Yates.
    std::vector<std::uint32_t> order(cells);
    std::iota(order.begin(), order.end(), 0u);
    SplitMix64 random(seed);
    for (std::size_t i = 0; i < static_cast<std::size_t>(request.blackCells); ++i) {
        // j starts at i, so places already drawn are not drawn again and each round blackens a new
        // cell.
        const std::size_t j = i + static_cast<std::size_t>(random.below(cells - i));
        std::swap(order[i], order[j]);
        field.black[order[i]] = 1;
    }
    return field;
}

bool aboutHalf(CellField::Agreement agreement) {
    // Both limits are included: of 200 pairs, 90 to 110 may agree. With no pairs, as across a
    // single column, both sides are 0 and the test passes.
    return agreement.same * 100 >= agreement.pairs * kAgreementLowPercent &&
           agreement.same * 100 <= agreement.pairs * kAgreementHighPercent;
}

}  // namespace

int CellField::blackCells() const {
    return static_cast<int>(std::count(black.begin(), black.end(), 1));
}

int CellField::blackPixels() const {
    int pixels = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (isBlack(column, row)) {
                pixels += cellExtent(column, width) * cellExtent(row, height);
            }
        }
    }
    return pixels;
}

CellField::Agreement CellField::agreementAcross() const {
    Agreement agreement;
    for (int row = 0; row < rows; ++row) {
        for (int column = 1; column < columns; ++column) {
            ++agreement.pairs;
            agreement.same += isBlack(column, row) == isBlack(column - 1, row) ? 1 : 0;
        }
    }
    return agreement;
}

CellField::Agreement CellField::agreementDown() const {
    Agreement agreement;
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ++agreement.pairs;
            agreement.same += isBlack(column, row) == isBlack(column, row - 1) ? 1 : 0;
        }
    }
    return agreement;
}

Picture CellField::picture() const {
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(isBlack(cellOf(x), cellOf(y)) ? kBlack : kWhite);
        }
    }
    return picture;
}

bool occursWithin(const Picture& part, const Picture& whole) {
    // A part larger than the whole leaves no placement to try, so the answer is false.
    for (int top = 0; top + part.height <= whole.height; ++top) {
        for (int left = 0; left + part.width <= whole.width; ++left) {
            bool matches = true;
            for (int y = 0; y < part.height && matches; ++y) {
                for (int x = 0; x < part.width && matches; ++x) {
                    matches = part.at(x, y) == whole.at(left + x, top + y);
                }
            }
            if (matches) {
                return true;
            }
        }
    }
    return false;
}

FoundField findField(const FieldRequest& request,
                     const std::function<bool(const Picture&)>& alsoRequired) {
    for (int attempt = 0; attempt < kMaxFieldAttempts; ++attempt) {
        CellField field = drawField(request, request.seed + static_cast<std::uint64_t>(attempt));
        if (request.blackPixels != kAnyPixelCount && field.blackPixels() != request.blackPixels) {
            continue;
        }
        if (!aboutHalf(field.agreementAcross()) || !aboutHalf(field.agreementDown())) {
            continue;
        }
        // The picture is built last, only for a field that has passed the tests on cells; an empty
        // alsoRequired accepts it.
        if (alsoRequired && !alsoRequired(field.picture())) {
            continue;
        }
        return {std::move(field), attempt};
    }
    throw std::runtime_error("no realisation of the random field meets the request");
}

}  // namespace bounce::pictures
