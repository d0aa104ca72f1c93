#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bounce::testing {

// An image as 0xRRGGBB values, rows top first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads an 8-bit RGB PNG file with libpng, which checks every checksum on the way. Fails the
// current test and gives an empty image when the file is not one.
RgbImage readPng(const std::filesystem::path& path);

// The names of the file's chunks in their order.
std::vector<std::string> pngChunks(const std::filesystem::path& path);

}  // namespace bounce::testing
