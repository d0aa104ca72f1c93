#pragma once

#include <array>
#include <optional>

#include "engine/stimulus_state.h"

namespace bounce {

// Each table is looked up by the item index of one radio group. An index that a table does
// not list writes nothing, so the fields keep their values.

// Dot size: RadioGroup7 for the left dot, RadioGroup8 for the right one.
inline constexpr std::array<int, 5> kDotPictures{5, 6, 7, 1, 8};

// Stimulus kind (RadioGroup1): the background of every side that shows a dot. The kinds
// "Punktdreieck" and "Punktquadrat" leave the background as it was.
inline constexpr std::array<std::optional<int>, 4> kStimulusBackgrounds{2, 0, std::nullopt,
                                                                        std::nullopt};

// Where a direction takes its pictures from.
enum class PictureSource { Fixed, StimulusBackground, Dot };

struct DirectionEntry {
    PictureSource backgroundSource;
    int backgroundPicture;  // with PictureSource::Fixed
    PictureSource objectSource;
    int objectPicture;  // with PictureSource::Fixed
    int stepX;
    int stepY;
};

// Directions of the full builds (RadioGroup2 to RadioGroup5). "zufällig" moves exactly like
// the second diagonal: nothing in the program is random.
inline constexpr std::array<DirectionEntry, 8> kDirections{{
    {PictureSource::Fixed, 3, PictureSource::Fixed, 3, 0, 0},                         // schwarzes Fenster
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, 0, 0},              // keine
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, +1, 0},             // horizontal
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, 0, +1},             // vertikal
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, +1, -1},            // diagonal, unten nach oben
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, +1, +1},            // diagonal, oben nach unten
    {PictureSource::StimulusBackground, 0, PictureSource::Dot, 0, +1, +1},            // zufällig
    {PictureSource::Fixed, 4, PictureSource::Fixed, 4, 0, 0},                         // weißes Fenster
}};

// Directions of the reduced build: fixed pictures only.
inline constexpr std::array<DirectionEntry, 5> kReducedDirections{{
    {PictureSource::Fixed, 3, PictureSource::Fixed, 3, 0, 0},  // schwarzes Fenster
    {PictureSource::Fixed, 2, PictureSource::Fixed, 4, 0, 0},  // keine
    {PictureSource::Fixed, 2, PictureSource::Fixed, 1, +1, 0},  // horizontal
    {PictureSource::Fixed, 2, PictureSource::Fixed, 1, 0, +1},  // vertikal
    {PictureSource::Fixed, 0, PictureSource::Fixed, 0, 0, 0},  // weißes Fenster
}};

void applyDotSize(int itemIndex, std::int32_t& dotPicture);
void applyStimulusKind(int itemIndex, std::int32_t& stimulusBackground);
// Copies the dot picture and stimulus background as they stand now.
void applyDirection(int itemIndex, SideState& side, std::int32_t dotPicture,
                    std::int32_t stimulusBackground);
void applyReducedDirection(int itemIndex, SideState& side);

}  // namespace bounce
