#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "profiles/build_profile.h"
#include "profiles/product_name.h"

namespace bounce {

// What all four deliverables say alike about themselves; only the file version is a
// profile's own.
struct ProductIdentity {
    std::string_view productName;
    std::string_view productVersionText;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

inline constexpr ProductIdentity kProductIdentity{
    .productName = kProductName,
    .productVersionText = "1.0.0.0",
    .language = 0x0407,  // German (Germany)
    .codePage = 1252,    // Windows Latin 1
};

// A short text built at compile time, so that the version strings can be laid into the
// executable's read-only data with nothing computed at run time.
class ShortText {
  public:
    constexpr void append(std::string_view text) {
        for (char c : text) {
            chars_[size_++] = c;
        }
    }
    constexpr void append(char c) { chars_[size_++] = c; }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }

  private:
    // Room for four five-digit numbers and three separators.
    std::array<char, 23> chars_{};
    std::size_t size_ = 0;
};

constexpr ShortText decimalText(std::uint16_t number) {
    std::array<char, 5> reversed{};
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    ShortText text;
    while (count > 0) {
        text.append(reversed[--count]);
    }
    return text;
}

// Four upper-case hex digits, as Windows writes language and code page ("0407", "04E4").
constexpr ShortText hexText(std::uint16_t number) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    ShortText text;
    for (int shift = 12; shift >= 0; shift -= 4) {
        text.append(digits[(number >> shift) & 0xF]);
    }
    return text;
}

// "1.0.3.15" with '.', "1,0,3,15" with ',' as a resource script's FILEVERSION wants it.
constexpr ShortText versionText(const std::array<std::uint16_t, 4>& numbers, char separator) {
    ShortText text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text.append(separator);
        }
        text.append(decimalText(numbers[i]).view());
    }
    return text;
}

// The version information of one deliverable. The numeric product version follows the file
// version, while the product-version text stays the product's.
struct VersionInfo {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    ShortText fileVersionText;
    std::string_view productVersionText;
    std::string_view productName;
    std::string_view internalName;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

constexpr VersionInfo versionInfo(const BuildProfile& profile) {
    return {
        .fileVersion = profile.version.fileVersion,
        .productVersion = profile.version.fileVersion,
        .fileVersionText = versionText(profile.version.fileVersion, '.'),
        .productVersionText = kProductIdentity.productVersionText,
        .productName = kProductIdentity.productName,
        .internalName = profile.version.name,
        .language = kProductIdentity.language,
        .codePage = kProductIdentity.codePage,
    };
}

// The string values of a StringFileInfo block, in the order in which they are written.
struct VersionString {
    std::string_view key;
    std::string_view value;
};

constexpr std::array<VersionString, 4> versionStrings(const VersionInfo& info) {
    return {{
        {"FileVersion", info.fileVersionText.view()},
        {"ProductVersion", info.productVersionText},
        {"ProductName", info.productName},
        {"InternalName", info.internalName},
    }};
}

}  // namespace bounce
