#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "display/picture.h"

namespace bounce {

class BmpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a BMP file in the stored form of the pictures: a 40-byte info header, 24-bit BGR
// uncompressed or 32-bit with red/green/blue masks 0x00FF0000/0x0000FF00/0x000000FF, rows
// bottom-up, each padded to 4 bytes, no colour table. Anything else throws BmpError.
Picture decodeBmp(std::span<const std::uint8_t> file);

}  // namespace bounce
