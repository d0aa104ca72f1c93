#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/stimulus_state.h"
#include "profiles/picture_slots.h"

namespace bounce {

// Each radio group of the properties dialog is one table here: every item's caption as the
// group shows it, beside what a start writes for it. The forms build their items from these
// tables and bounce-record finds an item by its caption in them, so a group offers exactly the
// items a start looks up. A start looks an item up by its index; an index that a table does
// not list writes nothing, so the fields keep their values.

// Dot size (RadioGroup7 for the left dot, RadioGroup8 for the right one).
struct DotSizeItem {
    std::string_view caption;
    int picture = 0;
};

inline constexpr std::array<DotSizeItem, 5> kDotSizes{{
    {.caption = "klein", .picture = full_pictures::kDot5},
    {.caption = "größer", .picture = full_pictures::kDot10},
    {.caption = "groß", .picture = full_pictures::kDot15},
    {.caption = "am größten", .picture = full_pictures::kObject},
    {.caption = "Quadrat", .picture = full_pictures::kSquare},
}};

// Stimulus kind (RadioGroup1): the background of every side that shows a dot. Nothing for a
// kind that leaves the background as it was.
struct StimulusKindItem {
    std::string_view caption;
    std::optional<int> background;
};

inline constexpr std::array<StimulusKindItem, 4> kStimulusKinds{{
    {.caption = "einzelner Punkt ohne Hintergrundpunkte", .background = full_pictures::kWhite},
    {.caption = "einzelner Punkt mit Hintergrundpunkten",
     .background = full_pictures::kRandomField},
    {.caption = "Punktdreieck", .background = std::nullopt},
    {.caption = "Punktquadrat", .background = std::nullopt},
}};

// Where a direction takes a picture from.
enum class PictureSource { Fixed, StimulusBackground, Dot };

struct PictureChoice {
    PictureSource source = PictureSource::Fixed;
    int picture = 0;  // with PictureSource::Fixed
};

constexpr PictureChoice fixedPicture(int picture) {
    return {.source = PictureSource::Fixed, .picture = picture};
}
inline constexpr PictureChoice kStimulusBackground{.source = PictureSource::StimulusBackground};
inline constexpr PictureChoice kDotOfTheSide{.source = PictureSource::Dot};

// Direction (RadioGroup2 to RadioGroup5).
struct DirectionItem {
    std::string_view caption;
    PictureChoice background;
    PictureChoice object;
    int stepX = 0;
    int stepY = 0;
};

// Directions of the full builds. "zufällig" moves exactly like the second diagonal: nothing in
// the program is random.
inline constexpr std::array<DirectionItem, 8> kDirections{{
    {.caption = "schwarzes Fenster",
     .background = fixedPicture(full_pictures::kBlack),
     .object = fixedPicture(full_pictures::kBlack),
     .stepX = 0,
     .stepY = 0},
    {.caption = "keine",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = 0,
     .stepY = 0},
    {.caption = "horizontal",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = +1,
     .stepY = 0},
    {.caption = "vertikal",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = 0,
     .stepY = +1},
    {.caption = "diagonal (links unten nach rechts oben)",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = +1,
     .stepY = -1},
    {.caption = "diagonal (links oben nach rechts unten)",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = +1,
     .stepY = +1},
    {.caption = "zufällig",
     .background = kStimulusBackground,
     .object = kDotOfTheSide,
     .stepX = +1,
     .stepY = +1},
    {.caption = "weißes Fenster",
     .background = fixedPicture(full_pictures::kKeyedWhite),
     .object = fixedPicture(full_pictures::kKeyedWhite),
     .stepX = 0,
     .stepY = 0},
}};

// Directions of the reduced build: fixed pictures only.
inline constexpr std::array<DirectionItem, 5> kReducedDirections{{
    {.caption = "schwarzes Fenster",
     .background = fixedPicture(wide_pictures::kBlack),
     .object = fixedPicture(wide_pictures::kBlack),
     .stepX = 0,
     .stepY = 0},
    {.caption = "keine",
     .background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kKeyedWhite),
     .stepX = 0,
     .stepY = 0},
    {.caption = "horizontal",
     .background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kObject),
     .stepX = +1,
     .stepY = 0},
    {.caption = "vertikal",
     .background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kObject),
     .stepX = 0,
     .stepY = +1},
    {.caption = "weißes Fenster",
     .background = fixedPicture(wide_pictures::kWhite),
     .object = fixedPicture(wide_pictures::kWhite),
     .stepX = 0,
     .stepY = 0},
}};

// The captions of a table's items in its order, as its radio group lists them.
template <typename Item, std::size_t n>
constexpr std::array<std::string_view, n> itemCaptions(const std::array<Item, n>& table) {
    std::array<std::string_view, n> captions{};
    for (std::size_t i = 0; i < n; ++i) {
        captions[i] = table[i].caption;
    }
    return captions;
}

void applyDotSize(int itemIndex, std::int32_t& dotPicture);
void applyStimulusKind(int itemIndex, std::int32_t& stimulusBackground);
// Copies the dot picture and stimulus background as they stand now.
void applyDirection(int itemIndex, SideState& side, std::int32_t dotPicture,
                    std::int32_t stimulusBackground);
void applyReducedDirection(int itemIndex, SideState& side);

}  // namespace bounce
