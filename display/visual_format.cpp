#include "display/visual_format.h"

#include <array>

namespace bounce {

namespace {

struct KnownLayout {
    int depth;
    int bitsPerPixel;
    std::uint32_t redMask;
    std::uint32_t greenMask;
    std::uint32_t blueMask;
    PixelFormat format;
};

constexpr std::array<KnownLayout, 5> kKnownLayouts = {{
    {24, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, PixelFormat::Xrgb8888},
    {16, 16, 0xF800u, 0x07E0u, 0x001Fu, PixelFormat::Rgb565},
    {15, 16, 0x7C00u, 0x03E0u, 0x001Fu, PixelFormat::Rgb555},
    {30, 32, 0x3FF00000u, 0x000FFC00u, 0x000003FFu, PixelFormat::X2r10g10b10},
    {30, 32, 0x000003FFu, 0x000FFC00u, 0x3FF00000u, PixelFormat::X2b10g10r10},
}};

}  // namespace

std::optional<PixelFormat> pixelFormatFor(const VisualLayout& layout) {
    // The surfaces are written in the processor's own byte order and handed to the server as
    // they are; a server that wants the other order would see every pixel's bytes swapped.
    if (layout.visualClass != VisualLayout::Class::TrueColor ||
        layout.imageByteOrder != std::endian::native) {
        return std::nullopt;
    }
    for (const KnownLayout& known : kKnownLayouts) {
        if (layout.depth == known.depth && layout.bitsPerPixel == known.bitsPerPixel &&
            layout.redMask == known.redMask && layout.greenMask == known.greenMask &&
            layout.blueMask == known.blueMask) {
            return known.format;
        }
    }
    return std::nullopt;
}

bool depthSupported(int depth) {
    for (const KnownLayout& known : kKnownLayouts) {
        if (known.depth == depth) {
            return true;
        }
    }
    return false;
}

}  // namespace bounce
