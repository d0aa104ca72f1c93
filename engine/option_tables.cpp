#include "engine/option_tables.h"

#include <span>

namespace bounce {

namespace {

template <typename Table>
bool listed(const Table& table, int itemIndex) {
    return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < table.size();
}

std::int32_t pick(PictureSource source, int fixed, std::int32_t dotPicture,
                  std::int32_t stimulusBackground) {
    switch (source) {
        case PictureSource::StimulusBackground:
            return stimulusBackground;
        case PictureSource::Dot:
            return dotPicture;
        case PictureSource::Fixed:
            break;
    }
    return fixed;
}

void applyEntry(const DirectionEntry& entry, SideState& side, std::int32_t dotPicture,
                std::int32_t stimulusBackground) {
    side.backgroundPicture =
        pick(entry.backgroundSource, entry.backgroundPicture, dotPicture, stimulusBackground);
    side.objectPicture =
        pick(entry.objectSource, entry.objectPicture, dotPicture, stimulusBackground);
    side.stepX = entry.stepX;
    side.stepY = entry.stepY;
}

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
