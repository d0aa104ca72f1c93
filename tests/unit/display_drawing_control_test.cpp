/*
 * Puts a drawing control on an output that records connections, restores and shown images, and
 * checks what reaches the surface and what reaches the screen. Drawing changes the control's
 * surface; an image arrives in the output's shown list when that surface is presented or
 * repainted. Drawing needs setUp first, which gives surface and pictures the output's pixel
 * format, and a lost surface is restored from within IsDrawable or PresentSurface. The calibration
 * tests move and light two such controls through one StimulusFields, with a journal shared by both
 * outputs to check the order of presents.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/calibration.h"
#include "display/drawing_control.h"
#include "marker_pictures.h"
#include "recording_output.h"
#include "surface_checks.h"

namespace bounce {
namespace {

using testing::allPixelsAre;
using testing::RecordingOutput;
using testing::solidPicture;

// Members are initialised in the order they are declared, whatever the constructor's list says, so
// control has to stay below the screen and pictures it is given.
struct Field {
    explicit Field(PixelFormat format = PixelFormat::Xrgb8888,
                   ControlGeometry place = {297, 450, 165, 165})
        : screen(format), control(screen, pictures, place) {}

    RecordingOutput screen;
    PictureList pictures{
        std::vector<PictureListItem>{{solidPicture(4, 4, Rgb{0, 0, 255}), {false, clNone}}}};
    DrawingControl control;
};

TEST(DrawingControl, BeforeSetUpEveryOperationIsHarmless) {
    Field field;
    EXPECT_FALSE(IsDrawable(field.control));
    FillSurface(field.control, 0xFFFFFF);
    // White is non-zero in the formats used here, so 0 is the answer of a control that has no
    // surface yet.
    EXPECT_EQ(ToDeviceColor(field.control, clWhite), 0u);
    DrawPicture(field.pictures, 0, field.control, 0, 0, 0);
    PresentSurface(field.control);
    field.control.repaint();
    EXPECT_TRUE(field.screen.shown.empty());
    EXPECT_FALSE(field.screen.connected);
}

TEST(DrawingControl, SetUpMakesABlackSurfaceOfTheControlsSizeInTheDesktopsFormat) {
    for (const PixelFormat format :
         {PixelFormat::Xrgb8888, PixelFormat::Rgb565, PixelFormat::Rgb555, PixelFormat::X2r10g10b10,
          PixelFormat::X2b10g10r10}) {
        Field field(format);
        field.control.setUp();
        EXPECT_TRUE(IsDrawable(field.control));
        EXPECT_EQ(field.screen.connectedWidth, 165);
        EXPECT_EQ(field.screen.connectedHeight, 165);
        EXPECT_EQ(field.screen.left, 297);
        EXPECT_EQ(field.screen.top, 450);
        EXPECT_EQ(field.control.surface().format(), format);
        EXPECT_EQ(field.control.surface().width(), 165);
        EXPECT_TRUE(allPixelsAre(field.control.surface(), 0));
        EXPECT_EQ(field.pictures.surface(0).surface.format(), format);
    }
}

TEST(DrawingControl, AFailedSetUpIsReportedOnceAndLeavesTheControlNotSetUp) {
    Field field;
    field.screen.setUpFailure = SetUpFailure::NoConnection;
    EXPECT_THROW(field.control.setUp(), SetUpError);
    // From here the output would accept a connection, so a width still at 0 shows that none was
    // tried. The second setUp does not throw either; after the first call the failure shows in
    // isSetUp.
    field.screen.setUpFailure.reset();
    field.control.setUp();  // attempted once only: the output is not asked again
    EXPECT_EQ(field.screen.connectedWidth, 0);
    EXPECT_FALSE(field.control.isSetUp());
    EXPECT_FALSE(IsDrawable(field.control));
    PresentSurface(field.control);
    EXPECT_TRUE(field.screen.shown.empty());
}

TEST(DrawingControl, FillTakesTheRawValueCutToTheFormatsBits) {
    // A fill takes a device value, not a Colour: bits above the format's width are dropped and
    // nothing is scaled. At 30 bits 0xC4834159 loses its top two bits and becomes 0x04834159. At
    // 15 bits 0x12345678 gives 0x5678 just as at 16, because its bit 15 is clear; the 0x7FFF row
    // tells the two formats apart.
    const struct {
        PixelFormat format;
        DeviceColour fill;
        DeviceColour stored;
    } rows[] = {{PixelFormat::Xrgb8888, 0x00FFFFFF, 0xFFFFFF},
                {PixelFormat::Rgb565, 0x00FFFFFF, 0xFFFF},
                {PixelFormat::Xrgb8888, 0xAB123456, 0x123456},
                {PixelFormat::Rgb565, 0x12345678, 0x5678},
                {PixelFormat::Rgb565, 0, 0},
                {PixelFormat::Rgb555, 0x00FFFFFF, 0x7FFF},
                {PixelFormat::Rgb555, 0x12345678, 0x5678},
                {PixelFormat::X2r10g10b10, 0x3FFFFFFF, 0x3FFFFFFF},
                {PixelFormat::X2r10g10b10, 0xC4834159, 0x04834159},
                {PixelFormat::X2b10g10r10, 0x15934048, 0x15934048}};
    for (const auto& row : rows) {
        Field field(row.format);
        field.control.setUp();
        FillSurface(field.control, row.fill);
        EXPECT_TRUE(allPixelsAre(field.control.surface(), row.stored));
        EXPECT_TRUE(field.screen.shown.empty()) << "a fill shows nothing until the next present";
    }
}

TEST(DrawingControl, ToDeviceColorConvertsLikeThePicturesAndLeavesTheSurfaceAlone) {
    // On 30 bits an 8-bit level is widened by repeating its top two bits: 252 gives 252 * 4 + 3 =
    // 1011, the 0x3F3 in each channel of 0x3F3FCFF3. In the same way the levels 0xD4, 0xD0 and
    // 0xC8 of clBtnFace become 0x353, 0x343 and 0x323.
    const struct {
        PixelFormat format;
        Colour colour;
        DeviceColour device;
    } rows[] = {
        {PixelFormat::Xrgb8888, 0x0000FF, 0xFF0000},  // red as 0x00BBGGRR
        {PixelFormat::Rgb565, 0x0000FF, 0xF800},
        {PixelFormat::Xrgb8888, clNone, 0xFFFFFF},  // bits above 23 are ignored
        {PixelFormat::Xrgb8888, 0x7F00FF00, 0x00FF00},
        {PixelFormat::Rgb565, 0xFCFCFC, 0xFFFF},       // 252 keeps the top 5 and 6 bits set
        {PixelFormat::Xrgb8888, clBtnFace, 0xD4D0C8},  // a system colour
        {PixelFormat::Xrgb8888, clWindowText, 0x000000},
        {PixelFormat::Xrgb8888, systemColour(200), 0x000000},
        {PixelFormat::Rgb555, 0x0000FF, 0x7C00},
        {PixelFormat::Rgb555, 0xFCFCFC, 0x7FFF},
        {PixelFormat::X2r10g10b10, 0x0000FF, 0x3FF00000},
        {PixelFormat::X2r10g10b10, clNone, 0x3FFFFFFF},
        {PixelFormat::X2r10g10b10, 0xFCFCFC, 0x3F3FCFF3},  // 10 bits keep 252 apart from white
        {PixelFormat::X2r10g10b10, clBtnFace, 0x353D0F23},
        {PixelFormat::X2b10g10r10, 0x0000FF, 0x000003FF},
    };
    for (const auto& row : rows) {
        Field field(row.format);
        field.control.setUp();
        // 0x1234 fits in 15 bits, so each format stores it unchanged and a pixel touched by the
        // conversion would stand out.
        FillSurface(field.control, 0x1234);
        EXPECT_EQ(ToDeviceColor(field.control, row.colour), row.device) << std::hex << row.colour;
        EXPECT_TRUE(allPixelsAre(field.control.surface(), 0x1234));
    }
}

TEST(DrawingControl, PresentShowsTheWholeSurfaceAtTheNextVerticalBlankAndRepaintAtOnce) {
    Field field;
    field.control.setUp();
    FillSurface(field.control, 0xFFFFFF);
    PresentSurface(field.control);
    PresentSurface(field.control);
    ASSERT_EQ(field.screen.shown.size(), 2u);
    EXPECT_EQ(field.screen.shown[0].timing, PresentTiming::NextVerticalBlank);
    EXPECT_TRUE(allPixelsAre(field.screen.shown[1].image, 0xFFFFFF));

    FillSurface(field.control, 0);
    // The last presented image was white; repaint shows the surface as it is now, including a fill
    // that was not presented.
    field.control.repaint();
    EXPECT_EQ(field.screen.shown.back().timing, PresentTiming::Immediately);
    EXPECT_TRUE(allPixelsAre(field.screen.shown.back().image, 0));
}

TEST(DrawingControl, LostSurfacesAreRestoredBlackWithThePicturesMadeAgain) {
    Field field;
    field.control.setUp();
    FillSurface(field.control, 0xFFFFFF);
    field.screen.lost = true;
    // The format changes while the surface is lost, so the restore has to remake both the surface
    // and the pictures for 16 bits.
    field.screen.changeFormat(PixelFormat::Rgb565);

    // IsDrawable is more than a query: it makes the restore attempt itself and answers true
    // because that succeeded.
    EXPECT_TRUE(IsDrawable(field.control));
    EXPECT_EQ(field.screen.restoreAttempts, 1);
    EXPECT_EQ(field.control.surface().format(), PixelFormat::Rgb565);
    EXPECT_TRUE(allPixelsAre(field.control.surface(), 0));
    EXPECT_EQ(field.pictures.surface(0).surface.format(), PixelFormat::Rgb565);
    DrawPicture(field.pictures, 0, field.control, 0, 0, 0);
    // The last pixel of the 4 x 4 picture: blue 255 becomes 255 >> 3 = 31, or 0x1F.
    EXPECT_EQ(field.control.surface().pixel(3, 3), 0x001Fu);
}

TEST(DrawingControl, PresentRestoresFirstAndAFailedRestoreIsTriedAgainLater) {
    Field field;
    field.control.setUp();
    field.screen.lost = true;
    field.screen.restoreFails = true;
    EXPECT_FALSE(IsDrawable(field.control));
    PresentSurface(field.control);
    EXPECT_TRUE(field.screen.shown.empty());
    // One attempt came from IsDrawable and one from PresentSurface; a failure does not stop the
    // next call from trying.
    EXPECT_EQ(field.screen.restoreAttempts, 2);

    field.screen.restoreFails = false;
    // This white does not survive, because the restored surface starts black and that is what the
    // present shows. A caller that wants its drawing kept has to get a true from IsDrawable before
    // it draws.
    FillSurface(field.control, 0xFFFFFF);
    PresentSurface(field.control);
    ASSERT_EQ(field.screen.shown.size(), 1u);
    EXPECT_TRUE(allPixelsAre(field.screen.shown[0].image, 0)) << "what was drawn before is gone";
}

// Two controls, each with its own output and pictures, tied together by fields. The outputs point
// to the journal inside this object, so a Pair has to stay where it was built; a copy's outputs
// would still write to the original's journal.
struct Pair {
    Pair() {
        screen1.name = "DXDraw1";
        screen2.name = "DXDraw2";
        screen1.journal = &journal;
        screen2.journal = &journal;
    }
    std::vector<std::string> journal;
    RecordingOutput screen1;
    RecordingOutput screen2;
    PictureList pictures1{std::vector<PictureListItem>{}};
    PictureList pictures2{std::vector<PictureListItem>{}};
    DrawingControl DXDraw1{screen1, pictures1, {297, 450, 165, 165}};
    DrawingControl DXDraw2{screen2, pictures2, {600, 450, 165, 165}};
    StimulusFields fields{DXDraw1, DXDraw2, pictures1, pictures2};
};

TEST(Calibration, LightingTurnsBothFieldsWhiteAndBlankingTurnsThemBlack) {
    // White as each format has it; the right field stays on a 32-bit screen throughout.
    const struct {
        PixelFormat format;
        DeviceColour white;
    } rows[] = {{PixelFormat::Xrgb8888, 0xFFFFFF},
                {PixelFormat::Rgb565, 0xFFFF},
                {PixelFormat::Rgb555, 0x7FFF},
                {PixelFormat::X2r10g10b10, 0x3FFFFFFF},
                {PixelFormat::X2b10g10r10, 0x3FFFFFFF}};
    for (const auto& row : rows) {
        Pair pair;
        pair.screen1.changeFormat(row.format);
        pair.DXDraw1.setUp();
        pair.DXDraw2.setUp();
        lightFields(pair.fields);
        // The whole journal is compared, so this also shows that setUp presents nothing and that
        // each field is presented once.
        EXPECT_EQ(pair.journal, (std::vector<std::string>{"present DXDraw1", "present DXDraw2"}));
        EXPECT_TRUE(allPixelsAre(pair.screen1.shown.back().image, row.white));
        EXPECT_TRUE(allPixelsAre(pair.screen2.shown.back().image, 0xFFFFFF));
        blankFields(pair.fields);
        EXPECT_TRUE(allPixelsAre(pair.screen1.shown.back().image, 0));
        EXPECT_TRUE(allPixelsAre(pair.screen2.shown.back().image, 0));
    }
}

TEST(Calibration, ArrowsMoveBothFieldsOnePixelAndKeepTheirContentAndDistance) {
    Pair pair;
    pair.DXDraw1.setUp();
    pair.DXDraw2.setUp();
    lightFields(pair.fields);
    for (int i = 0; i < 10; ++i) {
        moveFields(pair.fields, CalibrationStep::Right);
    }
    EXPECT_EQ(pair.DXDraw1.left(), 307);
    EXPECT_EQ(pair.DXDraw2.left(), 610);
    EXPECT_EQ(pair.screen1.left, 307);
    EXPECT_EQ(pair.screen2.left, 610);
    // Two steps up and one down leave 450 - 1 = 449. The step left moves both fields, to 306 and
    // 609, so they stay 303 pixels apart.
    moveFields(pair.fields, CalibrationStep::Up);
    moveFields(pair.fields, CalibrationStep::Up);
    moveFields(pair.fields, CalibrationStep::Down);
    moveFields(pair.fields, CalibrationStep::Left);
    EXPECT_EQ(pair.DXDraw1.top(), 449);
    EXPECT_EQ(pair.DXDraw2.top(), 449);
    EXPECT_EQ(pair.DXDraw2.left() - pair.DXDraw1.left(), 303);
    EXPECT_EQ(pair.DXDraw1.width(), 165);
    EXPECT_TRUE(allPixelsAre(pair.DXDraw1.surface(), 0xFFFFFF)) << "moving keeps the surface";
}

TEST(Calibration, ArrowsStillMoveAControlThatIsNotSetUp) {
    Pair pair;
    // Without setUp this presents nothing, as the empty journal confirms at the end.
    lightFields(pair.fields);
    moveFields(pair.fields, CalibrationStep::Down);
    EXPECT_EQ(pair.DXDraw1.top(), 451);
    EXPECT_TRUE(pair.journal.empty());
}

}  // namespace
}  // namespace bounce
