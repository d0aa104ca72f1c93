#include <gtest/gtest.h>

#include "engine_rig.h"
#include "expected_deliverables.h"
#include "state_printing.h"
#include "surface_checks.h"

namespace bounce {
namespace {

using testing::allPixelsAre;
using testing::EngineRig;
using testing::ExpectedDeliverable;

class StartPositions : public ::testing::TestWithParam<ExpectedDeliverable> {};

TEST_P(StartPositions, EveryStartPlacesBothDotsAtTheDeliverablesStartAgain) {
    const ExpectedDeliverable& expected = GetParam();
    EngineRig rig(*expected.profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 2;
    rig.controls.items[RadioGroup::RadioGroup4] = 3;
    for (int run = 0; run < 2; ++run) {
        rig.engine.ToggleRun();
        EXPECT_EQ(rig.controls.caption, "&Stopp");
        const StimulusState& s = rig.engine.state();
        EXPECT_EQ(s.left.x, expected.leftStart.x);
        EXPECT_EQ(s.left.y, expected.leftStart.y);
        EXPECT_EQ(s.right.x, expected.rightStart.x);
        EXPECT_EQ(s.right.y, expected.rightStart.y);
        for (int i = 0; i < 7; ++i) {
            rig.tick();
        }
        EXPECT_EQ(s.left.x, expected.leftStart.x + 35) << "horizontal, 7 steps of 5";
        EXPECT_EQ(s.right.y, expected.rightStart.y + 35) << "vertical, 7 steps of 5";
        rig.engine.ToggleRun();
        EXPECT_EQ(rig.controls.caption, "&Start");
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, StartPositions,
                         ::testing::ValuesIn(testing::kExpectedDeliverables),
                         [](const auto& info) { return std::string(info.param.name); });

// Every choice differs from the value its field holds at program start (all 0), so that a
// direction read before the dot size or the stimulus kind shows in the sides it writes.
TEST(ToggleRun, StartReadsDotSizesAndKindBeforeTheDirectionsThenBeepsAndSwitchesOn) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup7] = 0;  // klein: picture 5
    rig.controls.items[RadioGroup::RadioGroup8] = 2;  // groß: picture 7
    rig.controls.items[RadioGroup::RadioGroup1] = 0;  // ohne Hintergrundpunkte: background 2
    rig.controls.items[RadioGroup::RadioGroup2] = 2;  // horizontal
    rig.controls.items[RadioGroup::RadioGroup4] = 4;  // diagonal, links unten nach rechts oben
    rig.controls.trackBar = 8;

    rig.engine.ToggleRun();

    EXPECT_EQ(rig.controls.log,
              (std::vector<std::string>{"beep", "wechseln disabled", "caption &Stopp"}));
    EXPECT_TRUE(rig.timer.enabled());
    const StimulusState& s = rig.engine.state();
    EXPECT_EQ(s.speed, 8);
    EXPECT_EQ(s.leftDotPicture, 5);
    EXPECT_EQ(s.rightDotPicture, 7);
    EXPECT_EQ(s.stimulusBackground, 2);
    EXPECT_EQ(s.left, (SideState{2, 5, 64, 65, 1, 0}));
    EXPECT_EQ(s.right, (SideState{2, 7, 64, 65, 1, -1}));
    // The fill waits for the first frame: nothing is presented by the start itself.
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_TRUE(allPixelsAre(rig.DXDraw1.surface(), 0xFFFFFF));
    EXPECT_TRUE(allPixelsAre(rig.DXDraw2.surface(), 0xFFFFFF));
}

struct KindClicks {
    const char* name;
    int firstKind;   // RadioGroup1 at the first click
    int secondKind;  // and at the second
    std::int32_t backgroundAfterSecond;
};

class StimulusKindAcrossClicks : public ::testing::TestWithParam<KindClicks> {};

// "Punktdreieck" and "Punktquadrat" keep the background of the last click that chose one; the
// side moving over it shows which that was.
TEST_P(StimulusKindAcrossClicks, TheDotKindsKeepTheBackgroundOfTheLastClick) {
    const KindClicks& c = GetParam();
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 3;  // vertikal
    rig.controls.items[RadioGroup::RadioGroup1] = c.firstKind;
    rig.engine.ToggleRun();
    rig.controls.items[RadioGroup::RadioGroup1] = c.secondKind;
    rig.engine.ToggleRun();
    EXPECT_EQ(rig.engine.state().stimulusBackground, c.backgroundAfterSecond);
    EXPECT_EQ(rig.engine.state().left.backgroundPicture, c.backgroundAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(Clicks, StimulusKindAcrossClicks,
                         ::testing::Values(KindClicks{"ohneThenPunktdreieck", 0, 2, 2},
                                           KindClicks{"ohneThenPunktquadrat", 0, 3, 2},
                                           KindClicks{"mitThenPunktdreieck", 1, 2, 0},
                                           KindClicks{"mitThenPunktquadrat", 1, 3, 0},
                                           KindClicks{"punktdreieckFirstActsLikeMit", 2, 2, 0},
                                           KindClicks{"punktquadratThenOhne", 3, 0, 2},
                                           KindClicks{"ohneThenMit", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleRun, TheBackgroundColourIsConvertedForEachSurfaceOnItsOwn) {
    EngineRig rig(bounce9Profile, PixelFormat::Rgb565, PixelFormat::Xrgb8888);
    rig.setUp();
    rig.controls.background = 0x0080FF;  // orange as 0x00BBGGRR
    rig.engine.ToggleRun();
    EXPECT_TRUE(allPixelsAre(rig.DXDraw1.surface(), 0xFC00u));  // 31, 32, 0 in 5-6-5
    EXPECT_TRUE(allPixelsAre(rig.DXDraw2.surface(), 0xFF8000u));
}

TEST(ToggleRun, AStopClickBeepsCopiesTheChoicesAndBlanksAndPresentsBothFields) {
    EngineRig rig(bounce15Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 5;
    rig.engine.ToggleRun();
    rig.tick();
    rig.controls.items[RadioGroup::RadioGroup2] = 7;
    rig.controls.items[RadioGroup::RadioGroup7] = 4;
    rig.controls.trackBar = 2;
    rig.controls.log.clear();
    rig.journal.clear();
    const SideState leftBefore = rig.engine.state().left;

    rig.engine.ToggleRun();

    EXPECT_EQ(rig.controls.log,
              (std::vector<std::string>{"beep", "wechseln enabled", "caption &Start"}));
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_EQ(rig.engine.state().speed, 2);
    EXPECT_EQ(rig.engine.state().leftDotPicture, 8);
    EXPECT_EQ(rig.engine.state().left, (SideState{4, 4, leftBefore.x, leftBefore.y, 0, 0}));
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"present DXDraw1", "present DXDraw2"}));
    EXPECT_TRUE(allPixelsAre(rig.screen1.shown.back().image, 0));
    EXPECT_TRUE(allPixelsAre(rig.screen2.shown.back().image, 0));
}

TEST(ToggleRun, OnlyTheExactCaptionStartsARun) {
    for (const char* caption : {"&start", "Start", "&Start ", ""}) {
        SCOPED_TRACE(caption);
        EngineRig rig(bounce9Profile);
        rig.setUp();
        rig.controls.caption = caption;
        rig.engine.ToggleRun();
        EXPECT_EQ(rig.controls.caption, "&Start");
        EXPECT_FALSE(rig.timer.enabled());
        EXPECT_EQ(rig.journal.size(), 2u) << "the stop branch blanks and presents";
    }
}

TEST(ToggleRun, TransferTestTakesTheDirectionsFromTheSecondColumn) {
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        EngineRig rig(bounce9Profile);
        rig.setUp();
        rig.controls.transferTest = checked;
        rig.controls.items[RadioGroup::RadioGroup2] = 2;
        rig.controls.items[RadioGroup::RadioGroup4] = 2;
        rig.controls.items[RadioGroup::RadioGroup3] = 3;
        rig.controls.items[RadioGroup::RadioGroup5] = 7;
        rig.engine.ToggleRun();
        const StimulusState& s = rig.engine.state();
        EXPECT_EQ(s.left.stepY, checked ? 1 : 0);
        EXPECT_EQ(s.right.objectPicture, checked ? 4 : 1);
    }
}

TEST(ToggleRun, BouncewideReadsOnlyTheReducedDirectionsAndFillsNothingAtAStart) {
    EngineRig rig(bouncewideProfile);
    rig.setUp();
    FillSurface(rig.DXDraw1, 0x123456);
    rig.controls.transferTest = true;  // has no check box: nothing reads it
    rig.controls.items[RadioGroup::RadioGroup2] = 4;
    rig.controls.items[RadioGroup::RadioGroup4] = 1;
    rig.controls.items[RadioGroup::RadioGroup3] = 2;
    rig.controls.items[RadioGroup::RadioGroup7] = 0;
    rig.engine.ToggleRun();
    const StimulusState& s = rig.engine.state();
    EXPECT_EQ(s.left, (SideState{0, 0, 340, 420, 0, 0}));
    EXPECT_EQ(s.right, (SideState{2, 4, 170, 420, 0, 0}));
    EXPECT_EQ(s.leftDotPicture, 0);
    EXPECT_TRUE(allPixelsAre(rig.DXDraw1.surface(), 0x123456));

    // "weißes Fenster" on the left draws its 500-wide picture at (0, 0) and again at the
    // resting dot's place (340, 420); above that, columns 500 to 512 keep what was there.
    rig.tick();
    const DeviceColour white = toDeviceColour(PixelFormat::Xrgb8888, testing::markerColour(0));
    EXPECT_EQ(rig.DXDraw1.surface().pixel(499, 0), white);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(500, 0), 0x123456u);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(512, 419), 0x123456u);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(512, 420), white);
}

TEST(HaltRun, WhileIdleChangesNothingAndDrawsNothing) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 3;
    rig.engine.HaltRun();
    EXPECT_TRUE(rig.controls.log.empty());
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_EQ(rig.engine.state(), StimulusState{});
}

TEST(HaltRun, WhileRunningStopsWithoutBeepingOrReadingTheChoices) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 5;
    rig.engine.ToggleRun();
    rig.tick();
    const StimulusState before = rig.engine.state();
    rig.controls.items[RadioGroup::RadioGroup2] = 0;
    rig.controls.trackBar = 9;
    rig.controls.log.clear();
    rig.journal.clear();

    rig.engine.HaltRun();

    EXPECT_EQ(rig.controls.log, (std::vector<std::string>{"wechseln enabled", "caption &Start"}));
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_EQ(rig.engine.state(), before);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"present DXDraw1", "present DXDraw2"}));
    EXPECT_TRUE(allPixelsAre(rig.screen1.shown.back().image, 0));
    EXPECT_TRUE(allPixelsAre(rig.screen2.shown.back().image, 0));

    rig.controls.caption = "Stopp";
    rig.controls.log.clear();
    rig.engine.HaltRun();
    EXPECT_TRUE(rig.controls.log.empty()) << "only the exact caption &Stopp lets it act";
}

TEST(RunControl, TimerTicksRunTheFrameStepOnlyWhileARunIsOn) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.controls.items[RadioGroup::RadioGroup2] = 2;
    rig.engine.ToggleRun();
    EXPECT_FALSE(rig.timer.poll()) << "the first tick comes a millisecond after the start";
    rig.clock.advance(1);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.engine.state().left.x, 69);
    rig.engine.ToggleRun();
    rig.clock.advance(5);
    EXPECT_FALSE(rig.timer.poll());
    EXPECT_EQ(rig.engine.state().left.x, 69);
}

}  // namespace
}  // namespace bounce
