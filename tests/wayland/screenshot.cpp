#include "screenshot.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bounce::testing {

std::uint32_t Screenshot::at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2];
}

namespace {

std::optional<Screenshot> readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return std::nullopt;
    }
    // weston saves the output's unused fourth byte as alpha, whatever it holds; read as it is,
    // it would have libpng blend the colours with the background.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    Screenshot shot;
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    shot.rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        shot.rgb.insert(shot.rgb.end(), rgba.begin() + i, rgba.begin() + i + 3);
    }
    return shot;
}

}  // namespace

std::optional<Screenshot> takeScreenshot() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bounce_screenshot.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    const fs::path folder(pattern);
    const std::string command = "cd '" + folder.string() + "' && weston-screenshooter";
    std::optional<Screenshot> shot;
    if (std::system(command.c_str()) == 0) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                shot = readPng(entry.path());
            }
        }
    }
    fs::remove_all(folder);
    return shot;
}

}  // namespace bounce::testing
