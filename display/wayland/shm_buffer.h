#pragma once

#include <cstddef>
#include <cstdint>

struct wl_buffer;
struct wl_shm;

namespace bounce {

// The unused byte of every XRGB8888 pixel the fields hand the compositor is all ones. A
// compositor ignores it on the screen, but copies it into its own XRGB output as it is, and
// whatever reads that output as ARGB, weston's screenshots among them, takes it for the alpha
// of premultiplied pixels: with a 0 there, every colour would read as black.
inline constexpr std::uint32_t kUnusedByteOpaque = 0xFF000000u;

// One XRGB8888 image in memory shared with the compositor. From the commit that shows it until
// the compositor releases it, the compositor may read it at any time, so nothing draws into it
// meanwhile (busy).
class ShmBuffer {
  public:
    ShmBuffer(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return buffer_; }
    std::uint8_t* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }

    bool busy() const { return busy_; }
    // The buffer is attached and committed: the compositor holds it until it releases it.
    void handOver() { busy_ = true; }
    // What the compositor's wl_buffer.release delivers.
    void released() { busy_ = false; }

  private:
    int width_;
    int height_;
    std::size_t size_;
    std::uint8_t* pixels_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    bool busy_ = false;
};

}  // namespace bounce
