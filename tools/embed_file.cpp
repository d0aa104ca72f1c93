// Writes a C++ source that builds one file into the program as an EmbeddedFile.
// Usage: embed_file <input> <output.cpp> <name in bounce::pictures>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: embed_file <input> <output.cpp> <name>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "embed_file: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::ofstream out(argv[2], std::ios::binary);
    out << "// Made at build time from " << argv[1] << "; do not edit.\n"
        << "#include <cstdint>\n\n#include \"profiles/pictures.h\"\n\nnamespace {\n\n"
        << "alignas(4) constexpr std::uint8_t kBytes[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 24 == 0 ? "\n    " : " ") << static_cast<unsigned>(bytes[i]) << ',';
    }
    out << "\n};\n\n}  // namespace\n\nnamespace bounce::pictures {\n\nconst EmbeddedFile "
        << argv[3] << "{kBytes};\n\n}  // namespace bounce::pictures\n";
    if (!out) {
        std::cerr << "embed_file: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
