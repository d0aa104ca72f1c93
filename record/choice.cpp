#include "record/choice.h"

#include <charconv>
#include <string>

namespace bounce::record {

namespace {

// The captions are German UTF-8: besides ASCII letters, the umlauts have capitals of two
// bytes each (0xC3 0x84 "Ä" to 0xC3 0xA4 "ä" and so on). "ß" has no capital in the captions'
// spelling and stays as it is.
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '&') {
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        out += static_cast<char>(c);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const bool capitalUmlaut = next == 0x84 || next == 0x96 || next == 0x9C;
            out += static_cast<char>(capitalUmlaut ? next + 0x20 : next);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::optional<int> parseNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || rest != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> findItem(std::span<const std::string_view> captions, std::string_view choice) {
    if (const auto index = parseNumber(choice, 0, static_cast<int>(captions.size()) - 1)) {
        return index;
    }
    const std::string wanted = folded(choice);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (folded(captions[i]) == wanted) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace bounce::record
