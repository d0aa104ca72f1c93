// The pixel formats of the desktops the fields are drawn on: how a colour becomes a device value
// in each, what raw fill values stand for, and which visuals of the X server are drawn exactly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "display/pixel_format.h"
#include "display/visual_format.h"

namespace bounce {
namespace {

// Pins colour conversion from 8-bit channels to device values, and the choice of a pixel format
// for an X visual. The tests start with the widening of one channel to 10 bits, go on to whole
// pixels packed by encodePixel and read back by decodePixel, and then to raw fill values, which
// must land on the same device values as the matching colours in the 10-bit formats. The last two
// tables decide which visuals get a format and which depths count as supported. The tables share
// no mutable state, so the tests can run in any order.
struct WidenCase {
    std::uint8_t channel;
    DeviceColour widened;
};

class TenBitChannel : public ::testing::TestWithParam<WidenCase> {};

// The 10-bit value is the channel shifted up by two with its own top two bits put in the gap. So
// 0x40 gives 0x100 + 1 = 0x101, and 0xFF gives 0x3FC + 3 = 0x3FF. A plain shift would leave white
// at 0x3FC, short of full brightness.
TEST_P(TenBitChannel, RepeatsTheTopBitsBelowTheChannel) {
    EXPECT_EQ(widenTo10Bits(GetParam().channel), GetParam().widened);
}

// The levels sit on both sides of each change in the top two bits or at the ends of the range:
// 0x3F still adds 0, 0x40 adds 1, 0x7F adds 1 and 0x80 adds 2. The test name shows the channel in
// decimal, so 0x40 runs as Level64.
INSTANTIATE_TEST_SUITE_P(
    Levels, TenBitChannel,
    ::testing::Values(WidenCase{0x00, 0x000}, WidenCase{0x01, 0x004}, WidenCase{0x3F, 0x0FC},
                      WidenCase{0x40, 0x101}, WidenCase{0x7F, 0x1FD}, WidenCase{0x80, 0x202},
                      WidenCase{0xC0, 0x303}, WidenCase{0xFE, 0x3FB}, WidenCase{0xFF, 0x3FF}),
    [](const auto& info) { return "Level" + std::to_string(info.param.channel); });

// Goes through all 256 levels in both 10-bit formats. Widening must keep the order of the greys
// and lose nothing, or a colour read back from the screen would differ from the one drawn.
TEST(TenBitChannel, EveryLevelStaysALevelOfItsOwnAndNarrowsBackExactly) {
    for (const PixelFormat format : {PixelFormat::X2r10g10b10, PixelFormat::X2b10g10r10}) {
        DeviceColour previous = 0;
        for (int level = 0; level < 256; ++level) {
            const auto v = static_cast<std::uint8_t>(level);
            const DeviceColour grey = encodePixel(format, Rgb{v, v, v});
            // Level 0 has no predecessor, and black encodes to 0, the starting value of previous,
            // so a strict comparison would fail there.
            if (level > 0) {
                EXPECT_GT(grey, previous) << level;
            }
            previous = grey;
            // One channel at a time shows a channel that spills into its neighbour or comes back
            // in the wrong place. The grey alone could not show a swap, as its three channels are
            // equal.
            for (const Rgb rgb : {Rgb{v, 0, 0}, Rgb{0, v, 0}, Rgb{0, 0, v}, Rgb{v, v, v}}) {
                EXPECT_EQ(decodePixel(format, encodePixel(format, rgb)), rgb) << level;
            }
        }
    }
}

struct ConversionCase {
    const char* name;
    PixelFormat format;
    Rgb rgb;
    DeviceColour device;
};

class ColourConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ColourConversion, GivesTheDeviceValueOfTheFormat) {
    const ConversionCase& c = GetParam();
    // The message adds the expected value in hex, where the channel boundaries are easier to read
    // than in decimal.
    EXPECT_EQ(encodePixel(c.format, c.rgb), c.device) << std::hex << c.device;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
// Sets just the top bit of each channel. In 10 bits that widens to 0x202, so the repeated bits
// show up in the packed value, 0x20280A02.
constexpr Rgb kMidGrey{0x80, 0x80, 0x80};
// Three different channels, so that a swapped pair or a wrong shift changes the result. In Rgb565
// they become 2, 13 and 10, which pack to 0x1000 + 0x01A0 + 0x000A = 0x11AA.
constexpr Rgb kMixed{0x12, 0x34, 0x56};
// 252 and 7: the bits that a 5-bit channel drops.
constexpr Rgb kNearWhite{252, 252, 252};
// 7 >> 3 is 0 and 252 >> 3 is 31, so in Rgb555 these two become black and white themselves. In 10
// bits 252 becomes 0x3F3, which stays distinct from white's 0x3FF.
constexpr Rgb kNearBlack{7, 7, 7};

// The two 10-bit formats differ in which end holds red: full red is 0x3FF00000 in one and 0x3FF in
// the other, while white is the same in both. The 5-bit and 6-bit channels are cut down by
// dropping low bits, without rounding.
INSTANTIATE_TEST_SUITE_P(
    Formats, ColourConversion,
    ::testing::Values(
        ConversionCase{"Xrgb8888White", PixelFormat::Xrgb8888, kWhite, 0xFFFFFF},
        ConversionCase{"Xrgb8888Mixed", PixelFormat::Xrgb8888, kMixed, 0x123456},
        ConversionCase{"Rgb565White", PixelFormat::Rgb565, kWhite, 0xFFFF},
        ConversionCase{"Rgb565Mixed", PixelFormat::Rgb565, kMixed, 0x11AA},
        ConversionCase{"Rgb555Black", PixelFormat::Rgb555, kBlack, 0x0000},
        ConversionCase{"Rgb555White", PixelFormat::Rgb555, kWhite, 0x7FFF},
        ConversionCase{"Rgb555Red", PixelFormat::Rgb555, kRed, 0x7C00},
        ConversionCase{"Rgb555Green", PixelFormat::Rgb555, kGreen, 0x03E0},
        ConversionCase{"Rgb555Blue", PixelFormat::Rgb555, kBlue, 0x001F},
        ConversionCase{"Rgb555MidGrey", PixelFormat::Rgb555, kMidGrey, 0x4210},
        ConversionCase{"Rgb555Mixed", PixelFormat::Rgb555, kMixed, 0x08CA},
        ConversionCase{"Rgb555NearWhiteIsWhite", PixelFormat::Rgb555, kNearWhite, 0x7FFF},
        ConversionCase{"Rgb555NearBlackIsBlack", PixelFormat::Rgb555, kNearBlack, 0x0000},
        ConversionCase{"X2r10g10b10Black", PixelFormat::X2r10g10b10, kBlack, 0x00000000},
        ConversionCase{"X2r10g10b10White", PixelFormat::X2r10g10b10, kWhite, 0x3FFFFFFF},
        ConversionCase{"X2r10g10b10Red", PixelFormat::X2r10g10b10, kRed, 0x3FF00000},
        ConversionCase{"X2r10g10b10Green", PixelFormat::X2r10g10b10, kGreen, 0x000FFC00},
        ConversionCase{"X2r10g10b10Blue", PixelFormat::X2r10g10b10, kBlue, 0x000003FF},
        ConversionCase{"X2r10g10b10MidGrey", PixelFormat::X2r10g10b10, kMidGrey, 0x20280A02},
        ConversionCase{"X2r10g10b10Mixed", PixelFormat::X2r10g10b10, kMixed, 0x04834159},
        ConversionCase{"X2r10g10b10NearWhiteIsNotWhite", PixelFormat::X2r10g10b10, kNearWhite,
                       0x3F3FCFF3},
        ConversionCase{"X2b10g10r10White", PixelFormat::X2b10g10r10, kWhite, 0x3FFFFFFF},
        ConversionCase{"X2b10g10r10Red", PixelFormat::X2b10g10r10, kRed, 0x000003FF},
        ConversionCase{"X2b10g10r10Blue", PixelFormat::X2b10g10r10, kBlue, 0x3FF00000},
        ConversionCase{"X2b10g10r10Mixed", PixelFormat::X2b10g10r10, kMixed, 0x15934048}),
    [](const auto& info) { return std::string(info.param.name); });

// Here raw is the number a caller passes as a fill value, laid out as 0xRRGGBB, and device is what
// must reach the drawable in the given format.
struct RawFillCase {
    const char* name;
    PixelFormat format;
    DeviceColour raw;
    DeviceColour device;
};

class RawFill : public ::testing::TestWithParam<RawFillCase> {};

// A raw fill value means what it means on a 32-bit XRGB desktop; only 10-bit formats need it
// widened, the others take it as it is and keep their low bits.
TEST_P(RawFill, IsReadAsThe24BitValueItIsOnTheDesktopsTheProgramWasWrittenFor) {
    const RawFillCase& c = GetParam();
    EXPECT_EQ(rawFillValue(c.format, c.raw), c.device) << std::hex << rawFillValue(c.format, c.raw);
}

// The 16-bit rows expect 0x00FFFFFF back untouched, not 0xFFFF, so callers must not take the
// result to fit the format's width. In the 10-bit rows the value is split into channels and packed
// anew: 0x00FF0000 ends up in the low bits of X2b10g10r10 as 0x3FF.
INSTANTIATE_TEST_SUITE_P(
    Formats, RawFill,
    ::testing::Values(
        RawFillCase{"Xrgb8888White", PixelFormat::Xrgb8888, 0x00FFFFFF, 0x00FFFFFF},
        RawFillCase{"Rgb565White", PixelFormat::Rgb565, 0x00FFFFFF, 0x00FFFFFF},
        RawFillCase{"Rgb555White", PixelFormat::Rgb555, 0x00FFFFFF, 0x00FFFFFF},
        RawFillCase{"X2r10g10b10White", PixelFormat::X2r10g10b10, 0x00FFFFFF, 0x3FFFFFFF},
        RawFillCase{"X2r10g10b10Black", PixelFormat::X2r10g10b10, 0, 0},
        RawFillCase{"X2r10g10b10Red", PixelFormat::X2r10g10b10, 0x00FF0000, 0x3FF00000},
        RawFillCase{"X2r10g10b10MidGrey", PixelFormat::X2r10g10b10, 0x00808080, 0x20280A02},
        RawFillCase{"X2b10g10r10White", PixelFormat::X2b10g10r10, 0x00FFFFFF, 0x3FFFFFFF},
        RawFillCase{"X2b10g10r10Red", PixelFormat::X2b10g10r10, 0x00FF0000, 0x000003FF},
        RawFillCase{"X2b10g10r10Black", PixelFormat::X2b10g10r10, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout lists the class, depth, bits per pixel, the red, green and blue masks, and the byte
// order. An empty format means that the visual is refused.
struct VisualCase {
    const char* name;
    VisualLayout layout;
    std::optional<PixelFormat> format;
};

class VisualFormat : public ::testing::TestWithParam<VisualCase> {};

// Many refused rows differ from an accepted one in a single property, such as the class, the
// depth, the pixel size or the byte order. Loosening one comparison in pixelFormatFor therefore
// makes a row fail instead of letting wrong colours through.
TEST_P(VisualFormat, IsDrawnExactlyOrRefused) {
    EXPECT_EQ(pixelFormatFor(GetParam().layout), GetParam().format);
}

constexpr auto kTrueColor = VisualLayout::Class::TrueColor;
// Stands for both the palette and the DirectColor rows. DirectColor masks can equal those of
// TrueColor, but its channels go through a colour map, so the class has to be compared as well as
// the masks.
constexpr auto kOther = VisualLayout::Class::Other;
constexpr auto kNative = std::endian::native;
// The byte order opposite to the host's, worked out at compile time so that the refused rows hold
// on little-endian and big-endian machines alike.
constexpr auto kSwapped =
    std::endian::native == std::endian::little ? std::endian::big : std::endian::little;

// The layouts as X servers describe them: Xvfb's at depths 8, 15, 16, 24 and 30, a deep-colour
// driver's with blue in the high bits, and the ones no server of this program's desktops offers
// as its default but that a server may have.
INSTANTIATE_TEST_SUITE_P(
    Visuals, VisualFormat,
    ::testing::Values(
        VisualCase{"TrueColor24",
                   {kTrueColor, 24, 32, 0xFF0000, 0x00FF00, 0x0000FF, kNative},
                   PixelFormat::Xrgb8888},
        VisualCase{"TrueColor16",
                   {kTrueColor, 16, 16, 0xF800, 0x07E0, 0x001F, kNative},
                   PixelFormat::Rgb565},
        VisualCase{"TrueColor15",
                   {kTrueColor, 15, 16, 0x7C00, 0x03E0, 0x001F, kNative},
                   PixelFormat::Rgb555},
        VisualCase{"TrueColor30",
                   {kTrueColor, 30, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, kNative},
                   PixelFormat::X2r10g10b10},
        VisualCase{"TrueColor30BlueHigh",
                   {kTrueColor, 30, 32, 0x000003FF, 0x000FFC00, 0x3FF00000, kNative},
                   PixelFormat::X2b10g10r10},
        VisualCase{"PseudoColor8", {kOther, 8, 8, 0, 0, 0, kNative}, std::nullopt},
        VisualCase{"TrueColor8", {kTrueColor, 8, 8, 0x07, 0x38, 0xC0, kNative}, std::nullopt},
        VisualCase{
            "DirectColor24", {kOther, 24, 32, 0xFF0000, 0x00FF00, 0x0000FF, kNative}, std::nullopt},
        VisualCase{"DirectColor30",
                   {kOther, 30, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, kNative},
                   std::nullopt},
        VisualCase{"Argb32Only",
                   {kTrueColor, 32, 32, 0xFF0000, 0x00FF00, 0x0000FF, kNative},
                   std::nullopt},
        VisualCase{"BlueHigh24",
                   {kTrueColor, 24, 32, 0x0000FF, 0x00FF00, 0xFF0000, kNative},
                   std::nullopt},
        VisualCase{
            "Packed24", {kTrueColor, 24, 24, 0xFF0000, 0x00FF00, 0x0000FF, kNative}, std::nullopt},
        VisualCase{"Bgr16", {kTrueColor, 16, 16, 0x001F, 0x07E0, 0xF800, kNative}, std::nullopt},
        VisualCase{"TrueColor16OtherByteOrder",
                   {kTrueColor, 16, 16, 0xF800, 0x07E0, 0x001F, kSwapped},
                   std::nullopt},
        VisualCase{"TrueColor30OtherByteOrder",
                   {kTrueColor, 30, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, kSwapped},
                   std::nullopt},
        VisualCase{"Depth30With24BitMasks",
                   {kTrueColor, 30, 32, 0xFF0000, 0x00FF00, 0x0000FF, kNative},
                   std::nullopt},
        VisualCase{"Depth15With16BitMasks",
                   {kTrueColor, 15, 16, 0xF800, 0x07E0, 0x001F, kNative},
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct DepthCase {
    int depth;
    bool supported;
};

class ScreenDepth : public ::testing::TestWithParam<DepthCase> {};

// Depth alone is a coarser test than the visual: 24 is supported, yet a depth-24 visual with blue
// in the high bits is still refused. Depth 32 is unsupported although depth-24 and depth-30 pixels
// occupy 32 bits.
TEST_P(ScreenDepth, OnlyDepthsWithAFormatAreNamedSupported) {
    EXPECT_EQ(depthSupported(GetParam().depth), GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, ScreenDepth,
    ::testing::Values(DepthCase{1, false}, DepthCase{4, false}, DepthCase{8, false},
                      DepthCase{12, false}, DepthCase{15, true}, DepthCase{16, true},
                      DepthCase{24, true}, DepthCase{30, true}, DepthCase{32, false}),
    [](const auto& info) { return "Depth" + std::to_string(info.param.depth); });

}  // namespace
}  // namespace bounce
