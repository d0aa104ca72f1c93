/*
 * Drives the engine through a test rig as the panel would: a test sets choices, clicks with
 * toggleRun or haltRun, then compares the engine state, the returned panel change, the journal of
 * beeps and presents, and the pixels. The button caption decides what a click does, so the order
 * of clicks within a test matters. State, journal and timer live in the rig, so a case that needs
 * a clean beginning builds its own. Frames come from rig.tick, or from the clock and timer where
 * the timing itself is tested.
 */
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
    rig.choices.RadioGroup2 = 2;
    rig.choices.RadioGroup4 = 3;
    // The second pass starts with the dots 35 pixels away from their start, so it fails if a start
    // resumes where the last run stopped instead of placing them anew.
    for (int run = 0; run < 2; ++run) {
        rig.toggleRun();
        EXPECT_EQ(rig.choices.startButtonCaption, "&Stopp");
        // This has to be a reference to the live state: the checks after the ticks read the moved
        // positions through it without asking the engine again.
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
        // This click finds &Stopp and ends the run, which puts &Start back so that the next pass
        // begins a run rather than stopping one.
        rig.toggleRun();
        EXPECT_EQ(rig.choices.startButtonCaption, "&Start");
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
    rig.choices.RadioGroup7 = 0;  // klein: picture 5
    rig.choices.RadioGroup8 = 2;  // groß: picture 7
    rig.choices.RadioGroup1 = 0;  // ohne Hintergrundpunkte: background 2
    rig.choices.RadioGroup2 = 2;  // horizontal
    rig.choices.RadioGroup4 = 4;  // diagonal, links unten nach rechts oben
    rig.choices.trackBarPosition = 8;

    const PanelChange change = rig.toggleRun();

    EXPECT_EQ(change, (PanelChange{.wechselButtonEnabled = false,
                                   .startButtonCaption = "&Stopp",
                                   .timerEnabled = true}));
    const StimulusState& s = rig.engine.state();
    EXPECT_EQ(s.speed, 8);
    EXPECT_EQ(s.leftDotPicture, 5);
    EXPECT_EQ(s.rightDotPicture, 7);
    EXPECT_EQ(s.stimulusBackground, 2);
    // The values are background picture, object picture, x, y, horizontal step and vertical step.
    // Kind 0 gives background 2 and the dot sizes give objects 5 and 7. On the right the vertical
    // step is -1 because y grows downwards and this diagonal rises.
    EXPECT_EQ(s.left, (SideState{2, 5, 64, 65, 1, 0}));
    EXPECT_EQ(s.right, (SideState{2, 7, 64, 65, 1, -1}));
    // The fill waits for the first frame: nothing is presented by the start itself.
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"beep"}));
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
    rig.choices.RadioGroup2 = 3;  // vertikal
    rig.choices.RadioGroup1 = c.firstKind;
    rig.toggleRun();
    rig.choices.RadioGroup1 = c.secondKind;
    // The caption is &Stopp by now, so the second click is a stop. It still copies the choices,
    // which is why the background can change here.
    rig.toggleRun();
    EXPECT_EQ(rig.engine.state().stimulusBackground, c.backgroundAfterSecond);
    EXPECT_EQ(rig.engine.state().left.backgroundPicture, c.backgroundAfterSecond);
}

// The engine begins with background 0. In the case that chooses 2 twice, no click ever picks a
// background, so 0 stays, the same value that kind 1 sets. Kind 0 sets 2, and kinds 2 and 3 leave
// the value alone.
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
    rig.choices.backgroundColour = 0x0080FF;  // orange as 0x00BBGGRR
    rig.toggleRun();
    // The colour has red 255, green 128 and blue 0. In 5-6-5 that is 31 << 11 = 0xF800 plus 32 <<
    // 5 = 0x0400, together 0xFC00; the 32-bit surface keeps all eight bits of each channel. One
    // converted value shared by both surfaces would fail one of the two checks.
    EXPECT_TRUE(allPixelsAre(rig.DXDraw1.surface(), 0xFC00u));  // 31, 32, 0 in 5-6-5
    EXPECT_TRUE(allPixelsAre(rig.DXDraw2.surface(), 0xFF8000u));
}

TEST(ToggleRun, AStopClickBeepsCopiesTheChoicesAndBlanksAndPresentsBothFields) {
    EngineRig rig(bounce15Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 5;
    rig.toggleRun();
    rig.tick();
    rig.choices.RadioGroup2 = 7;
    rig.choices.RadioGroup7 = 4;
    rig.choices.trackBarPosition = 2;
    // Drops the beep of the start and the entries of the tick, so that the journal holds only what
    // the stop click does.
    rig.journal.clear();
    // A copy, not a reference, because the stop click rewrites the left side and the old position
    // is needed for comparison.
    const SideState leftBefore = rig.engine.state().left;

    const PanelChange change = rig.toggleRun();

    EXPECT_EQ(change, (PanelChange{.wechselButtonEnabled = true,
                                   .startButtonCaption = "&Start",
                                   .timerEnabled = false}));
    EXPECT_EQ(rig.engine.state().speed, 2);
    EXPECT_EQ(rig.engine.state().leftDotPicture, 8);
    // Choice 7 sets picture 4 as both background and object and clears both steps, but leaves the
    // position where the run had brought it.
    EXPECT_EQ(rig.engine.state().left, (SideState{4, 4, leftBefore.x, leftBefore.y, 0, 0}));
    // The click is heard before the fields go black.
    EXPECT_EQ(rig.journal,
              (std::vector<std::string>{"beep", "present DXDraw1", "present DXDraw2"}));
    // The last presented image is checked rather than the drawing surface, so a fill that never
    // reached the screen would fail.
    EXPECT_TRUE(allPixelsAre(rig.screen1.shown.back().image, 0));
    EXPECT_TRUE(allPixelsAre(rig.screen2.shown.back().image, 0));
}

TEST(ToggleRun, OnlyTheExactCaptionStartsARun) {
    for (const char* caption : {"&start", "Start", "&Start ", ""}) {
        SCOPED_TRACE(caption);
        // A new rig for each caption, since the first click already writes &Start back and adds to
        // the journal.
        EngineRig rig(bounce9Profile);
        rig.setUp();
        rig.choices.startButtonCaption = caption;
        rig.toggleRun();
        EXPECT_EQ(rig.choices.startButtonCaption, "&Start");
        EXPECT_FALSE(rig.timer.enabled());
        EXPECT_EQ(rig.journal,
                  (std::vector<std::string>{"beep", "present DXDraw1", "present DXDraw2"}))
            << "the stop branch blanks and presents";
    }
}

TEST(ToggleRun, TransferTestTakesTheDirectionsFromTheSecondColumn) {
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        EngineRig rig(bounce9Profile);
        rig.setUp();
        rig.choices.transferTestChecked = checked;
        rig.choices.RadioGroup2 = 2;
        rig.choices.RadioGroup4 = 2;
        rig.choices.RadioGroup3 = 3;
        rig.choices.RadioGroup5 = 7;
        rig.toggleRun();
        const StimulusState& s = rig.engine.state();
        // Unchecked, the left side takes choice 2, horizontal, with no vertical step; checked, it
        // takes choice 3 from RadioGroup3, vertical, with step 1. The right side likewise goes
        // from picture 1 to picture 4 through choice 7 of RadioGroup5. The two columns differ on
        // both sides, so reading the wrong one shows.
        EXPECT_EQ(s.left.stepY, checked ? 1 : 0);
        EXPECT_EQ(s.right.objectPicture, checked ? 4 : 1);
    }
}

TEST(ToggleRun, BouncewideReadsOnlyTheReducedDirectionsAndFillsNothingAtAStart) {
    EngineRig rig(bouncewideProfile);
    rig.setUp();
    // A colour of its own on the surface shows whether the start fills anything, and later which
    // pixels the first frame leaves alone.
    FillSurface(rig.DXDraw1, 0x123456);
    rig.choices.transferTestChecked = true;  // has no check box: nothing reads it
    rig.choices.RadioGroup2 = 4;
    rig.choices.RadioGroup4 = 1;
    rig.choices.RadioGroup3 = 2;
    rig.choices.RadioGroup7 = 0;
    rig.toggleRun();
    const StimulusState& s = rig.engine.state();
    EXPECT_EQ(s.left, (SideState{0, 0, 340, 420, 0, 0}));
    EXPECT_EQ(s.right, (SideState{2, 4, 170, 420, 0, 0}));
    EXPECT_EQ(s.leftDotPicture, 0);
    EXPECT_TRUE(allPixelsAre(rig.DXDraw1.surface(), 0x123456));

    // "weißes Fenster" on the left draws its 500-wide picture at (0, 0) and again at the
    // resting dot's place (340, 420); above that, columns 500 to 512 keep what was there.
    rig.tick();
    const DeviceColour white = encodePixel(PixelFormat::Xrgb8888, testing::markerColour(0));
    // The four pixels sit in pairs on either side of an edge: columns 499 and 500 at the right end
    // of the first drawing, rows 419 and 420 at the top of the second.
    EXPECT_EQ(rig.DXDraw1.surface().pixel(499, 0), white);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(500, 0), 0x123456u);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(512, 419), 0x123456u);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(512, 420), white);
}

TEST(HaltRun, WhileIdleChangesNothingAndDrawsNothing) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 3;
    EXPECT_EQ(rig.haltRun(), std::nullopt);
    EXPECT_TRUE(rig.journal.empty());
    // Comparing with a fresh state shows that the changed direction was not copied either.
    EXPECT_EQ(rig.engine.state(), StimulusState{});
}

TEST(HaltRun, WhileRunningStopsWithoutBeepingOrReadingTheChoices) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 5;
    rig.toggleRun();
    rig.tick();
    // Has to be a copy: it is compared with the state after the halt, and a reference would
    // compare the state with itself.
    const StimulusState before = rig.engine.state();
    rig.choices.RadioGroup2 = 0;
    rig.choices.trackBarPosition = 9;
    rig.journal.clear();

    const std::optional<PanelChange> change = rig.haltRun();

    EXPECT_EQ(change, (PanelChange{.wechselButtonEnabled = true,
                                   .startButtonCaption = "&Start",
                                   .timerEnabled = false}));
    // The whole state is equal, steps included. Unlike a stop click, a halt ignores the new
    // direction 0 and speed 9.
    EXPECT_EQ(rig.engine.state(), before);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"present DXDraw1", "present DXDraw2"}));
    EXPECT_TRUE(allPixelsAre(rig.screen1.shown.back().image, 0));
    EXPECT_TRUE(allPixelsAre(rig.screen2.shown.back().image, 0));

    rig.choices.startButtonCaption = "Stopp";
    EXPECT_EQ(rig.haltRun(), std::nullopt) << "only the exact caption &Stopp lets it act";
}

TEST(RunControl, TimerTicksRunTheFrameStepOnlyWhileARunIsOn) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 2;
    rig.toggleRun();
    EXPECT_FALSE(rig.timer.poll()) << "the first tick comes a millisecond after the start";
    // This test moves the clock and polls the timer instead of calling rig.tick, so the timer's
    // own on and off state decides whether a frame runs. One frame moves the dot from 64 by 5 to
    // 69.
    rig.clock.advance(1);
    EXPECT_TRUE(rig.timer.poll());
    EXPECT_EQ(rig.engine.state().left.x, 69);
    rig.toggleRun();
    // Five milliseconds would be more than enough for another tick if the stop had left the timer
    // on; the position stays at 69.
    rig.clock.advance(5);
    EXPECT_FALSE(rig.timer.poll());
    EXPECT_EQ(rig.engine.state().left.x, 69);
}

}  // namespace
}  // namespace bounce
