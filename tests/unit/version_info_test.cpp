/*
 * Checks that the version data of each deliverable comes out the same in the section bytes made at
 * compile time, in the Windows resource script and in the built ELF executable. The table
 * kDeliverables holds the expected values as literals, and the parameterised tests run once for
 * each of its rows. The expected script is derived from one complete text by replacing version and
 * name, while the executable is read from disk by a small ELF reader. The executables must
 * therefore be built before the tests run, and a new version in a profile needs the same change in
 * the table.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "packaging/windows/version_resource.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "profiles/version_section.h"

namespace bounce {
namespace {

using namespace std::string_view_literals;

TEST(VersionTexts, NumbersAreWrittenWithoutPaddingAndHexWithFourUpperCaseDigits) {
    const struct {
        std::array<std::uint16_t, 4> numbers;
        std::string_view dotted;
        std::string_view commas;
    } rows[] = {
        {{1, 0, 3, 15}, "1.0.3.15", "1,0,3,15"},
        {{0, 0, 0, 0}, "0.0.0.0", "0,0,0,0"},
        {{65535, 65535, 65535, 65535}, "65535.65535.65535.65535", "65535,65535,65535,65535"},
        {{10, 100, 1000, 10000}, "10.100.1000.10000", "10,100,1000,10000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dotted);
        EXPECT_EQ(versionText(row.numbers, '.').view(), row.dotted);
        EXPECT_EQ(versionText(row.numbers, ',').view(), row.commas);
    }
    // The code page 1252 is 4 * 256 + 14 * 16 + 4, hence 04E4; the leading zero has to stay, as
    // the text is four digits wide.
    EXPECT_EQ(hexText(0x0407).view(), "0407");
    EXPECT_EQ(hexText(1252).view(), "04E4");
    EXPECT_EQ(hexText(0xABCD).view(), "ABCD");
    EXPECT_EQ(hexText(0).view(), "0000");
}

// The profile is a template argument, so each one gets a function of its own with its own static
// bytes.
template <const BuildProfile& profile>
std::string_view sectionOf() {
    // constexpr has the section made during compilation, and static keeps the bytes alive after
    // the return, which the returned view depends on.
    static constexpr auto bytes = versionSection<profile>();
    return {bytes.data(), bytes.size()};
}

struct Deliverable {
    const char* name;
    const BuildProfile& profile;
    // A plain function pointer lets the separate instances of sectionOf share one table.
    std::string_view (*section)();
    std::string_view commaVersion;
    std::string_view dottedVersion;
    std::string_view expectedSection;
};

// The sv suffix keeps the whole literal, whereas a conversion from a plain C string would stop at
// the first NUL. It leaves out the NUL the compiler appends, so the last \0 is written out.
const Deliverable kDeliverables[] = {
    {"bounce9", bounce9Profile, sectionOf<bounce9Profile>, "1,0,3,15", "1.0.3.15",
     "FILEVERSION=1,0,3,15\0PRODUCTVERSION=1,0,3,15\0FileVersion=1.0.3.15\0"
     "ProductVersion=1.0.0.0\0ProductName=Tarvo\0InternalName=bounce9\0"
     "Language=0407\0CodePage=1252\0"sv},
    {"bounce15", bounce15Profile, sectionOf<bounce15Profile>, "1,0,3,14", "1.0.3.14",
     "FILEVERSION=1,0,3,14\0PRODUCTVERSION=1,0,3,14\0FileVersion=1.0.3.14\0"
     "ProductVersion=1.0.0.0\0ProductName=Tarvo\0InternalName=bounce15\0"
     "Language=0407\0CodePage=1252\0"sv},
    {"bounce3", bounce3Profile, sectionOf<bounce3Profile>, "1,0,3,17", "1.0.3.17",
     "FILEVERSION=1,0,3,17\0PRODUCTVERSION=1,0,3,17\0FileVersion=1.0.3.17\0"
     "ProductVersion=1.0.0.0\0ProductName=Tarvo\0InternalName=bounce3\0"
     "Language=0407\0CodePage=1252\0"sv},
    {"bouncewide", bouncewideProfile, sectionOf<bouncewideProfile>, "1,0,3,24", "1.0.3.24",
     "FILEVERSION=1,0,3,24\0PRODUCTVERSION=1,0,3,24\0FileVersion=1.0.3.24\0"
     "ProductVersion=1.0.0.0\0ProductName=Tarvo\0InternalName=bouncewide\0"
     "Language=0407\0CodePage=1252\0"sv},
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Deliverable& deliverable, std::ostream* out) {
    *out << deliverable.name;
}

class VersionOf : public ::testing::TestWithParam<Deliverable> {};

// GoogleTest accepts only letters, digits and underscores in these names and wants each one once,
// which a new row's name must respect.
INSTANTIATE_TEST_SUITE_P(Deliverables, VersionOf, ::testing::ValuesIn(kDeliverables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(VersionOf, SectionBytesHoldEveryValue) {
    EXPECT_EQ(GetParam().section(), GetParam().expectedSection);
}

// In a raw string \0 stays a backslash and a zero, as the script spells it. The block name
// 040704E4 joins language 0407 and code page 1252 in hex; LANGUAGE 7, 1 is the same language, as 1
// * 1024 + 7 is 0x0407.
constexpr std::string_view kBounce9Resource = R"(LANGUAGE 7, 1
1 VERSIONINFO
FILEVERSION 1,0,3,15
PRODUCTVERSION 1,0,3,15
FILEFLAGSMASK 0x3fL
FILEFLAGS 0x0L
FILEOS 0x4L
FILETYPE 0x1L
FILESUBTYPE 0x0L
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040704E4"
        BEGIN
            VALUE "FileVersion", "1.0.3.15\0"
            VALUE "ProductVersion", "1.0.0.0\0"
            VALUE "ProductName", "Tarvo\0"
            VALUE "InternalName", "bounce9\0"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x0407, 1252
    END
END
)";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. Starting over would not end for bounce9, whose
    // values are replaced by themselves. An empty from would match everywhere and loop without
    // end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A string value as the resource script writes it: quoted, with its terminating NUL.
std::string resourceValue(std::string_view value) {
    std::string quoted = "\"";
    quoted.append(value).append("\\0\"");
    return quoted;
}

// The other deliverables' scripts are bounce9's with their own version and name.
TEST_P(VersionOf, ResourceScriptIsTheVersionInfoBlock) {
    std::string expected(kBounce9Resource);
    replaceAll(expected, "1,0,3,15", GetParam().commaVersion);
    // The quotes and the \0 belong to the searched text, so only a complete value is replaced and
    // ProductVersion keeps its 1.0.0.0.
    replaceAll(expected, resourceValue("1.0.3.15"), resourceValue(GetParam().dottedVersion));
    replaceAll(expected, resourceValue("bounce9"), resourceValue(GetParam().name));

    EXPECT_EQ(versionResource(GetParam().profile), expected);
}

// The contents of the named section of a 64-bit ELF file, or nothing when the file is no
// such file or has no such section.
std::optional<std::string> elfSection(const std::filesystem::path& path, std::string_view name) {
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto read = [&file]<typename T>(std::uint64_t offset, T& into) {
        // Subtracting after the first check avoids offset + size, which could wrap around in 64
        // bits. With 100 bytes and offset 60, 40 are left, too few for a 64-byte header.
        if (offset > file.size() || file.size() - offset < sizeof into) {
            return false;
        }
        std::memcpy(&into, file.data() + offset, sizeof into);
        return true;
    };
    Elf64_Ehdr header{};
    // A file that cannot be opened gives an empty string and ends here. The class is checked
    // because 32-bit headers are laid out differently.
    if (!read(0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        return std::nullopt;
    }
    Elf64_Shdr names{};
    // e_shstrndx is the index of the section that holds the names of all sections; it is needed
    // before any name can be compared.
    if (!read(header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr), names)) {
        return std::nullopt;
    }
    for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section{};
        if (!read(header.e_shoff + i * sizeof(Elf64_Shdr), section)) {
            return std::nullopt;
        }
        const std::uint64_t nameAt = names.sh_offset + section.sh_name;
        // compare throws when its start lies beyond the end, hence the check first. The NUL is
        // compared as well, so a longer name that merely begins with the wanted one does not
        // match.
        if (nameAt < file.size() &&
            file.compare(nameAt, name.size() + 1, std::string(name) + '\0') == 0) {
            // substr would quietly shorten a section that runs past the end of the file, so such a
            // file counts as unreadable instead.
            if (section.sh_offset > file.size() ||
                file.size() - section.sh_offset < section.sh_size) {
                return std::nullopt;
            }
            return file.substr(section.sh_offset, section.sh_size);
        }
    }
    return std::nullopt;
}

TEST_P(VersionOf, BuiltExecutableCarriesTheSection) {
    const std::filesystem::path executable =
        std::filesystem::path(BOUNCE_DELIVERABLE_DIR) / GetParam().name;
    // Checked separately, so that an executable that was not built is not reported as one without
    // the section.
    ASSERT_TRUE(std::filesystem::exists(executable)) << executable;

    const std::optional<std::string> section = elfSection(executable, ".bounce_version");
    ASSERT_TRUE(section.has_value()) << executable << " has no .bounce_version section";
    // This is the literal the compile-time bytes are compared with, so a failure here alone points
    // to how the section gets into the executable.
    EXPECT_EQ(*section, GetParam().expectedSection);
}

}  // namespace
}  // namespace bounce
