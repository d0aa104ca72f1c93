// Clipping by rectangles: which pixels two rectangles share, including the cases at the edges
// of a surface where a copy starts before it or only touches it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "display/geometry.h"

namespace bounce {
namespace {

// Rectangles are written as x, y, width, height, and the right and bottom edges are exclusive: {0,
// 0, 4, 4} holds the pixels 0 to 3 in each axis and shares nothing with one that starts at 4.
struct IntersectionCase {
    const char* name;
    Rect a;
    Rect b;
    // Where no pixel is shared this is the default Rect, compared field by field: {5, 5, 0, 0}
    // inside a larger one must give {} and not its own place with no size.
    Rect shared;
};

class RectIntersection : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(RectIntersection, KeepsThePixelsBothHold) {
    const IntersectionCase& c = GetParam();
    // Asked both ways round, because the result must not depend on which rectangle is the
    // receiver.
    EXPECT_EQ(c.a.intersected(c.b), c.shared);
    EXPECT_EQ(c.b.intersected(c.a), c.shared);
}

// The last three cases need edges computed in a type wider than int: INT_MAX - 2 plus a width of
// 10 would overflow. INT_MIN plus a width of INT_MAX ends at -1, so against a rectangle from -5
// the pixels -5 to -2 remain, a width of 4.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RectIntersection,
    ::testing::Values(
        IntersectionCase{"Inside", {2, 3, 4, 5}, {0, 0, 10, 10}, {2, 3, 4, 5}},
        IntersectionCase{"Same", {1, 1, 4, 4}, {1, 1, 4, 4}, {1, 1, 4, 4}},
        IntersectionCase{"Overlapping", {0, 0, 6, 6}, {4, 2, 6, 6}, {4, 2, 2, 4}},
        IntersectionCase{"Disjoint", {0, 0, 3, 3}, {10, 10, 3, 3}, {}},
        IntersectionCase{"DisjointInOneAxisOnly", {0, 0, 3, 3}, {1, 10, 3, 3}, {}},
        IntersectionCase{"TouchingRightEdge", {0, 0, 4, 4}, {4, 0, 4, 4}, {}},
        IntersectionCase{"TouchingBottomEdge", {0, 0, 4, 4}, {0, 4, 4, 4}, {}},
        IntersectionCase{"TouchingCorner", {0, 0, 4, 4}, {4, 4, 4, 4}, {}},
        IntersectionCase{"OnePixelOverlap", {0, 0, 4, 4}, {3, 3, 4, 4}, {3, 3, 1, 1}},
        IntersectionCase{"NegativeOrigin", {-3, -2, 5, 5}, {0, 0, 10, 10}, {0, 0, 2, 3}},
        IntersectionCase{"NegativeOriginWhollyBefore", {-5, 0, 5, 5}, {0, 0, 10, 10}, {}},
        IntersectionCase{"BothNegative", {-10, -10, 8, 8}, {-4, -6, 10, 10}, {-4, -6, 2, 4}},
        IntersectionCase{"EmptyWidth", {2, 2, 0, 5}, {0, 0, 10, 10}, {}},
        IntersectionCase{"EmptyHeight", {2, 2, 5, 0}, {0, 0, 10, 10}, {}},
        IntersectionCase{"BothEmpty", {}, {}, {}},
        IntersectionCase{"EmptyInsideTheOther", {5, 5, 0, 0}, {0, 0, 10, 10}, {}},
        IntersectionCase{"ReachingPastTheIntRange",
                         {INT_MAX - 2, 0, 10, 1},
                         {0, 0, INT_MAX, 1},
                         {INT_MAX - 2, 0, 2, 1}},
        IntersectionCase{
            "FromTheLowestIntReachingIn", {INT_MIN, 0, INT_MAX, 1}, {-5, 0, 10, 1}, {-5, 0, 4, 1}},
        IntersectionCase{"FromTheLowestIntEndingBefore", {INT_MIN, 0, 100, 1}, {-5, 0, 10, 1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative size counts as empty just as 0 does, while a negative origin does not matter.
TEST(Rect, IsEmptyWithoutWidthOrHeight) {
    EXPECT_TRUE((Rect{3, 3, 0, 2}).isEmpty());
    EXPECT_TRUE((Rect{3, 3, 2, 0}).isEmpty());
    EXPECT_TRUE((Rect{3, 3, -1, 2}).isEmpty());
    EXPECT_FALSE((Rect{-3, -3, 1, 1}).isEmpty());
}

}  // namespace
}  // namespace bounce
