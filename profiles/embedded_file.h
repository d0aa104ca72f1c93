#pragma once

#include <cstdint>
#include <span>

namespace bounce {

// A file built into the program; nothing is read from disk at run time.
struct EmbeddedFile {
    std::span<const std::uint8_t> bytes;
};

}  // namespace bounce
