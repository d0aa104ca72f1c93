#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/drawing_control.h"
#include "marker_pictures.h"
#include "recording_output.h"

namespace bounce {
namespace {

using testing::RecordingOutput;
using testing::solidPicture;

constexpr DeviceColour kFill = 0x00102030;

// A picture whose pixel (x, y) has red x and green y, so every drawn pixel tells where in
// the picture it came from.
Picture gradientPicture(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(
                Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
        }
    }
    return picture;
}

DeviceColour fromPicture(int x, int y) {
    return DeviceColour(x) << 16 | DeviceColour(y) << 8 | 7u;
}

// One 165 x 165 control filled with kFill, and pictures 0 (9 x 9) and 1 (240 x 240).
struct Canvas {
    explicit Canvas(PixelFormat format = PixelFormat::Xrgb8888) : screen(format) {
        control.setUp();
        FillSurface(control, kFill);
    }

    // Every surface pixel either came from picture position (x - dx, y - dy) or kept the fill.
    void expectPictureAt(int dx, int dy, int pictureSize) const {
        const Surface& s = control.surface();
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                // Wide arithmetic: the places under test reach the ends of the int range.
                const std::int64_t px = std::int64_t{x} - dx;
                const std::int64_t py = std::int64_t{y} - dy;
                const bool inside = px >= 0 && py >= 0 && px < pictureSize && py < pictureSize;
                ASSERT_EQ(s.pixel(x, y),
                          inside ? fromPicture(static_cast<int>(px), static_cast<int>(py)) : kFill)
                    << "at " << x << ", " << y;
            }
        }
    }

    RecordingOutput screen;
    PictureList pictures{std::vector<PictureListItem>{
        {gradientPicture(9, 9), {false, clNone}}, {gradientPicture(240, 240), {false, clNone}}}};
    DrawingControl control{screen, pictures, {0, 0, 165, 165}};
};

struct Placement {
    const char* name;
    int x;
    int y;
};

class DrawPictureClipping : public ::testing::TestWithParam<Placement> {};

TEST_P(DrawPictureClipping, DrawsTheWholePictureCutAtTheSurfaceEdges) {
    Canvas canvas;
    DrawPicture(canvas.pictures, 0, canvas.control, GetParam().x, GetParam().y, 0);
    canvas.expectPictureAt(GetParam().x, GetParam().y, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DrawPictureClipping,
    ::testing::Values(Placement{"inside", 70, 80}, Placement{"cutLeft", -4, 10},
                      Placement{"cutRight", 160, 10}, Placement{"cutTop", 10, -4},
                      Placement{"cutBottom", 10, 160}, Placement{"cutTopLeftCorner", -8, -8},
                      Placement{"cutBottomRightCorner", 164, 164},
                      // One pixel over the left or top edge, where a dot stands after turning
                      // there; on the top row a left overhang would reach before the surface.
                      Placement{"oneLeft", -1, 10}, Placement{"oneLeftOnTheTopRow", -1, 0},
                      Placement{"oneAbove", 10, -1}, Placement{"oneAboveAtTheLeftEdge", 0, -1},
                      Placement{"oneLeftAndAbove", -1, -1},
                      // Wholly outside: the surface does not change.
                      Placement{"atWidth", 165, 0}, Placement{"atHeight", 0, 165},
                      Placement{"farRight", 100000, 0}, Placement{"farBelow", 0, 2147483647},
                      Placement{"minusWidth", -9, 0}, Placement{"minusHeight", 0, -9},
                      Placement{"farLeft", -2147483647 - 1, 5},
                      Placement{"farAbove", 5, -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawPicture, ALargerPictureAtTheOriginCoversTheWholeSurface) {
    Canvas canvas;
    DrawPicture(canvas.pictures, 1, canvas.control, 0, 0, 0);
    canvas.expectPictureAt(0, 0, 240);
}

TEST(DrawPicture, DrawsNothingForAnotherPatternAnUnknownIndexOrAControlNotSetUp) {
    Canvas canvas;
    DrawPicture(canvas.pictures, 0, canvas.control, 5, 5, 1);
    DrawPicture(canvas.pictures, 2, canvas.control, 5, 5, 0);
    DrawPicture(canvas.pictures, -1, canvas.control, 5, 5, 0);
    canvas.expectPictureAt(1000, 1000, 0);

    RecordingOutput screen;
    PictureList pictures{std::vector<PictureListItem>{{gradientPicture(9, 9), {false, clNone}}}};
    DrawingControl notSetUp(screen, pictures, {0, 0, 20, 20});
    DrawPicture(pictures, 0, notSetUp, 0, 0, 0);
    EXPECT_TRUE(notSetUp.surface().empty());
}

// A 3 x 1 picture: white, a near-white grey of 253, and red.
Picture keyProbe() {
    return Picture{3, 1, {Rgb{255, 255, 255}, Rgb{253, 253, 253}, Rgb{255, 0, 0}}};
}

struct KeyCase {
    const char* name;
    PixelFormat format;
    bool transparent;
    Colour key;
    std::vector<bool> drawn;  // per picture pixel
};

class ColourKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ColourKey, LeavesOutExactlyThePixelsThatConvertToTheKey) {
    const KeyCase& c = GetParam();
    RecordingOutput screen(c.format);
    PictureList pictures{std::vector<PictureListItem>{{keyProbe(), {c.transparent, c.key}}}};
    DrawingControl control(screen, pictures, {0, 0, 4, 1});
    control.setUp();
    FillSurface(control, 0x0841);  // distinct from every probe pixel in every format
    DrawPicture(pictures, 0, control, 0, 0, 0);
    const Picture probe = keyProbe();
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        const DeviceColour expected = c.drawn[static_cast<std::size_t>(x)]
                                          ? encodePixel(c.format, probe.at(x, 0))
                                          : DeviceColour{0x0841};
        EXPECT_EQ(control.surface().pixel(x, 0), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ColourKey,
    ::testing::Values(
        KeyCase{"whiteKey32", PixelFormat::Xrgb8888, true, clWhite, {false, true, true}},
        // 253 >> 3 == 31 and 253 >> 2 == 63: on 16 bits the grey is white.
        KeyCase{
            "whiteKey16KeysNearWhite", PixelFormat::Rgb565, true, clWhite, {false, false, true}},
        KeyCase{"clNoneIsWhite32", PixelFormat::Xrgb8888, true, clNone, {false, true, true}},
        KeyCase{"clNoneIsWhite16", PixelFormat::Rgb565, true, clNone, {false, false, true}},
        KeyCase{"redKey32", PixelFormat::Xrgb8888, true, clRed, {true, true, false}},
        KeyCase{"redKey16", PixelFormat::Rgb565, true, clRed, {true, true, false}},
        KeyCase{"opaqueIgnoresTheKey", PixelFormat::Xrgb8888, false, clWhite, {true, true, true}},
        KeyCase{"opaqueIgnoresTheKey16", PixelFormat::Rgb565, false, clRed, {true, true, true}},
        // 253 >> 3 == 31: on 15 bits the grey is white too.
        KeyCase{
            "whiteKey15KeysNearWhite", PixelFormat::Rgb555, true, clWhite, {false, false, true}},
        KeyCase{"redKey15", PixelFormat::Rgb555, true, clRed, {true, true, false}},
        // Ten bits a channel keep every 8-bit level apart: only white itself is the key.
        KeyCase{"whiteKey30", PixelFormat::X2r10g10b10, true, clWhite, {false, true, true}},
        KeyCase{"clNoneIsWhite30", PixelFormat::X2r10g10b10, true, clNone, {false, true, true}},
        KeyCase{"redKey30", PixelFormat::X2r10g10b10, true, clRed, {true, true, false}},
        KeyCase{"redKey30BlueHigh", PixelFormat::X2b10g10r10, true, clRed, {true, true, false}},
        KeyCase{
            "whiteKey30BlueHigh", PixelFormat::X2b10g10r10, true, clWhite, {false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a 30-bit surface a key of any grey level leaves out that level and no other, for each of
// the 256 levels.
TEST(DrawPicture, On30BitsEveryGreyLevelKeysOnlyItself) {
    Picture greys{256, 1, {}};
    for (int level = 0; level < 256; ++level) {
        const auto v = static_cast<std::uint8_t>(level);
        greys.pixels.push_back(Rgb{v, v, v});
    }
    RecordingOutput screen(PixelFormat::X2r10g10b10);
    for (int key = 0; key < 256; ++key) {
        const Colour keyColour = key << 16 | key << 8 | key;
        PictureList pictures{std::vector<PictureListItem>{{greys, {true, keyColour}}}};
        DrawingControl control(screen, pictures, {0, 0, 256, 1});
        control.setUp();
        FillSurface(control, 0x1);  // no grey level converts to 1
        DrawPicture(pictures, 0, control, 0, 0, 0);
        for (int x = 0; x < 256; ++x) {
            // The level widened to 10 bits by repeating its top two bits, in all three channels.
            const auto level = static_cast<DeviceColour>(x);
            const DeviceColour grey = (level << 2 | level >> 6) * 0x100401u;
            ASSERT_EQ(control.surface().pixel(x, 0), x == key ? 1u : grey)
                << "key " << key << ", pixel " << x;
        }
    }
}

TEST(DrawPicture, APictureOfOnlyItsKeyColourChangesNothing) {
    RecordingOutput screen;
    PictureList pictures{std::vector<PictureListItem>{
        {solidPicture(200, 200, Rgb{255, 255, 255}), {true, clWhite}}}};
    DrawingControl control(screen, pictures, {0, 0, 165, 165});
    control.setUp();
    FillSurface(control, kFill);
    DrawPicture(pictures, 0, control, 0, 0, 0);
    DrawPicture(pictures, 0, control, -30, 40, 0);
    for (int y = 0; y < 165; ++y) {
        for (int x = 0; x < 165; ++x) {
            ASSERT_EQ(control.surface().pixel(x, y), kFill);
        }
    }
}

}  // namespace
}  // namespace bounce
