#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "profiles/build_profile.h"
#include "profiles/version_info.h"

namespace bounce {

// Hands every value of the version information to `emit` as a key and a value: first the
// two numbers under the names a resource script gives them, then the strings, then the
// language and code page.
constexpr void forEachVersionEntry(const VersionInfo& info, auto&& emit) {
    emit("FILEVERSION", versionText(info.fileVersion, ',').view());
    emit("PRODUCTVERSION", versionText(info.productVersion, ',').view());
    for (const VersionString& entry : versionStrings(info)) {
        emit(entry.key, entry.value);
    }
    emit("Language", hexText(info.language).view());
    emit("CodePage", decimalText(info.codePage).view());
}

// The bytes that a deliverable carries in its version section: each value as "key=value"
// with a terminating NUL, so that `strings` and `readelf -p` show one value a line.
template <const BuildProfile& profile>
constexpr auto versionSection() {
    constexpr std::size_t size = [] {
        std::size_t total = 0;
        forEachVersionEntry(versionInfo(profile),
                            [&](std::string_view key, std::string_view value) {
                                total += key.size() + 1 + value.size() + 1;
                            });
        return total;
    }();
    std::array<char, size> bytes{};
    std::size_t at = 0;
    const auto put = [&](std::string_view text) {
        for (char c : text) {
            bytes[at++] = c;
        }
    };
    forEachVersionEntry(versionInfo(profile), [&](std::string_view key, std::string_view value) {
        put(key);
        put("=");
        put(value);
        bytes[at++] = '\0';
    });
    return bytes;
}

}  // namespace bounce
