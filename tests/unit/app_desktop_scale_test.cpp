// The scale the forms take from the desktop's settings, as Qt would take it: the user's factor
// times the screen's, the screen's from its dpi where no factor names it.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop_scale.h"

namespace bounce {
namespace {

// The scale is the expected result; settings left out of a case keep the defaults of
// ScaleSettings.
struct ScaleCase {
    const char* name;
    ScaleSettings settings;
    ScaledScreen screen;
    double scale;
};

class DesktopScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScale, IsTheUsersFactorTimesTheScreens) {
    EXPECT_DOUBLE_EQ(desktopScale(GetParam().settings, GetParam().screen), GetParam().scale);
}

// A logical dpi of 96 stands for a factor of 1, so kHiDpi gives 192 / 96 = 2 where no setting
// names a factor for the screen.
const ScaledScreen kPlain{.name = "DP-1", .index = 0, .logicalDpi = 96.0};
const ScaledScreen kHiDpi{.name = "DP-1", .index = 0, .logicalDpi = 192.0};
const ScaledScreen kSecond{.name = "HDMI-1", .index = 1, .logicalDpi = 96.0};

// A user's factor of 1.5 on kHiDpi gives 1.5 * 2 = 3, but a screen factor of 1.5 replaces the 2
// and gives 1.5. In "2;1" the screen's index picks the entry, so kSecond at index 1 takes 1. With
// scaling off the dpi no longer counts, yet the factors still multiply: 2 * 1.5 = 3. Neither "big"
// nor "-2" is taken as a factor, which leaves the 2 from the dpi.
INSTANTIATE_TEST_SUITE_P(
    Settings, DesktopScale,
    ::testing::Values(
        ScaleCase{"Nothing", {}, kPlain, 1.0}, ScaleCase{"XftDpi192", {}, kHiDpi, 2.0},
        ScaleCase{"XftDpi144", {}, {.name = "DP-1", .index = 0, .logicalDpi = 144.0}, 1.5},
        ScaleCase{"QtScaleFactor", {.scaleFactor = "1.25"}, kPlain, 1.25},
        ScaleCase{"QtScaleFactorTimesDpi", {.scaleFactor = "1.5"}, kHiDpi, 3.0},
        ScaleCase{"ScreenFactorStandsForTheDpi", {.screenScaleFactors = "1.5"}, kHiDpi, 1.5},
        ScaleCase{"ScreenFactorsByOrder", {.screenScaleFactors = "2;1"}, kSecond, 1.0},
        ScaleCase{"ScreenFactorsByName", {.screenScaleFactors = "DP-1=1;HDMI-1=2"}, kSecond, 2.0},
        ScaleCase{"ScreenNotNamedTakesItsDpi", {.screenScaleFactors = "DP-1=3"}, kSecond, 1.0},
        ScaleCase{"HighDpiScalingOffLeavesTheDpi", {.enableHighDpiScaling = "0"}, kHiDpi, 1.0},
        ScaleCase{"HighDpiScalingOffKeepsTheFactors",
                  {.scaleFactor = "2", .screenScaleFactors = "1.5", .enableHighDpiScaling = "0"},
                  kPlain,
                  3.0},
        ScaleCase{"NoNumbers", {.scaleFactor = "big", .screenScaleFactors = "-2"}, kHiDpi, 2.0},
        ScaleCase{"ADecimalCommaIsNoNumber", {.scaleFactor = "1,5"}, kPlain, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
