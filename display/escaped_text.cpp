/*
 * Takes one ASCII byte or one whole UTF-8 character off the front of the text per turn and appends
 * either the text itself or a visible escape. From 0x80 up, characterAt decides whether a
 * well-formed character starts there. Where none does, a single byte is escaped and decoding
 * starts again at the next one, so a broken sequence cannot swallow a good character behind it.
 */
#include "display/escaped_text.h"

#include <cstddef>
#include <cstdint>

namespace bounce {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xFu];
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The length of the well-formed UTF-8 character at the start of `text` (RFC 3629: no overlong
// form, no surrogate, nothing past U+10FFFF), and the character itself; 0 where there is none.
struct Utf8Character {
    std::size_t length = 0;
    std::uint32_t code = 0;
};

// Reads text[0] unchecked, so `text` must not be empty.
Utf8Character characterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t lowest = 0;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and 0xF5 upwards would exceed
    // U+10FFFF.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return {};
        }
        // Six bits per continuation byte: 0xC3 0xA9 gives 0x03 << 6 | 0x29 = 0xE9.
        code = code << 6 | (byte & 0x3Fu);
    }
    // The lead byte alone does not settle these: 0xE0 0x80 0x80 decodes to 0, below 0x800, and
    // 0xF4 0x90 0x80 0x80 to 0x110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {.length = length, .code = code};
}

bool isC1Control(std::uint32_t code) {
    return code >= 0x80 && code <= 0x9F;
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80u) {
            if (byte == '\n') {
                out += "\\n";
            } else if (byte == '\t') {
                out += "\\t";
            } else if (byte == 0x1Bu) {
                out += "\\e";
            } else if (byte == '\\') {
                out += "\\\\";
            } else if (byte < 0x20u || byte == 0x7Fu) {
                appendHex(out, byte);
            } else {
                out += static_cast<char>(byte);
            }
            text.remove_prefix(1);
            continue;
        }
        const Utf8Character character = characterAt(text);
        if (character.length == 0) {
            appendHex(out, byte);
            text.remove_prefix(1);
            continue;
        }
        for (std::size_t i = 0; i < character.length; ++i) {
            // A C1 control can be well-formed UTF-8: U+009B arrives as 0xC2 0x9B and leaves as
            // `\xc2\x9b`.
            if (isC1Control(character.code)) {
                appendHex(out, static_cast<unsigned char>(text[i]));
            } else {
                out += text[i];
            }
        }
        text.remove_prefix(character.length);
    }
    return out;
}

}  // namespace bounce
