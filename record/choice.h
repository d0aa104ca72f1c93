#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bounce::record {

// The item a choice names among the captions of one radio group: the caption as the group
// shows it (an "&" only marks an accelerator and is left out), whatever the case of its
// letters, umlauts included, or the item's index counted from 0. Nothing if it names none.
std::optional<int> findItem(std::span<const std::string_view> captions, std::string_view choice);

// A whole decimal number from `lowest` to `highest`, nothing else.
std::optional<int> parseNumber(std::string_view text, int lowest, int highest);

}  // namespace bounce::record
