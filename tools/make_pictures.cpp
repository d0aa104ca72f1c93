// Writes every stored picture of the four deliverables into a directory, the same bytes on
// every run. Usage: make_pictures <output-dir>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/pictures/picture_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_pictures <output-dir>\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    for (const auto& file : bounce::pictures::makePictureFiles(&std::cout)) {
        const std::filesystem::path path = directory / file.name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        if (!out) {
            std::cerr << "make_pictures: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
