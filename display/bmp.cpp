/*
 * Turns a BMP file held in memory into a Picture of RGB pixels, top row first. decodeBmp checks
 * the signature, header, size, pixel format and length in turn, and throws BmpError at the first
 * mismatch, before it allocates the picture. The copy loop has no bounds checks of its own and
 * relies on these.
 */
#include "display/bmp.h"

#include <cstddef>
#include <string>

namespace bounce {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Lowest byte first on every host: the bytes 36 00 00 00 (hex) give 54.
std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) {
        throw BmpError("bitmap ends inside its header");
    }
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 2 > bytes.size()) {
        throw BmpError("bitmap ends inside its header");
    }
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

Picture decodeBmp(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
        throw BmpError("not a BMP file");
    }
    const std::uint32_t pixelOffset = read32(file, 10);
    const std::size_t info = kFileHeaderSize;
    if (read32(file, info) != kInfoHeaderSize) {
        throw BmpError("unsupported bitmap header");
    }
    const auto width = static_cast<std::int32_t>(read32(file, info + 4));
    const auto height = static_cast<std::int32_t>(read32(file, info + 8));
    const std::uint16_t planes = read16(file, info + 12);
    const std::uint16_t bitsPerPixel = read16(file, info + 14);
    const std::uint32_t compression = read32(file, info + 16);
    // A negative height marks rows stored top first; it is refused because the copy below takes
    // them bottom first.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || planes != 1) {
        throw BmpError("unsupported bitmap size or planes");
    }
    if (bitsPerPixel == 24) {
        if (compression != kUncompressed) {
            throw BmpError("24-bit bitmap must be uncompressed");
        }
    } else if (bitsPerPixel == 32) {
        // The masks follow the 40-byte header, at byte 54, beyond what the first size check
        // covers, so read32 checks their bounds. Requiring these values lets both depths share one
        // copy loop.
        const std::size_t masks = kFileHeaderSize + kInfoHeaderSize;
        if (compression != kBitFields || read32(file, masks) != 0x00FF0000u ||
            read32(file, masks + 4) != 0x0000FF00u || read32(file, masks + 8) != 0x000000FFu) {
            throw BmpError("32-bit bitmap must carry red, green and blue masks");
        }
    } else {
        throw BmpError("bitmap must have 24 or 32 bits per pixel, not " +
                       std::to_string(bitsPerPixel));
    }

    const std::size_t bytesPerPixel = bitsPerPixel / 8u;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, stored as 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bytesPerPixel + 3u) & ~3u;
    const std::size_t rows = static_cast<std::size_t>(height);
    // The offset is compared first, as the unsigned subtraction would otherwise wrap round.
    if (pixelOffset > file.size() || file.size() - pixelOffset < rowBytes * rows) {
        throw BmpError("bitmap ends inside its pixels");
    }

    Picture picture{width, height, {}};
    picture.pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        // Stored bottom row first.
        const std::uint8_t* row = file.data() + pixelOffset + (rows - 1 - y) * rowBytes;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const std::uint8_t* p = row + x * bytesPerPixel;
            // Bytes lie blue, green, red; a fourth one is ignored.
            picture.pixels[y * static_cast<std::size_t>(width) + x] = Rgb{p[2], p[1], p[0]};
        }
    }
    return picture;
}

}  // namespace bounce
