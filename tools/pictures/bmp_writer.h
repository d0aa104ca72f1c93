#pragma once

#include <cstdint>
#include <vector>

#include "display/picture.h"

namespace bounce::pictures {

// The two stored forms: 24-bit BGR, or 32-bit words with red, green and blue masks.
enum class BitDepth { Bgr24 = 24, Masked32 = 32 };

// A whole BMP file: file header, 40-byte info header, the three masks for 32 bits, then the
// rows bottom-up, each padded to 4 bytes. No resolution and no colour table, so that the
// bytes depend on the pixels alone.
std::vector<std::uint8_t> encodeBmp(const Picture& picture, BitDepth depth);

}  // namespace bounce::pictures
