#include "display/surface_copy.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "display/geometry.h"

namespace bounce {

namespace {

// Where a clipped copy writes in the target, and where it reads in the source.
struct CopyArea {
    Rect to;
    Rect from;
};

// The part of `source` placed at (x, y) that lies on `target`; none where they share no pixel.
std::optional<CopyArea> clip(const Surface& source, const Surface& target, int x, int y) {
    const Rect placed{x, y, source.width(), source.height()};
    const Rect to = placed.intersected(Rect{0, 0, target.width(), target.height()});
    if (to.isEmpty()) {
        return std::nullopt;
    }
    // The subtraction cannot overflow: a copy that reaches the target at all starts less than
    // its width before the target's left edge and its height above the top edge.
    return CopyArea{to, Rect{to.left - x, to.top - y, to.width, to.height}};
}

template <typename Pixel>
const std::uint8_t* sourceRow(const Surface& source, const CopyArea& area, int row) {
    return source.scanline(area.from.top + row) +
           static_cast<std::size_t>(area.from.left) * sizeof(Pixel);
}

template <typename Pixel>
std::uint8_t* targetRow(Surface& target, const CopyArea& area, int row) {
    return target.scanline(area.to.top + row) +
           static_cast<std::size_t>(area.to.left) * sizeof(Pixel);
}

template <typename Pixel>
void copyRows(const Surface& source, Surface& target, const CopyArea& area) {
    const auto bytes = static_cast<std::size_t>(area.to.width) * sizeof(Pixel);
    for (int row = 0; row < area.to.height; ++row) {
        std::memcpy(targetRow<Pixel>(target, area, row), sourceRow<Pixel>(source, area, row),
                    bytes);
    }
}

template <typename Pixel>
void copyRowsKeyed(const Surface& source, Surface& target, const CopyArea& area, DeviceColour key) {
    const auto keyPixel = static_cast<Pixel>(key);
    for (int row = 0; row < area.to.height; ++row) {
        const std::uint8_t* in = sourceRow<Pixel>(source, area, row);
        std::uint8_t* out = targetRow<Pixel>(target, area, row);
        for (int i = 0; i < area.to.width; ++i) {
            Pixel value;
            std::memcpy(&value, in + i * sizeof(Pixel), sizeof value);
            if (value != keyPixel) {
                std::memcpy(out + i * sizeof(Pixel), &value, sizeof value);
            }
        }
    }
}

}  // namespace

void blit(const Surface& source, Surface& target, int x, int y) {
    const std::optional<CopyArea> area = clip(source, target, x, y);
    if (!area) {
        return;
    }
    if (bytesPerPixel(target.format()) == 2) {
        copyRows<std::uint16_t>(source, target, *area);
    } else {
        copyRows<std::uint32_t>(source, target, *area);
    }
}

void blitKeyed(const Surface& source, Surface& target, int x, int y, DeviceColour key) {
    const std::optional<CopyArea> area = clip(source, target, x, y);
    if (!area) {
        return;
    }
    if (bytesPerPixel(target.format()) == 2) {
        copyRowsKeyed<std::uint16_t>(source, target, *area, key);
    } else {
        copyRowsKeyed<std::uint32_t>(source, target, *area, key);
    }
}

}  // namespace bounce
