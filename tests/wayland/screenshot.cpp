#include "screenshot.h"

#include <X11/X.h>
#include <X11/XWDFile.h>
#include <png.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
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
    // it would have libpng blend the colours with the background. A picture without alpha, as
    // grim saves it, is read as opaque.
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

// A PNG file that `command` saves in a folder of its own, which it is given first and which is
// removed afterwards: the picture, or nothing where the command failed or saved none.
template <typename Command>
std::optional<Screenshot> pngScreenshot(Command command) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bounce_screenshot.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    const fs::path folder(pattern);
    std::optional<Screenshot> shot;
    if (std::system(command(folder).c_str()) == 0) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                shot = readPng(entry.path());
            }
        }
    }
    fs::remove_all(folder);
    return shot;
}

// weston's output, which weston-screenshooter saves in the folder it runs in under a name of
// its own choosing.
std::optional<Screenshot> westonScreenshot() {
    return pngScreenshot([](const std::filesystem::path& folder) {
        return "cd '" + folder.string() + "' && weston-screenshooter";
    });
}

// The output of a compositor that lets clients copy its outputs (wlroots' screencopy, which
// sway offers), as grim saves it: the one output, pixel for pixel, with nothing of a pointer,
// as sway draws none where it has no pointer device.
std::optional<Screenshot> grimScreenshot() {
    return pngScreenshot([](const std::filesystem::path& folder) {
        return "grim '" + (folder / "output.png").string() + "'";
    });
}

// The places of an XWD header's fields, counted in 32-bit numbers.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kFileVersion = 1;
constexpr std::size_t kPixmapFormat = 2;
constexpr std::size_t kWidth = 4;
constexpr std::size_t kHeight = 5;
constexpr std::size_t kByteOrder = 7;
constexpr std::size_t kBitsPerPixel = 11;
constexpr std::size_t kBytesPerLine = 12;
constexpr std::size_t kVisualClass = 13;
constexpr std::size_t kRedMask = 14;
constexpr std::size_t kGreenMask = 15;
constexpr std::size_t kBlueMask = 16;
constexpr std::size_t kColours = 19;

// A number of `size` bytes at `at`, in the order given.
std::uint32_t number(const std::uint8_t* at, int size, bool mostSignificantFirst) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const std::uint32_t byte = at[mostSignificantFirst ? i : size - 1 - i];
        value = value << 8 | byte;
    }
    return value;
}

// One of the colours a true-colour pixel holds, as 8 bits, or nothing where its mask is not 8
// bits wide: a test that compares pixels exactly wants the server's 8 bits as they are.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    static std::optional<Channel> from(std::uint32_t mask) {
        if (std::popcount(mask) != 8 || (mask >> std::countr_zero(mask)) != 0xff) {
            return std::nullopt;
        }
        return Channel{mask, std::countr_zero(mask)};
    }
    std::uint8_t in(std::uint32_t pixel) const {
        return static_cast<std::uint8_t>((pixel & mask) >> shift);
    }
};

// An XWD file as xwd writes it: a header with the geometry, 32-bit numbers most significant
// byte first whatever the machine, the window's name, the colour map's entries, then the pixels
// row by row in the server's byte order. Only the true-colour images of 24 and 32 bits a pixel
// that Xvfb's 24-bit screens give are read.
std::optional<Screenshot> readXwd(const std::vector<std::uint8_t>& file) {
    if (file.size() < sz_XWDheader) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t index) { return number(&file[4 * index], 4, true); };
    const std::uint32_t bitsPerPixel = field(kBitsPerPixel);
    const std::uint32_t visual = field(kVisualClass);
    const std::optional<Channel> red = Channel::from(field(kRedMask));
    const std::optional<Channel> green = Channel::from(field(kGreenMask));
    const std::optional<Channel> blue = Channel::from(field(kBlueMask));
    const std::size_t width = field(kWidth);
    const std::size_t height = field(kHeight);
    const std::size_t bytesPerLine = field(kBytesPerLine);
    const int bytesPerPixel = static_cast<int>(bitsPerPixel / 8);
    const std::size_t first =
        std::size_t{field(kHeaderSize)} + std::size_t{field(kColours)} * sz_XWDColor;
    if (field(kFileVersion) != XWD_FILE_VERSION || field(kPixmapFormat) != ZPixmap ||
        (bitsPerPixel != 24 && bitsPerPixel != 32) ||
        (visual != TrueColor && visual != DirectColor) || !red || !green || !blue ||
        bytesPerLine < width * bytesPerPixel || first + bytesPerLine * height > file.size()) {
        return std::nullopt;
    }
    const bool mostSignificantFirst = field(kByteOrder) == MSBFirst;
    Screenshot shot;
    shot.width = static_cast<int>(width);
    shot.height = static_cast<int>(height);
    shot.rgb.reserve(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &file[first + y * bytesPerLine];
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel =
                number(row + x * bytesPerPixel, bytesPerPixel, mostSignificantFirst);
            shot.rgb.push_back(red->in(pixel));
            shot.rgb.push_back(green->in(pixel));
            shot.rgb.push_back(blue->in(pixel));
        }
    }
    return shot;
}

// The nested compositor's window on its Xvfb, which has no window manager: the window shows
// the output's pixels, unscaled and without a frame, and as no other window lies over it,
// what xwd reads of it is the output.
std::optional<Screenshot> xwdScreenshot() {
    const char* display = std::getenv("COMPOSITOR_INPUT_DISPLAY");
    const char* window = std::getenv("COMPOSITOR_SCREENSHOT_WINDOW");
    if (display == nullptr || window == nullptr) {
        std::fprintf(stderr,
                     "COMPOSITOR_SCREENSHOT is xwd, but COMPOSITOR_INPUT_DISPLAY or "
                     "COMPOSITOR_SCREENSHOT_WINDOW is not set\n");
        return std::nullopt;
    }
    const std::string command =
        std::string("xwd -silent -display '") + display + "' -id '" + window + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> file;
    std::uint8_t buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        file.insert(file.end(), buffer, buffer + read);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return readXwd(file);
}

}  // namespace

std::optional<Screenshot> takeScreenshot() {
    const char* source = std::getenv("COMPOSITOR_SCREENSHOT");
    if (source == nullptr || *source == '\0') {
        return westonScreenshot();
    }
    if (std::string_view(source) == "xwd") {
        return xwdScreenshot();
    }
    if (std::string_view(source) == "grim") {
        return grimScreenshot();
    }
    std::fprintf(stderr, "COMPOSITOR_SCREENSHOT=%s names no way to take a screenshot\n", source);
    return std::nullopt;
}

std::optional<bool> inputDisplayShowsPointer() {
    const char* name = std::getenv("COMPOSITOR_INPUT_DISPLAY");
    if (name == nullptr) {
        name = std::getenv("WESTON_INPUT_DISPLAY");
    }
    if (name == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    std::optional<bool> shown;
    if (xcb_connection_has_error(connection) == 0) {
        // The extension answers only a client that has said which version it speaks.
        std::free(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0),
            nullptr));
        xcb_xfixes_get_cursor_image_reply_t* image = xcb_xfixes_get_cursor_image_reply(
            connection, xcb_xfixes_get_cursor_image(connection), nullptr);
        if (image != nullptr) {
            // A pointer shows where any of its pixels is not fully transparent.
            const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(image);
            const int count = xcb_xfixes_get_cursor_image_cursor_image_length(image);
            shown = std::any_of(pixels, pixels + count,
                                [](std::uint32_t pixel) { return (pixel >> 24) != 0; });
            std::free(image);
        }
    }
    xcb_disconnect(connection);
    return shown;
}

}  // namespace bounce::testing
