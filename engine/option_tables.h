#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/stimulus_state.h"
#include "profiles/picture_slots.h"

namespace bounce {

// Each table is looked up by the item index of one radio group. An index that a table does
// not list writes nothing, so the fields keep their values.

// Dot size (RadioGroup7 for the left dot, RadioGroup8 for the right one), by item:
// "klein", "größer", "groß", "am größten", "Quadrat".
inline constexpr std::array<int, 5> kDotPictures{full_pictures::kDot5, full_pictures::kDot10,
                                                 full_pictures::kDot15, full_pictures::kObject,
                                                 full_pictures::kSquare};

// Stimulus kind (RadioGroup1): the background of every side that shows a dot, by item:
// "einzelner Punkt ohne Hintergrundpunkte", "einzelner Punkt mit Hintergrundpunkten",
// "Punktdreieck", "Punktquadrat". The last two leave the background as it was.
inline constexpr std::array<std::optional<int>, 4> kStimulusBackgrounds{
    full_pictures::kWhite, full_pictures::kRandomField, std::nullopt, std::nullopt};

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

struct DirectionEntry {
    PictureChoice background;
    PictureChoice object;
    int stepX = 0;
    int stepY = 0;
};

// Directions of the full builds (RadioGroup2 to RadioGroup5). "zufällig" moves exactly like
// the second diagonal: nothing in the program is random.
inline constexpr std::array<DirectionEntry, 8> kDirections{{
    // schwarzes Fenster
    {.background = fixedPicture(full_pictures::kBlack),
     .object = fixedPicture(full_pictures::kBlack),
     .stepX = 0,
     .stepY = 0},
    // keine
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = 0, .stepY = 0},
    // horizontal
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = +1, .stepY = 0},
    // vertikal
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = 0, .stepY = +1},
    // diagonal (links unten nach rechts oben)
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = +1, .stepY = -1},
    // diagonal (links oben nach rechts unten)
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = +1, .stepY = +1},
    // zufällig
    {.background = kStimulusBackground, .object = kDotOfTheSide, .stepX = +1, .stepY = +1},
    // weißes Fenster
    {.background = fixedPicture(full_pictures::kKeyedWhite),
     .object = fixedPicture(full_pictures::kKeyedWhite),
     .stepX = 0,
     .stepY = 0},
}};

// Directions of the reduced build: fixed pictures only.
inline constexpr std::array<DirectionEntry, 5> kReducedDirections{{
    // schwarzes Fenster
    {.background = fixedPicture(wide_pictures::kBlack),
     .object = fixedPicture(wide_pictures::kBlack),
     .stepX = 0,
     .stepY = 0},
    // keine
    {.background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kKeyedWhite),
     .stepX = 0,
     .stepY = 0},
    // horizontal
    {.background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kObject),
     .stepX = +1,
     .stepY = 0},
    // vertikal
    {.background = fixedPicture(wide_pictures::kRandomField),
     .object = fixedPicture(wide_pictures::kObject),
     .stepX = 0,
     .stepY = +1},
    // weißes Fenster
    {.background = fixedPicture(wide_pictures::kWhite),
     .object = fixedPicture(wide_pictures::kWhite),
     .stepX = 0,
     .stepY = 0},
}};

void applyDotSize(int itemIndex, std::int32_t& dotPicture);
void applyStimulusKind(int itemIndex, std::int32_t& stimulusBackground);
// Copies the dot picture and stimulus background as they stand now.
void applyDirection(int itemIndex, SideState& side, std::int32_t dotPicture,
                    std::int32_t stimulusBackground);
void applyReducedDirection(int itemIndex, SideState& side);

}  // namespace bounce
