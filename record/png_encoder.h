#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "record/image_view.h"

namespace bounce::record {

// Turns images into PNG files: 8-bit RGB, not interlaced, and nothing but the image itself
// (no time, no text, no gamma), compressed with fixed settings, so that the same pixels give
// the same bytes on every run. Keeps its buffers from one image to the next.
class PngEncoder {
  public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The whole file; valid until the next call.
    const std::vector<std::uint8_t>& encode(ImageView image);

  private:
    void compress();

    // zlib's stream, made once and reset for every image.
    struct Deflater;
    std::unique_ptr<Deflater> deflater_;
    std::vector<std::uint8_t> filtered_;
    std::vector<std::uint8_t> compressed_;
    std::vector<std::uint8_t> file_;
};

}  // namespace bounce::record
