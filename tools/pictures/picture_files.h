#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace bounce::pictures {

// One stored picture: its file name under profiles/pictures/ and its bytes.
struct PictureFile {
    std::string_view name;
    std::vector<std::uint8_t> bytes;
};

// Every stored picture of the four deliverables, each made anew from its recipe; the same
// bytes on every run. What the searches settled on is written to `log` when one is given.
std::vector<PictureFile> makePictureFiles(std::ostream* log = nullptr);

}  // namespace bounce::pictures
