#include "engine/option_tables.h"

#include <cstddef>

namespace bounce {

namespace {

template <typename Table>
bool listed(const Table& table, int itemIndex) {
    return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < table.size();
}

std::int32_t pick(const PictureChoice& choice, std::int32_t dotPicture,
                  std::int32_t stimulusBackground) {
    switch (choice.source) {
        case PictureSource::StimulusBackground:
            return stimulusBackground;
        case PictureSource::Dot:
            return dotPicture;
        case PictureSource::Fixed:
            break;
    }
    return choice.picture;
}

void applyEntry(const DirectionEntry& entry, SideState& side, std::int32_t dotPicture,
                std::int32_t stimulusBackground) {
    side.backgroundPicture = pick(entry.background, dotPicture, stimulusBackground);
    side.objectPicture = pick(entry.object, dotPicture, stimulusBackground);
    side.stepX = entry.stepX;
    side.stepY = entry.stepY;
}

template <std::size_t n>
constexpr bool fixedPicturesBelow(const std::array<DirectionEntry, n>& table, int count) {
    for (const DirectionEntry& entry : table) {
        for (const PictureChoice& choice : {entry.background, entry.object}) {
            if (choice.source == PictureSource::Fixed &&
                (choice.picture < 0 || choice.picture >= count)) {
                return false;
            }
        }
    }
    return true;
}

// Every picture the tables name is an item of the picture lists of the builds that use them.
static_assert(fixedPicturesBelow(kDirections, full_pictures::kCount));
static_assert(fixedPicturesBelow(kReducedDirections, wide_pictures::kCount));
static_assert([] {
    for (int picture : kDotPictures) {
        if (picture < 0 || picture >= full_pictures::kCount) {
            return false;
        }
    }
    for (std::optional<int> picture : kStimulusBackgrounds) {
        if (picture && (*picture < 0 || *picture >= full_pictures::kCount)) {
            return false;
        }
    }
    return true;
}());

}  // namespace

void applyDotSize(int itemIndex, std::int32_t& dotPicture) {
    if (listed(kDotPictures, itemIndex)) {
        dotPicture = kDotPictures[static_cast<std::size_t>(itemIndex)];
    }
}

void applyStimulusKind(int itemIndex, std::int32_t& stimulusBackground) {
    if (listed(kStimulusBackgrounds, itemIndex)) {
        stimulusBackground =
            kStimulusBackgrounds[static_cast<std::size_t>(itemIndex)].value_or(stimulusBackground);
    }
}

void applyDirection(int itemIndex, SideState& side, std::int32_t dotPicture,
                    std::int32_t stimulusBackground) {
    if (listed(kDirections, itemIndex)) {
        applyEntry(kDirections[static_cast<std::size_t>(itemIndex)], side, dotPicture,
                   stimulusBackground);
    }
}

void applyReducedDirection(int itemIndex, SideState& side) {
    if (listed(kReducedDirections, itemIndex)) {
        applyEntry(kReducedDirections[static_cast<std::size_t>(itemIndex)], side, 0, 0);
    }
}

}  // namespace bounce
