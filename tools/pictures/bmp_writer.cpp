/*
 * Serialises a picture into one byte vector, headers first and then pixels. All sizes are worked
 * out up front because the headers state them before any pixel is written. ByteWriter appends to
 * that same vector, low byte first, so the order of the calls is the layout of the file.
 */
#include "tools/pictures/bmp_writer.h"

#include <cstddef>

namespace bounce::pictures {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
// Red, green, blue, in the order they are written. As little-endian words they match pixel bytes
// stored blue, green, red, zero, so masks and pixel loop must change together.
constexpr std::uint32_t kMasks[] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }

  private:
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Picture& picture, BitDepth depth) {
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    const bool masked = depth == BitDepth::Masked32;
    const std::uint32_t bytesPerPixel = masked ? 4 : 3;
    // Rounds up to a multiple of 4: 9 pixels of 3 bytes give 27, and (27 + 3) & ~3 is 28, one byte
    // of padding.
    const std::uint32_t rowBytes = (width * bytesPerPixel + 3u) & ~3u;
    const std::uint32_t imageSize = rowBytes * height;
    // 54 bytes without masks, 66 with the three 4-byte masks.
    const std::uint32_t pixelOffset =
        kFileHeaderSize + kInfoHeaderSize + (masked ? sizeof kMasks : 0u);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixelOffset + imageSize);
    ByteWriter out(bytes);

    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + imageSize);
    out.u32(0);  // two reserved words
    out.u32(pixelOffset);

    out.u32(kInfoHeaderSize);
    out.u32(width);
    out.u32(height);  // positive: bottom row first
    out.u16(1);       // planes
    // The enumerators' values are the bit counts themselves, 24 or 32.
    out.u16(static_cast<std::uint16_t>(depth));
    out.u32(masked ? kBitFields : kUncompressed);
    out.u32(imageSize);
    out.u32(0);  // horizontal resolution
    out.u32(0);  // vertical resolution
    out.u32(0);  // colours used
    out.u32(0);  // important colours
    if (masked) {
        for (const std::uint32_t mask : kMasks) {
            out.u32(mask);
        }
    }

    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < picture.width; ++x) {
            const Rgb rgb = picture.at(x, y);
            out.u8(rgb.blue);
            out.u8(rgb.green);
            out.u8(rgb.red);
            if (masked) {
                out.u8(0);
            }
        }
        // Zero-fills the padding; rows of 4-byte pixels already have full length.
        bytes.resize(rowStart + rowBytes, 0);
    }
    return bytes;
}

}  // namespace bounce::pictures
