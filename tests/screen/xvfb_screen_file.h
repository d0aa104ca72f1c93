#pragma once

#include <cstddef>
#include <string>

namespace bounce::screen {

// The screen of an Xvfb started with -fbdir: a file holding an XWD image (a header with the
// geometry, the colour map's entries, then the pixels row by row), which the server maps into
// its memory and draws into directly. Mapped here too, it shows every pixel as the server
// writes it, without a request to the server.
class XvfbScreenFile {
  public:
    // Throws std::runtime_error when the file cannot be mapped or holds no image Xvfb writes.
    explicit XvfbScreenFile(const std::string& path);
    ~XvfbScreenFile();
    XvfbScreenFile(const XvfbScreenFile&) = delete;
    XvfbScreenFile& operator=(const XvfbScreenFile&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerPixel() const { return bytesPerPixel_; }
    // The bytes of the pixel at (x, y) and of the ones right of it in its row.
    const std::byte* pixels(int x, int y) const;

  private:
    void* mapping_ = nullptr;
    std::size_t size_ = 0;
    const std::byte* rows_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int bytesPerPixel_ = 0;
    std::size_t bytesPerRow_ = 0;
};

}  // namespace bounce::screen
