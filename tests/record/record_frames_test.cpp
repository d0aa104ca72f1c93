// The frames bounce-record writes: the rectangle both fields span, each field at its place,
// black between them, the colours a desktop of the chosen depth shows. Expected pixels are
// worked out by hand from the field places and the pictures.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "png_file.h"
#include "record_run.h"

namespace bounce::testing {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Records and reads back one frame.
RgbImage recordFrame(std::vector<std::string> arguments, int step, ScratchFolder& scratch) {
    arguments.insert(arguments.end(),
                     {"--out", (scratch / "out").string(), "--steps", std::to_string(step)});
    const Outcome outcome = runRecord(arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05d.png", step);
    return readPng(scratch / "out" / name);
}

// The first pixel that differs from what `expected` gives for its place, in words.
std::string firstDifference(const RgbImage& image,
                            const std::function<std::uint32_t(int x, int y)>& expected) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != expected(x, y)) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d) is %06X, not %06X", x, y, image.at(x, y),
                              expected(x, y));
                return text;
            }
        }
    }
    return {};
}

struct FillCase {
    std::string name;
    std::string depth;
    std::uint32_t shown;
};

// Failures name the case, not its bytes.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class FullBuildFill : public ::testing::TestWithParam<FillCase> {};

// "weißes Fenster" draws nothing, so each field shows the background colour the start filled
// it with: 165 columns of it, 138 black ones between the fields (x 462 to 600 of the window),
// 165 more.
TEST_P(FullBuildFill, ShowsBothFieldsAtTheirPlacesWithTheDesktopsColours) {
    ScratchFolder scratch;
    const RgbImage frame =
        recordFrame({"bounce9", "--left",
                     "wei\xC3\x9F"
                     "es fenster",
                     "--right", "7", "--background", "123456", "--depth", GetParam().depth},
                    2, scratch);
    ASSERT_EQ(frame.width, 468);
    ASSERT_EQ(frame.height, 165);
    EXPECT_EQ(
        firstDifference(
            frame, [&](int x, int) { return x < 165 || x >= 303 ? GetParam().shown : kBlack; }),
        "");
    EXPECT_EQ(pngChunks(scratch / "out" / "frame-00002.png"),
              (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

INSTANTIATE_TEST_SUITE_P(
    Depths, FullBuildFill,
    ::testing::Values(FillCase{"depth32", "32", 0x123456},
                      // RGB565 keeps 5, 6 and 5 bits (0x12 >> 3 = 2, 0x34 >> 2 = 13,
                      // 0x56 >> 3 = 10); a display widens them by repeating the top bits.
                      FillCase{"depth16", "16", 0x103452},
                      // RGB555 keeps 5 bits of each (2, 0x34 >> 3 = 6, 10).
                      FillCase{"depth15", "15", 0x103152}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// bounce3 on white: the 19 x 19 black square of "Quadrat" at the left dot's start (80, 80),
// and the right one a step of 5 to the right, at (85, 80) of the right field (x 303 + 85).
TEST(Frames, DrawTheDotsAtTheirPositionsInEachField) {
    ScratchFolder scratch;
    const RgbImage frame = recordFrame({"bounce3", "--kind", "0", "--left", "keine", "--right",
                                        "horizontal", "--left-dot", "quadrat", "--right-dot", "4"},
                                       1, scratch);
    ASSERT_EQ(frame.width, 468);
    ASSERT_EQ(frame.height, 165);
    const auto inSquare = [](int x, int y, int left, int top) {
        return x >= left && x < left + 19 && y >= top && y < top + 19;
    };
    EXPECT_EQ(firstDifference(frame,
                              [&](int x, int y) {
                                  if (x >= 165 && x < 303) {
                                      return kBlack;
                                  }
                                  return inSquare(x, y, 80, 80) || inSquare(x, y, 303 + 85, 80)
                                             ? kBlack
                                             : kWhite;
                              }),
              "");
}

// bouncewide: 513 + 508 columns sharing x 512, 705 rows. Left "keine" draws the 511 columns
// of its random field and leaves its columns 511 and 512 black; right "weißes Fenster" draws
// its 500 white columns twice, at (0, 0) and at (170, 420), leaving its columns 500 to 507
// black above row 420. Column 512 is the right field's first: white, not the left's black.
TEST(Frames, BouncewideShowsTheRightFieldOverTheLeftInTheSharedColumn) {
    ScratchFolder scratch;
    const RgbImage frame = recordFrame({"bouncewide", "--left", "keine", "--right",
                                        "WEI\xC3\x9F"
                                        "ES FENSTER"},
                                       1, scratch);
    ASSERT_EQ(frame.width, 1020);
    ASSERT_EQ(frame.height, 705);
    int blackCells = 0;
    for (int y = 0; y < 705; ++y) {
        for (int x = 0; x < 511; ++x) {
            ASSERT_TRUE(frame.at(x, y) == kBlack || frame.at(x, y) == kWhite) << x << ", " << y;
            blackCells += frame.at(x, y) == kBlack;
        }
    }
    // About half of a random field is black.
    EXPECT_GT(blackCells, 705 * 511 * 4 / 10);
    EXPECT_LT(blackCells, 705 * 511 * 6 / 10);
    EXPECT_EQ(firstDifference(frame,
                              [&](int x, int y) {
                                  if (x < 511) {
                                      return frame.at(x, y);
                                  }
                                  if (x == 511 || (x >= 1012 && y < 420)) {
                                      return kBlack;
                                  }
                                  return kWhite;
                              }),
              "");
}

}  // namespace
}  // namespace bounce::testing
