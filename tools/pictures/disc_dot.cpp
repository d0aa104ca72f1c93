#include "tools/pictures/disc_dot.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bounce::pictures {

namespace {

constexpr int kSampleStep = kSubpixel / kSamplesPerPixel;
constexpr int kSamples = kSamplesPerPixel * kSamplesPerPixel;

// The trial space of the search, in 1/32 pixel. A shape departs from a centred circle by its
// centre's offset on either axis and by the difference of its radii; the search goes through
// departures 1, 2, ... up to a pixel, so that the first hit is the slightest one. Offsets and
// the radius difference are never 0. Radii run from 1.5 pixels below half the size to a
// quarter pixel above it, and the ellipse's own area lies between the dot's and 3 pixels
// more, for the picture's edge may cut some of it off.
constexpr int kMaxDeparture = kSubpixel;
constexpr int kRadiusBelowHalf = 48;
constexpr int kRadiusAboveHalf = 8;
constexpr int kCutOffDarkness = 3 * 255;

bool inside(const DiscShape& shape, std::int64_t x, std::int64_t y) {
    const std::int64_t dx = (x - shape.centreX) * shape.radiusY;
    const std::int64_t dy = (y - shape.centreY) * shape.radiusX;
    const std::int64_t r = std::int64_t{shape.radiusX} * shape.radiusY;
    return dx * dx + dy * dy <= r * r;
}

std::uint8_t greyOfCoverage(int covered) {
    return static_cast<std::uint8_t>(255 - (covered * 255 + kSamples / 2) / kSamples);
}

// All samples of a pixel lie inside the convex ellipse exactly when its four outermost do.
int fullyCovered(const DiscShape& shape) {
    constexpr int first = kSampleStep / 2;
    constexpr int last = kSubpixel - kSampleStep / 2;
    int count = 0;
    for (int py = 0; py < shape.size; ++py) {
        for (int px = 0; px < shape.size; ++px) {
            const int x = px * kSubpixel;
            const int y = py * kSubpixel;
            count += inside(shape, x + first, y + first) && inside(shape, x + last, y + first) &&
                             inside(shape, x + first, y + last) && inside(shape, x + last, y + last)
                         ? 1
                         : 0;
        }
    }
    return count;
}

int departure(int offsetX, int offsetY, int radiusX, int radiusY) {
    return std::max({std::abs(offsetX), std::abs(offsetY), std::abs(radiusX - radiusY)});
}

}  // namespace

Picture drawDisc(const DiscShape& shape) {
    Picture picture{shape.size, shape.size, {}};
    picture.pixels.reserve(static_cast<std::size_t>(shape.size * shape.size));
    for (int py = 0; py < shape.size; ++py) {
        for (int px = 0; px < shape.size; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamplesPerPixel; ++sy) {
                for (int sx = 0; sx < kSamplesPerPixel; ++sx) {
                    const int x = px * kSubpixel + sx * kSampleStep + kSampleStep / 2;
                    const int y = py * kSubpixel + sy * kSampleStep + kSampleStep / 2;
                    covered += inside(shape, x, y) ? 1 : 0;
                }
            }
            const std::uint8_t grey = greyOfCoverage(covered);
            picture.pixels.push_back(Rgb{grey, grey, grey});
        }
    }
    return picture;
}

int darkness(const Picture& picture) {
    int sum = 0;
    for (const Rgb& pixel : picture.pixels) {
        sum += 255 - pixel.red;
    }
    return sum;
}

GreyCounts countGreys(const Picture& picture) {
    GreyCounts counts;
    for (const Rgb& pixel : picture.pixels) {
        if (pixel.red == 0) {
            ++counts.black;
        } else if (pixel.red == 255) {
            ++counts.white;
        } else {
            ++counts.grey;
        }
    }
    return counts;
}

bool nudgeDarkness(Picture& picture, int target) {
    int difference = target - darkness(picture);
    while (difference != 0) {
        const int step = difference > 0 ? -1 : 1;  // darker is a lower grey
        bool moved = false;
        for (Rgb& pixel : picture.pixels) {
            if (difference == 0) {
                break;
            }
            const int grey = pixel.red;
            if (grey == 0 || grey == 255 || grey + step == 0 || grey + step == 255) {
                continue;
            }
            const auto nudged = static_cast<std::uint8_t>(grey + step);
            pixel = Rgb{nudged, nudged, nudged};
            difference += step;
            moved = true;
        }
        if (!moved) {
            return false;
        }
    }
    return true;
}

std::optional<DiscShape> findDiscShape(const DotRequest& request, int slack) {
    const int middle = request.size * kSubpixel / 2;
    // Darkness of a whole ellipse with radii a and b is 255 pi a b / 32^2.
    constexpr double kDarknessPerRadiusProduct =
        255.0 * std::numbers::pi / static_cast<double>(kSubpixel * kSubpixel);
    for (int step = 1; step <= kMaxDeparture; ++step) {
        for (int offsetX = -step; offsetX <= step; ++offsetX) {
            for (int offsetY = -step; offsetY <= step; ++offsetY) {
                for (int radiusX = middle - kRadiusBelowHalf; radiusX <= middle + kRadiusAboveHalf;
                     ++radiusX) {
                    for (int radiusY = radiusX - step; radiusY <= radiusX + step; ++radiusY) {
                        if (offsetX == 0 || offsetY == 0 || radiusX == radiusY ||
                            departure(offsetX, offsetY, radiusX, radiusY) != step) {
                            continue;
                        }
                        const double whole = kDarknessPerRadiusProduct * radiusX * radiusY;
                        if (whole < request.darkness - slack ||
                            whole > request.darkness + slack + kCutOffDarkness) {
                            continue;
                        }
                        const DiscShape shape{request.size, middle + offsetX, middle + offsetY,
                                              radiusX, radiusY};
                        if (fullyCovered(shape) != request.black) {
                            continue;
                        }
                        const Picture disc = drawDisc(shape);
                        const GreyCounts counts = countGreys(disc);
                        if (counts.grey == request.grey && counts.white == request.white &&
                            std::abs(darkness(disc) - request.darkness) <= slack) {
                            return shape;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

Picture drawDot(const DiscShape& shape, const DotRequest& request) {
    Picture dot = drawDisc(shape);
    const GreyCounts counts = countGreys(dot);
    if (counts.black != request.black || counts.grey != request.grey ||
        counts.white != request.white || !nudgeDarkness(dot, request.darkness)) {
        throw std::logic_error("the disc shape does not draw the requested dot");
    }
    return dot;
}

}  // namespace bounce::pictures
