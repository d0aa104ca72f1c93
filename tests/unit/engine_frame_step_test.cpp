/*
 * Checks how the dots of both sides move, turn at their limits and are drawn in one timer event.
 * The first tests call turnAtEdges and moveDots on a bare StimulusState; the later ones run the
 * whole engine through EngineRig. There the order is fixed: set up the controls, make the choices,
 * toggle the run on, then tick once per event. Results are read from the engine's state, from the
 * pixels of the surfaces and from the journal of presents. An event moves a dot first and tests
 * its limits afterwards, so a dot can stand at or past a limit in the event in which it turns.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/frame_step.h"
#include "engine_rig.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

namespace bounce {
namespace {

using testing::EngineRig;
using testing::markerColour;

// The pixel a surface holds where the picture of this index was drawn. Each picture is told apart
// by its marker colour, so one pixel shows which picture lies on top.
DeviceColour marker(int index) {
    return encodePixel(PixelFormat::Xrgb8888, markerColour(index));
}

// The last value at which a dot does not turn and the first at which it does, per side and
// axis, with the start-up sizes of each deliverable.
struct Limits {
    const BuildProfile* profile;
    // A dot turns at both of the values given: with 0 and 131 it turns at 0 and at 131, and runs
    // on from 1 to 130.
    int rightXLow, rightXHigh, rightYLow, rightYHigh;
    int leftXLow, leftXHigh, leftYLow, leftYHigh;
};

class EdgeTests : public ::testing::TestWithParam<Limits> {};

// One coordinate of one side; position and step must map each value to the same side and axis, or
// turns would move one dot and look at another.
enum class Axis { RightX, RightY, LeftX, LeftY };

// Gives a reference into the state, so that turns can place a dot through it.
std::int32_t& position(StimulusState& s, Axis axis) {
    switch (axis) {
        case Axis::RightX:
            return s.right.x;
        case Axis::RightY:
            return s.right.y;
        case Axis::LeftX:
            return s.left.x;
        case Axis::LeftY:
            return s.left.y;
    }
    // Reached only by a value outside the four enumerators; it keeps the function from ending
    // without a result.
    return s.left.y;
}

// The step that belongs to the coordinate position returns for the same axis.
std::int32_t& step(StimulusState& s, Axis axis) {
    switch (axis) {
        case Axis::RightX:
            return s.right.stepX;
        case Axis::RightY:
            return s.right.stepY;
        case Axis::LeftX:
            return s.left.stepX;
        case Axis::LeftY:
            return s.left.stepY;
    }
    return s.left.stepY;
}

// Runs the edge tests with every axis between its limits but one, and answers whether that
// one turned.
bool turns(const Limits& l, Axis axis, std::int32_t at) {
    const BuildProfile& profile = *l.profile;
    StimulusState s;
    // Every coordinate starts midway between its limits, for example at 65 between 0 and 131, and
    // every step is 1. Only the coordinate replaced below can then meet a limit.
    s.left = {0, 0, (l.leftXLow + l.leftXHigh) / 2, (l.leftYLow + l.leftYHigh) / 2, 1, 1};
    s.right = {0, 0, (l.rightXLow + l.rightXHigh) / 2, (l.rightYLow + l.rightYHigh) / 2, 1, 1};
    position(s, axis) = at;
    // Both sides are tested against the size of the first control, so the right side's limits
    // depend on it as well.
    turnAtEdges(s, profile.motion.bounceLower, profile.motion.bounceMargin,
                profile.fields.draw1.width, profile.fields.draw1.height);
    // A turn negates the step whatever its direction, so a step of 1 becomes -1 at the lower limit
    // too.
    const bool turnedHere = step(s, axis) == -1;
    const int turned =
        (s.left.stepX == -1) + (s.left.stepY == -1) + (s.right.stepX == -1) + (s.right.stepY == -1);
    // Counting the turned steps of all four axes catches a limit that is applied to the wrong side
    // or axis.
    EXPECT_EQ(turned, turnedHere ? 1 : 0) << "an axis between its limits turned";
    return turnedHere;
}

TEST_P(EdgeTests, TurnExactlyAtTheLimitsOfEachSideAndAxis) {
    const Limits& l = GetParam();
    const struct {
        Axis axis;
        int lowest;   // the highest value that still turns at the lower bound
        int highest;  // the first value that turns at the upper bound
    } rows[] = {{Axis::RightX, l.rightXLow, l.rightXHigh},
                {Axis::RightY, l.rightYLow, l.rightYHigh},
                {Axis::LeftX, l.leftXLow, l.leftXHigh},
                {Axis::LeftY, l.leftYLow, l.leftYHigh}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.axis));
        // Values 5 beyond a limit must turn too: a dot moves several pixels per event and can pass
        // the limit without ever standing on it, so a test for equality would lose it.
        EXPECT_TRUE(turns(l, row.axis, row.lowest - 5));
        EXPECT_TRUE(turns(l, row.axis, row.lowest));
        EXPECT_FALSE(turns(l, row.axis, row.lowest + 1));
        EXPECT_FALSE(turns(l, row.axis, row.highest - 1));
        EXPECT_TRUE(turns(l, row.axis, row.highest));
        EXPECT_TRUE(turns(l, row.axis, row.highest + 5));
    }
}

// Sides and axes have limits of their own: in the first row the right dot's x turns at 131 and the
// left dot's at 157. The last row also has lower limits other than 0, and they differ between the
// sides in x.
INSTANTIATE_TEST_SUITE_P(
    Deliverables, EdgeTests,
    ::testing::Values(Limits{&bounce9Profile, 0, 131, 0, 156, 0, 157, 0, 130},
                      Limits{&bounce15Profile, 0, 131, 0, 150, 0, 151, 0, 130},
                      Limits{&bounce3Profile, 0, 163, 0, 162, 0, 163, 0, 162},
                      // 264 from DXDraw1's width 513, not DXDraw2's 508.
                      Limits{&bouncewideProfile, 40, 264, 300, 565, 190, 414, 300, 565}),
    [](const auto& info) { return std::string(info.param.profile->version.name); });

TEST(EdgeTests, BothLimitsOfOneAxisInOneEventKeepTheSignAndAZeroStepStaysZero) {
    StimulusState s;
    s.left = {0, 0, 0, 50, 1, 0};
    s.right = {0, 0, 0, 50, -1, 0};
    // A surface too narrow for any place between the limits: x 0 meets both tests.
    turnAtEdges(s, {0, 0, 0, 0}, {35, 9, 9, 35}, 5, 165);
    // Both tests negate the step, so 1 becomes -1 and then 1 again.
    EXPECT_EQ(s.left.stepX, 1);
    EXPECT_EQ(s.right.stepX, -1);
    // With the width now 165 and y at 0, the left dot meets only the lower limit in y, and
    // negating a step of 0 leaves 0.
    s.left.y = 0;
    turnAtEdges(s, {0, 0, 0, 0}, {35, 9, 9, 35}, 165, 165);
    EXPECT_EQ(s.left.stepY, 0);
}

// Each coordinate changes by step times speed: x goes from 3 to 3 - 7 = -4 on the left and from
// 160 to 167 on the right. Places outside the surface are kept as they are; turning back is left
// to turnAtEdges.
TEST(MoveDots, MovesByStepTimesSpeedAndNeverClamps) {
    StimulusState s;
    s.speed = 7;
    s.left = {0, 0, 3, -2, -1, 1};
    s.right = {0, 0, 160, 0, 1, -1};
    moveDots(s);
    EXPECT_EQ(s.left.x, -4);
    EXPECT_EQ(s.left.y, 5);
    EXPECT_EQ(s.right.x, 167);
    EXPECT_EQ(s.right.y, -7);
}

// bounce9, speed 5, both sides diagonal from (64, 65): the events in which each dot turns,
// and where it stands then.
TEST(FrameStepTurns, Bounce9DiagonalDotsTurnInTheseEventsAndPlaces) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 5;
    rig.choices.RadioGroup4 = 5;
    rig.toggleRun();

    struct Turn {
        const char* what;
        std::int32_t at;
    };
    // Each place follows from the start and 5 pixels per event. The left y reaches 65 + 13 * 5 =
    // 130, exactly its limit, and is back at 0 after 26 more events, in event 39. The right x
    // stands at 129 in event 13, below its limit of 131, so it turns one event later at 134, and
    // 27 events after that it is at -1.
    const std::map<int, std::vector<Turn>> expected{
        {13, {{"left y", 130}}},
        {14, {{"right x", 134}}},
        {19, {{"left x", 159}, {"right y", 160}}},
        {39, {{"left y", 0}}},
        {41, {{"right x", -1}}},
        // The left dot's x and the right dot's y turn together here.
        {51, {{"left x", -1}, {"right y", 0}}},
    };
    std::map<int, std::vector<Turn>> seen;
    for (int event = 1; event <= 60; ++event) {
        // A copy, so that the steps from before the tick are still there to compare with.
        const StimulusState before = rig.engine.state();
        rig.tick();
        const StimulusState& after = rig.engine.state();
        if (after.left.stepY != before.left.stepY)
            seen[event].push_back({"left y", after.left.y});
        if (after.right.stepX != before.right.stepX)
            seen[event].push_back({"right x", after.right.x});
        if (after.left.stepX != before.left.stepX)
            seen[event].push_back({"left x", after.left.x});
        if (after.right.stepY != before.right.stepY)
            seen[event].push_back({"right y", after.right.y});
        // The dot is drawn where it stands in this event, turned or not, clipped at the edges.
        const SideState& left = after.left;
        // A dot may stand outside the surface, as at x -1 in event 51, where there is no pixel to
        // read.
        if (left.x >= 0 && left.x < 165 && left.y >= 0 && left.y < 165) {
            ASSERT_EQ(rig.DXDraw1.surface().pixel(left.x, left.y), marker(1)) << "event " << event;
        }
    }
    // Compared before the loop, because seen[event] adds an empty entry for an event that is
    // missing. Equal sizes here and a match for each expected event together rule out additional
    // turns.
    ASSERT_EQ(seen.size(), expected.size());
    for (const auto& [event, turns] : expected) {
        SCOPED_TRACE(event);
        ASSERT_EQ(seen[event].size(), turns.size());
        // The order of turns within an event does not count, so each expected one is searched for.
        // The names are compared as strings, since comparing the pointers would compare addresses.
        for (std::size_t i = 0; i < turns.size(); ++i) {
            bool found = false;
            for (const Turn& t : seen[event]) {
                found = found || (std::string(t.what) == turns[i].what && t.at == turns[i].at);
            }
            EXPECT_TRUE(found) << turns[i].what << " at " << turns[i].at;
        }
    }
}

// The group and the flag have to agree: RadioGroup2 steers the left dot and RadioGroup4 the right
// one. Item 2 moves the dot horizontally and item 3 vertically.
struct Trajectory {
    const char* name;
    RadioGroup group;
    int item;
    bool left;
    std::vector<std::int32_t> turnsAt;  // the moving coordinate at each turn, in order
    std::int32_t fixed;                 // the other coordinate, which never changes
};

class BouncewideTrajectory : public ::testing::TestWithParam<Trajectory> {};

TEST_P(BouncewideTrajectory, TurnsAtItsLimitsAndKeepsTheOtherCoordinate) {
    const Trajectory& t = GetParam();
    EngineRig rig(bouncewideProfile);
    rig.setUp();
    rig.choices.item(t.group) = t.item;
    rig.toggleRun();
    std::vector<std::int32_t> turns;
    // The bound of 200 events ends the loop when a dot never turns; the list then stays too short
    // and the comparison at the end fails. The longest case needs 29 + 53 + 53 = 135 events.
    for (int event = 0; event < 200 && turns.size() < t.turnsAt.size(); ++event) {
        const SideState before = t.left ? rig.engine.state().left : rig.engine.state().right;
        rig.tick();
        const SideState after = t.left ? rig.engine.state().left : rig.engine.state().right;
        // The axis whose step is 0 is the fixed one. A turn never makes a step 0 or lets a 0
        // become anything else, so this answer holds for the whole run.
        const bool horizontal = after.stepY == 0 && before.stepY == 0;
        if (horizontal) {
            EXPECT_EQ(after.y, t.fixed);
            if (after.stepX != before.stepX)
                turns.push_back(after.x);
        } else {
            EXPECT_EQ(after.x, t.fixed);
            if (after.stepY != before.stepY)
                turns.push_back(after.y);
        }
    }
    EXPECT_EQ(turns, t.turnsAt);
}

// The turns lie where steps of 5 first reach a limit: the right dot goes from x 170 to 265, past
// its limit of 264, then down to exactly 40 and up to 265 again.
INSTANTIATE_TEST_SUITE_P(
    Speed5, BouncewideTrajectory,
    ::testing::Values(
        Trajectory{"rightHorizontal", RadioGroup::RadioGroup4, 2, false, {265, 40, 265}, 420},
        Trajectory{"leftVertikal", RadioGroup::RadioGroup2, 3, true, {565, 300, 565}, 340},
        Trajectory{"leftHorizontal", RadioGroup::RadioGroup2, 2, true, {415, 190, 415}, 420},
        Trajectory{"rightVertikal", RadioGroup::RadioGroup4, 3, false, {565, 300, 565}, 170}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameStep, DrawsBackgroundThenDotOnEachSideAndPresentsRightBeforeLeft) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup1 = 1;  // random field background: picture 0
    rig.choices.RadioGroup2 = 2;
    rig.choices.RadioGroup4 = 3;
    rig.choices.RadioGroup8 = 4;  // right dot: the 19 x 19 square, picture 8
    rig.toggleRun();
    // Leaves only what the tick itself presents, so that the exact comparison below holds.
    rig.journal.clear();
    rig.tick();

    EXPECT_EQ(rig.journal, (std::vector<std::string>{"present DXDraw2", "present DXDraw1"}));
    const Surface& left = rig.screen1.shown.back().image;
    const Surface& right = rig.screen2.shown.back().image;
    EXPECT_EQ(rig.screen1.shown.back().timing, PresentTiming::NextVerticalBlank);
    // Left: dot 1 (9 x 9) at (69, 65) over picture 0.
    EXPECT_EQ(left.pixel(69, 65), marker(1));
    // The far corner of the dot is its start plus size minus one, 69 + 8 = 77 and 65 + 8 = 73. The
    // pixels at x 68 and x 78 lie just outside and must still show the background.
    EXPECT_EQ(left.pixel(77, 73), marker(1));
    EXPECT_EQ(left.pixel(68, 65), marker(0));
    EXPECT_EQ(left.pixel(78, 73), marker(0));
    EXPECT_EQ(left.pixel(164, 164), marker(0));
    // Right: the square (19 x 19) at (64, 70) over picture 0.
    EXPECT_EQ(right.pixel(64, 70), marker(8));
    // The same for the square: 64 + 18 = 82 and 70 + 18 = 88 is its last pixel.
    EXPECT_EQ(right.pixel(82, 88), marker(8));
    EXPECT_EQ(right.pixel(83, 88), marker(0));
    EXPECT_EQ(right.pixel(64, 69), marker(0));
}

TEST(FrameStep, SpeedZeroKeepsTheDotsWhereTheyStartedWhileTheTestsStillRun) {
    EngineRig rig(bounce3Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 5;
    // A speed of 0 makes every move step times 0, so the dot stays at (80, 80), between its
    // limits, where no turn is due.
    rig.choices.trackBarPosition = 0;
    rig.toggleRun();
    for (int i = 0; i < 10; ++i) {
        rig.tick();
    }
    EXPECT_EQ(rig.engine.state().left.x, 80);
    EXPECT_EQ(rig.engine.state().left.y, 80);
    EXPECT_EQ(rig.DXDraw1.surface().pixel(80, 80), marker(1));
}

TEST(FrameStep, ASideWithAZeroStepIsDrawnAtItsStartPositionEveryEvent) {
    EngineRig rig(bounce9Profile);
    rig.setUp();
    rig.choices.RadioGroup2 = 1;  // keine
    rig.toggleRun();
    for (int i = 0; i < 30; ++i) {
        rig.tick();
        ASSERT_EQ(rig.engine.state().left.x, 64);
        ASSERT_EQ(rig.engine.state().left.y, 65);
        // Looked at after every event, because the background is drawn anew each time and would
        // cover a dot that was not drawn again.
        ASSERT_EQ(rig.DXDraw1.surface().pixel(64, 65), marker(1));
    }
}

// The two cases put the undrawable control on different sides, so that neither side alone can
// decide whether an event runs.
struct GuardCase {
    const char* name;
    bool leftNotSetUp;
    bool rightLostForGood;
};

class FrameStepGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(FrameStepGuard, AControlThatIsNotDrawableSkipsTheWholeEvent) {
    EngineRig rig(bounce9Profile);
    if (GetParam().leftNotSetUp) {
        // Only the right control is set up here, which leaves the left one undrawable.
        rig.DXDraw2.setUp();
    } else {
        rig.setUp();
    }
    rig.choices.RadioGroup2 = 5;
    rig.choices.RadioGroup4 = 5;
    rig.toggleRun();
    rig.screen2.lost = GetParam().rightLostForGood;
    // A lost screen must stay lost through both ticks, so its restoring has to fail.
    rig.screen2.restoreFails = true;
    const StimulusState before = rig.engine.state();
    const Surface leftBefore = rig.DXDraw1.surface();
    rig.journal.clear();

    rig.tick();
    rig.tick();

    // The state is compared as a whole: the side that could be drawn must not move either, or the
    // two dots would drift apart.
    EXPECT_EQ(rig.engine.state(), before);
    EXPECT_TRUE(rig.journal.empty());
    // Pixels are compared only where the left control was set up; in the other case the unchanged
    // state and the empty journal carry the check.
    if (rig.DXDraw1.isSetUp()) {
        EXPECT_EQ(rig.DXDraw1.surface().pixel(64, 65), leftBefore.pixel(64, 65));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStepGuard,
                         ::testing::Values(GuardCase{"leftNotSetUp", true, false},
                                           GuardCase{"rightLostAndNotRestorable", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
