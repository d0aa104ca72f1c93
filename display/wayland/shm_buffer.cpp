/*
 * Backs one image with an anonymous memory file that this process maps for drawing and the
 * compositor reads through a wl_buffer. The constructor creates the file, maps it, blackens it and
 * wraps it in a pool, in that order; a failing file or mapping step throws SetUpError with the
 * asked size. From then on the release event comes back through the listener and clears the busy
 * mark that handOver() sets.
 */
#include "display/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

#include "display/field_output.h"

namespace bounce {

namespace {

void onRelease(void* data, wl_buffer*) {
    static_cast<ShmBuffer*>(data)->released();
}

constexpr wl_buffer_listener kBufferListener = {.release = onRelease};

}  // namespace

ShmBuffer::ShmBuffer(wl_shm* shm, int width, int height)
    : width_(width),
      height_(height),
      size_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    const int file = memfd_create("bounce-field", MFD_CLOEXEC);
    if (file < 0) {
        throw SetUpError(SetUpFailure::TooLarge, {.width = width, .height = height});
    }
    if (ftruncate(file, static_cast<off_t>(size_)) != 0) {
        close(file);
        throw SetUpError(SetUpFailure::TooLarge, {.width = width, .height = height});
    }
    // MAP_SHARED makes what is drawn here visible to the compositor, which maps the same file.
    void* memory = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) {
        close(file);
        throw SetUpError(SetUpFailure::TooLarge, {.width = width, .height = height});
    }
    pixels_ = static_cast<std::uint8_t*>(memory);
    // A new buffer shows black: every channel 0, the unused byte as kUnusedByteOpaque says.
    std::fill_n(reinterpret_cast<std::uint32_t*>(pixels_), size_ / 4, kUnusedByteOpaque);
    wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(size_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride(), WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the memory; the pool and the file are needed no longer.
    wl_shm_pool_destroy(pool);
    close(file);
    // The listener keeps this object's address, which is why the class can't be copied.
    wl_buffer_add_listener(buffer_, &kBufferListener, this);
}

ShmBuffer::~ShmBuffer() {
    // The proxy goes first, so that no release event can reach an object that is being destroyed.
    wl_buffer_destroy(buffer_);
    munmap(pixels_, size_);
}

}  // namespace bounce
