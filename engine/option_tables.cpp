/*
 * Turns selected item indices into picture numbers and step directions by looking them up in the
 * option tables. Dot size and stimulus kind write values that the full directions then copy into a
 * side, so they must be applied before the direction for a new choice to show. Compile-time checks
 * keep the tables' picture numbers within the picture lists.
 */
#include "engine/option_tables.h"

#include <cstddef>

namespace bounce {

namespace {

// The sign is tested before the cast, since -1, the value for no selection, would become a huge
// unsigned number.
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

// Sets pictures and steps only; the side's position stays as it is. Pictures are copied as
// numbers, so a later change of dot size does not reach the side until a direction is applied
// again.
void applyItem(const DirectionItem& item, SideState& side, std::int32_t dotPicture,
               std::int32_t stimulusBackground) {
    side.backgroundPicture = pick(item.background, dotPicture, stimulusBackground);
    side.objectPicture = pick(item.object, dotPicture, stimulusBackground);
    side.stepX = item.stepX;
    side.stepY = item.stepY;
}

// Choices that are not Fixed are skipped, as their picture number is never used.
template <std::size_t n>
constexpr bool fixedPicturesBelow(const std::array<DirectionItem, n>& table, int count) {
    for (const DirectionItem& item : table) {
        for (const PictureChoice& choice : {item.background, item.object}) {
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
// Dot sizes and stimulus kinds are used with the full picture list only, so they are checked
// against its count. Kinds without a background have nothing to check.
static_assert([] {
    for (const DotSizeItem& item : kDotSizes) {
        if (item.picture < 0 || item.picture >= full_pictures::kCount) {
            return false;
        }
    }
    for (const StimulusKindItem& item : kStimulusKinds) {
        if (item.background &&
            (*item.background < 0 || *item.background >= full_pictures::kCount)) {
            return false;
        }
    }
    return true;
}());

}  // namespace

void applyDotSize(int itemIndex, std::int32_t& dotPicture) {
    if (listed(kDotSizes, itemIndex)) {
        dotPicture = kDotSizes[static_cast<std::size_t>(itemIndex)].picture;
    }
}

void applyStimulusKind(int itemIndex, std::int32_t& stimulusBackground) {
    if (listed(kStimulusKinds, itemIndex)) {
        // Items 2 and 3 have no background, so value_or writes the current value back and the
        // earlier choice stays in force.
        stimulusBackground =
            kStimulusKinds[static_cast<std::size_t>(itemIndex)].background.value_or(
                stimulusBackground);
    }
}

// Item 4, for example, gives the side the stimulus background, its dot picture and the steps +1
// and -1, which move it right and up.
void applyDirection(int itemIndex, SideState& side, std::int32_t dotPicture,
                    std::int32_t stimulusBackground) {
    if (listed(kDirections, itemIndex)) {
        applyItem(kDirections[static_cast<std::size_t>(itemIndex)], side, dotPicture,
                  stimulusBackground);
    }
}

void applyReducedDirection(int itemIndex, SideState& side) {
    if (listed(kReducedDirections, itemIndex)) {
        // The zeros are placeholders that are never read, because every picture in the reduced
        // table is Fixed. An item with another source would get picture 0.
        applyItem(kReducedDirections[static_cast<std::size_t>(itemIndex)], side, 0, 0);
    }
}

}  // namespace bounce
