/*
 * Checks the tables that turn the item chosen in a radio group into picture numbers and steps.
 * Each test fills its target with known values, applies one item and compares what is left, so a
 * value that must be kept shows as clearly as one that must be written. Items outside a table, -1
 * for no selection and the first one past the end, must leave everything as it was.
 */
#include <gtest/gtest.h>

#include "engine/option_tables.h"
#include "state_printing.h"

namespace bounce {
namespace {

TEST(DotSize, EveryItemPicksItsPictureAndAnUnlistedItemWritesNothing) {
    const struct {
        int item;
        std::int32_t picture;
    } rows[] = {{0, 5}, {1, 6}, {2, 7}, {3, 1}, {4, 8}, {-1, 42}, {5, 42}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        // 42 is the picture of no item, so finding it afterwards proves that nothing was written.
        std::int32_t dot = 42;
        applyDotSize(row.item, dot);
        EXPECT_EQ(dot, row.picture);
    }
}

// Before and after are background pictures; where they are equal, the item either keeps the old
// one or writes the same one again.
struct KindRow {
    const char* name;
    int item;
    std::int32_t before;
    std::int32_t after;
};

class StimulusKind : public ::testing::TestWithParam<KindRow> {};

// Each kind from both backgrounds the table can leave behind, 0 (also the start value) and 2,
// so that a kind that writes either of them where it should keep the old one shows.
TEST_P(StimulusKind, SetsTheBackgroundOrKeepsTheOneBefore) {
    std::int32_t background = GetParam().before;
    applyStimulusKind(GetParam().item, background);
    EXPECT_EQ(background, GetParam().after);
}

// Item 0 writes 2 and item 1 writes 0, whatever was there. Items 2 and 3 keep the background, so
// their result depends on the kind applied before them.
INSTANTIATE_TEST_SUITE_P(
    FullBuilds, StimulusKind,
    ::testing::Values(KindRow{"ohneFrom0", 0, 0, 2}, KindRow{"ohneFrom2", 0, 2, 2},
                      KindRow{"mitFrom0", 1, 0, 0}, KindRow{"mitFrom2", 1, 2, 0},
                      KindRow{"punktdreieckFrom0", 2, 0, 0}, KindRow{"punktdreieckFrom2", 2, 2, 2},
                      KindRow{"punktquadratFrom0", 3, 0, 0}, KindRow{"punktquadratFrom2", 3, 2, 2},
                      KindRow{"noSelectionFrom2", -1, 2, 2}, KindRow{"pastTheListFrom2", 4, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected side is written as background picture, dot picture, x, y, step in x, step in y.
struct DirectionRow {
    const char* name;
    int item;
    SideState expected;
};

class Direction : public ::testing::TestWithParam<DirectionRow> {};

// Dot picture 7 and stimulus background 2 throughout, so that each row shows which of them
// the direction takes. Positions are never touched.
TEST_P(Direction, SetsPicturesAndSteps) {
    // No row writes 99, 98, 11 or 12, so any of them still present afterwards was left alone.
    // Steps of 1 make a row that must stop the dot show its zeros.
    SideState side{99, 98, 11, 12, 1, 1};
    applyDirection(GetParam().item, side, 7, 2);
    EXPECT_EQ(side, GetParam().expected);
}

// The two window items put one picture, 3 or 4, in both places and ignore the dot and background
// passed in. y grows downwards, so the diagonal from bottom to top has a step of -1 in y.
INSTANTIATE_TEST_SUITE_P(
    FullBuilds, Direction,
    ::testing::Values(DirectionRow{"schwarzesFenster", 0, {3, 3, 11, 12, 0, 0}},
                      DirectionRow{"keine", 1, {2, 7, 11, 12, 0, 0}},
                      DirectionRow{"horizontal", 2, {2, 7, 11, 12, 1, 0}},
                      DirectionRow{"vertikal", 3, {2, 7, 11, 12, 0, 1}},
                      DirectionRow{"diagonalUntenNachOben", 4, {2, 7, 11, 12, 1, -1}},
                      DirectionRow{"diagonalObenNachUnten", 5, {2, 7, 11, 12, 1, 1}},
                      DirectionRow{"zufaellig", 6, {2, 7, 11, 12, 1, 1}},
                      DirectionRow{"weissesFenster", 7, {4, 4, 11, 12, 0, 0}},
                      DirectionRow{"noSelection", -1, {99, 98, 11, 12, 1, 1}},
                      DirectionRow{"pastTheList", 8, {99, 98, 11, 12, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares its rows' type with the full table, but applyReducedDirection takes no dot or background
// picture: the pictures come from the item alone.
class ReducedDirection : public ::testing::TestWithParam<DirectionRow> {};

TEST_P(ReducedDirection, SetsFixedPicturesAndSteps) {
    SideState side{99, 98, 11, 12, 1, 1};
    applyReducedDirection(GetParam().item, side);
    EXPECT_EQ(side, GetParam().expected);
}

// The item numbers differ from the full table: 4 is the white window here and not a diagonal, and
// 5 is already past the end.
INSTANTIATE_TEST_SUITE_P(
    Bouncewide, ReducedDirection,
    ::testing::Values(DirectionRow{"schwarzesFenster", 0, {3, 3, 11, 12, 0, 0}},
                      DirectionRow{"keine", 1, {2, 4, 11, 12, 0, 0}},
                      DirectionRow{"horizontal", 2, {2, 1, 11, 12, 1, 0}},
                      DirectionRow{"vertikal", 3, {2, 1, 11, 12, 0, 1}},
                      DirectionRow{"weissesFenster", 4, {0, 0, 11, 12, 0, 0}},
                      DirectionRow{"noSelection", -1, {99, 98, 11, 12, 1, 1}},
                      DirectionRow{"pastTheList", 5, {99, 98, 11, 12, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
