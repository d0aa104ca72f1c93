// The positions bounce-record writes, step by step, against values worked out by hand from
// the motion rules: start places, step × speed, and the eight edge tests with each
// deliverable's bounds.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "record_run.h"

namespace bounce::testing {
namespace {

struct PositionCase {
    std::string name;
    std::vector<std::string> arguments;
    int steps;
    // Rows at chosen steps, each with the dots at the places the rules give.
    std::vector<PositionRow> rows;
};

// Failures name the case, not its bytes.
void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << c.name;
}

class Positions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Positions, FollowTheMotionRulesFromTheStartPlaces) {
    const PositionCase& c = GetParam();
    ScratchFolder scratch;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(),
                     {"--out", (scratch / "out").string(), "--steps", std::to_string(c.steps)});
    const Outcome outcome = runRecord(arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    const std::vector<PositionRow> rows = readPositions(scratch / "out" / "positions.csv");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.steps));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].step, static_cast<int>(i) + 1);
    }
    for (const PositionRow& expected : c.rows) {
        const PositionRow& row = rows[static_cast<std::size_t>(expected.step) - 1];
        EXPECT_EQ(row, expected) << "step " << expected.step << ": left (" << row.leftX << ", "
                                 << row.leftY << "), right (" << row.rightX << ", " << row.rightY
                                 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deliverables, Positions,
    ::testing::Values(
        // Both dots start at (64, 65), speed 5, down to the right. The left dot turns at y 130
        // (step 13), x 159 (19), y 0 (39) and x -1 (51); the right one at x 134 (14), y 160
        // (19), x -1 (41) and y 0 (51).
        PositionCase{
            "bounce9_worked_example",
            {"bounce9", "--left", "diagonal (links oben nach rechts unten)", "--right", "5"},
            60,
            {{1, 69, 70, 69, 70},
             {13, 129, 130, 129, 130},
             {14, 134, 125, 134, 135},
             {19, 159, 100, 109, 160},
             {20, 154, 95, 104, 155},
             {39, 59, 0, 9, 60},
             {40, 54, 5, 4, 55},
             {41, 49, 10, -1, 50},
             {42, 44, 15, 4, 45},
             {51, -1, 60, 49, 0},
             {52, 4, 65, 54, 5}}},
        // "schwarzes Fenster" on both sides: nothing moves.
        PositionCase{
            "bounce9_start_selections", {"bounce9"}, 3, {{1, 64, 65, 64, 65}, {3, 64, 65, 64, 65}}},
        // Speed 7. Left up to the right: turns at y -5 (step 10), x 155 (13), y 135 (30), x -6
        // (36). Right horizontal: turns at x 134 (10) and x -6 (30), y stays 65.
        PositionCase{"bounce15_up_and_horizontal",
                     {"bounce15", "--left", "Diagonal (links unten nach rechts oben)", "--right",
                      "HORIZONTAL", "--speed", "7"},
                     40,
                     {{1, 71, 58, 71, 65},
                      {9, 127, 2, 127, 65},
                      {10, 134, -5, 134, 65},
                      {11, 141, 2, 127, 65},
                      {13, 155, 16, 113, 65},
                      {14, 148, 23, 106, 65},
                      {30, 36, 135, -6, 65},
                      {31, 29, 128, 1, 65},
                      {36, -6, 93, 36, 65},
                      {37, 1, 86, 43, 65}}},
        // Start (80, 80), speed 10, margins of 3: turns above 162 and at 0. The directions come
        // from the Transfer-Test groups.
        PositionCase{"bounce3_transfer_test",
                     {"bounce3", "--transfer-test", "--left", "vertikal", "--right",
                      "zuf\xC3\xA4llig", "--speed", "10"},
                     30,
                     {{1, 80, 90, 90, 90},
                      {8, 80, 160, 160, 160},
                      {9, 80, 170, 170, 170},
                      {10, 80, 160, 160, 160},
                      {26, 80, 0, 0, 0},
                      {27, 80, 10, 10, 10}}},
        // Left (340, 420) down: turns at y 565 (step 29) and 300 (82). Right (170, 420) to the
        // right: turns at x 265 (19) and 40 (64).
        PositionCase{"bouncewide_vertical_and_horizontal",
                     {"bouncewide", "--left", "vertikal", "--right", "horizontal"},
                     90,
                     {{1, 340, 425, 175, 420},
                      {18, 340, 510, 260, 420},
                      {19, 340, 515, 265, 420},
                      {20, 340, 520, 260, 420},
                      {29, 340, 565, 215, 420},
                      {30, 340, 560, 210, 420},
                      {64, 340, 390, 40, 420},
                      {65, 340, 385, 45, 420},
                      {82, 340, 300, 130, 420},
                      {83, 340, 305, 135, 420}}},
        PositionCase{"bouncewide_start_selections",
                     {"bouncewide"},
                     2,
                     {{1, 340, 420, 170, 420}, {2, 340, 420, 170, 420}}}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bounce::testing
