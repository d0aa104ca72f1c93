/*
 * The constructor maps the whole file read-only and shared, decodes the geometry from the header
 * and checks it against the file's size, throwing if anything disagrees. What passes leaves a
 * pointer to the first row, from which pixels() finds an address by arithmetic alone. Those
 * addresses point into the mapping, so they last only as long as the object.
 */
#include "xvfb_screen_file.h"

#include <X11/X.h>
#include <X11/XWDFile.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cstdint>
#include <stdexcept>

namespace bounce::screen {

namespace {

// The header's fields are 32-bit numbers, most significant byte first, as XWD files keep
// them whatever the machine.
std::uint32_t field(const std::byte* header, std::size_t index) {
    // Field 4 starts at byte 16; bytes 00 00 05 00 there give 1280.
    const std::byte* at = header + 4 * index;
    return std::to_integer<std::uint32_t>(at[0]) << 24 |
           std::to_integer<std::uint32_t>(at[1]) << 16 |
           std::to_integer<std::uint32_t>(at[2]) << 8 | std::to_integer<std::uint32_t>(at[3]);
}

// The places of the header's fields, counted in 32-bit numbers.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kFileVersion = 1;
constexpr std::size_t kPixmapFormat = 2;
constexpr std::size_t kWidth = 4;
constexpr std::size_t kHeight = 5;
constexpr std::size_t kBitsPerPixel = 11;
constexpr std::size_t kBytesPerLine = 12;
constexpr std::size_t kColours = 19;

}  // namespace

XvfbScreenFile::XvfbScreenFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        throw std::runtime_error("cannot open the screen file " + path);
    }
    struct stat status {};
    // A file shorter than the header is never mapped, so the field reads below stay inside the
    // mapping; it ends in the throw below, as a failed fstat does.
    if (fstat(file, &status) == 0 && static_cast<std::size_t>(status.st_size) >= sz_XWDheader) {
        size_ = static_cast<std::size_t>(status.st_size);
        mapping_ = mmap(nullptr, size_, PROT_READ, MAP_SHARED, file, 0);
    }
    // The mapping outlives the descriptor, and closing here covers the failure path too.
    close(file);
    if (mapping_ == nullptr || mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::runtime_error("cannot map the screen file " + path);
    }
    const auto* header = static_cast<const std::byte*>(mapping_);
    const std::uint32_t bitsPerPixel = field(header, kBitsPerPixel);
    width_ = static_cast<int>(field(header, kWidth));
    height_ = static_cast<int>(field(header, kHeight));
    bytesPerPixel_ = static_cast<int>(bitsPerPixel / 8);
    bytesPerRow_ = field(header, kBytesPerLine);
    // The pixels follow the header and the colour entries of 12 bytes each: a 160-byte header with
    // 256 colours puts them at 3232.
    const std::size_t first = std::size_t{field(header, kHeaderSize)} +
                              std::size_t{field(header, kColours)} * sz_XWDColor;
    if (field(header, kFileVersion) != XWD_FILE_VERSION ||
        field(header, kPixmapFormat) != ZPixmap || bitsPerPixel % 8 != 0 || bytesPerPixel_ == 0 ||
        bytesPerRow_ < static_cast<std::size_t>(width_) * bytesPerPixel_ ||
        first + bytesPerRow_ * static_cast<std::size_t>(height_) > size_) {
        // The destructor does not run when the constructor throws.
        munmap(mapping_, size_);
        throw std::runtime_error("the screen file " + path + " holds no screen image");
    }
    rows_ = header + first;
}

XvfbScreenFile::~XvfbScreenFile() {
    munmap(mapping_, size_);
}

const std::byte* XvfbScreenFile::pixels(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ &&
           "a place off the screen: the caller's rectangles must lie on it");
    // Rows are stepped by their stored length, which may exceed the width's bytes: with 5120 per
    // row and 4 per pixel, (10, 2) lies at 10280.
    return rows_ + static_cast<std::size_t>(y) * bytesPerRow_ +
           static_cast<std::size_t>(x) * bytesPerPixel_;
}

}  // namespace bounce::screen
