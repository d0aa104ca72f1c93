#include "display/decimal_text.h"

#include <array>
#include <charconv>

namespace bounce {

std::string decimalText(double value, int decimals) {
    // Room for any double in fixed notation: up to 309 digits before the point.
    std::array<char, 400> text{};
    const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value,
                                                      std::chars_format::fixed, decimals);
    return std::string(text.data(), result.ptr);
}

}  // namespace bounce
