/*
 * Decodes PNG files and lists their chunks for tests. One function goes through libpng's
 * simplified reading API and reports failures to the running test. The other walks the raw bytes
 * without decoding, and gives an empty list when the file cannot be opened.
 */
#include "png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <iterator>

namespace bounce::testing {

RgbImage readPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        return {};
    }
    // Up to here the format describes the file; the assignment below tells libpng what to deliver,
    // so another kind of file fails the test but is still converted.
    EXPECT_EQ(image.format, PNG_FORMAT_RGB) << path << " is not 8-bit RGB";
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        png_image_free(&image);
        return {};
    }
    RgbImage result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    result.pixels.reserve(bytes.size() / 3);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        result.pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                                bytes[i + 2]);
    }
    return result;
}

std::vector<std::string> pngChunks(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> chunks;
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                                   std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
        chunks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // Length, name and checksum take 4 bytes each: a chunk at 8 with 13 data bytes puts the
        // next at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return chunks;
}

}  // namespace bounce::testing
