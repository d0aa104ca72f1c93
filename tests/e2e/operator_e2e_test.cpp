// The real program on a real X server with a window manager, driven from outside with the
// keyboard and mouse as an operator drives it, and checked by what the screen shows.
//
//   operator_e2e_test <deliverable> <program>     (inside scripts/with-x-server)
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "eventually.h"
#include "expected_deliverables.h"
#include "expected_frames.h"
#include "moving_dots.h"
#include "operator_hand.h"
#include "program_process.h"
#include "x_session.h"

namespace bounce::e2e {
namespace {

using testing::eventually;

std::string deliverableName;
std::string programPath;

// The deliverable under test, with the values it must show written out in the tests.
const testing::ExpectedDeliverable& expected() {
    return testing::expectedDeliverable(deliverableName);
}

std::string hex(Window window) {
    return std::to_string(window);
}

class Operator : public ::testing::Test {
  protected:
    void SetUp() override {
        program = std::make_unique<Program>(programPath);
        const auto foundPanel = x.waitForWindow("ZEL");
        const auto foundProjection = x.waitForWindow("Projektionsfenster");
        ASSERT_TRUE(foundPanel && foundProjection) << "the program's windows did not appear";
        panel = *foundPanel;
        projection = *foundProjection;
        // The panel comes up active; make sure the window manager has finished with it.
        xdotool({"windowactivate", "--sync", hex(panel)});
    }

    void key(Window window, const std::string& keys) { this->keys(window, {keys}); }

    void keys(Window window, const std::vector<std::string>& sequence) {
        typeInto(window, sequence);
    }

    // Clicks the middle of a control of the panel, at the place written for it.
    void clickPanelControl(std::string_view name) {
        const testing::ExpectedControl& control = expected().panel.control(name);
        const Point origin = x.clientOrigin(panel);
        xdotool({"mousemove", "--sync", std::to_string(origin.x + control.left + control.width / 2),
                 std::to_string(origin.y + control.top + control.height / 2), "click", "1"});
    }

    void clickAt(Window window, int x0, int y0, int times = 1) {
        const Point origin = x.clientOrigin(window);
        // Without --sync: it would wait for a move that never comes when the pointer is there.
        // The server handles the move before the clicks that follow it.
        xdotool({"mousemove", std::to_string(origin.x + x0), std::to_string(origin.y + y0), "click",
                 "--repeat", std::to_string(times), "--delay", "80", "1"});
    }

    // Picks moving dots on both sides in the properties dialog (see chooseMovingDots of the
    // operator's hand) and answers the choices the forms then hold.
    OperatorChoices chooseMovingDots() {
        EXPECT_TRUE(
            e2e::chooseMovingDots(x, panel, expected().full ? Build::Full : Build::Reduced));
        return testing::movingDotsAsTyped(expected().full ? DirectionSet::Full
                                                          : DirectionSet::Reduced);
    }

    // The surfaces' format on the test's screen, whose 30-bit visual has red in the high bits.
    PixelFormat screenFormat() {
        switch (DefaultDepth(x.display(), DefaultScreen(x.display()))) {
            case 16:
                return PixelFormat::Rgb565;
            case 15:
                return PixelFormat::Rgb555;
            case 30:
                return PixelFormat::X2r10g10b10;
            default:
                return PixelFormat::Xrgb8888;
        }
    }

    // Whether a screen pixel lies under one of the program's other windows (the panel and the
    // dialogs), where the projection window cannot be seen.
    bool covered(int sx, int sy) {
        for (const std::vector<int>& r : covering_) {
            if (sx >= r[0] && sx < r[0] + r[2] && sy >= r[1] && sy < r[1] + r[3]) {
                return true;
            }
        }
        return false;
    }

    // Takes note of the program's windows that lie in front of the projection window now.
    void noteCoveringWindows() {
        covering_.clear();
        for (const char* title : {"ZEL", "Eigenschaften", "Monitor eichen"}) {
            if (const auto window = x.findWindow(title)) {
                covering_.push_back(x.outerRect(*window));
            }
        }
    }

    ScreenImage grab() {
        noteCoveringWindows();
        return ScreenImage::grab(x);
    }

    // Grabs the screen until `check` finds nothing wrong with it or `seconds` have passed.
    // Answers the last complaint of `check`, empty when the screen came right.
    template <typename Check>
    std::string screenEventually(Check check, double seconds = 10) {
        std::string complaint;
        eventually(
            [&] {
                complaint = check(grab());
                return complaint.empty();
            },
            seconds);
        return complaint;
    }

    // The first pixel at which the field at `place` of the projection window's client area
    // differs from the surface, in words; empty if none. Only `visibleWidth` columns count (in
    // bouncewide DXDraw2 covers DXDraw1's column 512).
    std::string fieldDifference(const ScreenImage& image, const ControlGeometry& place,
                                const Surface& surface, int visibleWidth) {
        const Point origin = x.clientOrigin(projection);
        for (int y = 0; y < surface.height(); ++y) {
            for (int x0 = 0; x0 < visibleWidth; ++x0) {
                const int sx = origin.x + place.left + x0;
                const int sy = origin.y + place.top + y;
                if (!covered(sx, sy) && image.raw(sx, sy) != surface.pixel(x0, y)) {
                    std::ostringstream text;
                    text << "field pixel (" << x0 << ", " << y << ") is " << std::hex
                         << image.raw(sx, sy) << ", not " << surface.pixel(x0, y);
                    return text.str();
                }
            }
        }
        return {};
    }

    bool fieldShows(const ScreenImage& image, const ControlGeometry& place, const Surface& surface,
                    int visibleWidth) {
        return fieldDifference(image, place, surface, visibleWidth).empty();
    }

    int leftVisibleWidth() const {
        return std::min(expected().DXDraw1.width,
                        expected().DXDraw2.left - expected().DXDraw1.left);
    }

    // Which field still shows only black where it can be seen; empty when both show more.
    std::string fieldStillBlack(const ScreenImage& image) {
        const Point origin = x.clientOrigin(projection);
        const auto lit = [&](const ControlGeometry& field, int visibleWidth) {
            for (int y = 0; y < field.height; ++y) {
                for (int x0 = 0; x0 < visibleWidth; ++x0) {
                    const int sx = origin.x + field.left + x0;
                    const int sy = origin.y + field.top + y;
                    if (!covered(sx, sy) && image.raw(sx, sy) != 0) {
                        return true;
                    }
                }
            }
            return false;
        };
        if (!lit(expected().DXDraw1, leftVisibleWidth())) {
            return "the left field is still black";
        }
        if (!lit(expected().DXDraw2, expected().DXDraw2.width)) {
            return "the right field is still black";
        }
        return {};
    }

    // Whether two images show the same on both fields.
    bool sameFields(const ScreenImage& a, const ScreenImage& b) {
        const Point origin = x.clientOrigin(projection);
        for (const ControlGeometry& field : {expected().DXDraw1, expected().DXDraw2}) {
            for (int y = 0; y < field.height; ++y) {
                for (int x0 = 0; x0 < field.width; ++x0) {
                    const int sx = origin.x + field.left + x0;
                    const int sy = origin.y + field.top + y;
                    if (a.raw(sx, sy) != b.raw(sx, sy)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // The frame of the run that the fields show, after frame `after`, searching up to frame
    // `limit`. Each side alone may repeat its pictures (a dot going back and forth), so a frame
    // counts as shown only where both fields agree with it: the left field shows frame f and
    // the right one, which reaches the screen a vertical blank earlier, frame f or already
    // f + 1.
    std::optional<int> shownFrame(const ScreenImage& image, const OperatorChoices& choices,
                                  int after, int limit) {
        testing::ExpectedFrames frames(expected(), screenFormat(), choices);
        bool leftShowedPrevious = false;
        for (int frame = 1; frame <= limit; ++frame) {
            frames.engine.DXTimer1Timer(1);
            if (frame < after) {
                continue;
            }
            const bool left =
                fieldShows(image, expected().DXDraw1, frames.DXDraw1.surface(), leftVisibleWidth());
            const bool right = fieldShows(image, expected().DXDraw2, frames.DXDraw2.surface(),
                                          expected().DXDraw2.width);
            if (leftShowedPrevious && right && frame - 1 > after) {
                return frame - 1;
            }
            if (left && right && frame > after) {
                return frame;
            }
            leftShowedPrevious = left;
        }
        return std::nullopt;
    }

    // The first pixel of the projection window's client area that is not `value`, apart from
    // the rectangles given, in client coordinates.
    std::optional<Point> firstOtherPixel(const ScreenImage& image, std::uint32_t value,
                                         const std::vector<ControlGeometry>& except) {
        const Point origin = x.clientOrigin(projection);
        const Point size = x.clientSize(projection);
        for (int y = 0; y < size.y; ++y) {
            for (int x0 = 0; x0 < size.x; ++x0) {
                bool skipped = false;
                for (const ControlGeometry& r : except) {
                    skipped = skipped || (x0 >= r.left && x0 < r.left + r.width && y >= r.top &&
                                          y < r.top + r.height);
                }
                const int sx = origin.x + x0;
                const int sy = origin.y + y;
                if (!skipped && sx < image.width() && sy < image.height() && !covered(sx, sy) &&
                    image.raw(sx, sy) != value) {
                    return Point{x0, y};
                }
            }
        }
        return std::nullopt;
    }

    // What is wrong with a screen that should be black all over the projection window apart
    // from the rectangles given; empty if nothing.
    std::string notBlack(const ScreenImage& image,
                         const std::vector<ControlGeometry>& except = {}) {
        const auto other = firstOtherPixel(image, 0, except);
        if (!other) {
            return {};
        }
        return "not black at " + std::to_string(other->x) + ", " + std::to_string(other->y);
    }

    // What is wrong with a screen on which both fields should be lit white at these places,
    // with black around them; empty if nothing.
    std::string notLit(const ScreenImage& image, ControlGeometry field1, ControlGeometry field2) {
        Surface white1(screenFormat(), field1.width, field1.height);
        Surface white2(screenFormat(), field2.width, field2.height);
        // White with every bit of each channel set, at every depth.
        white1.fill(significantBits(screenFormat()));
        white2.fill(significantBits(screenFormat()));
        std::string wrong = notBlack(image, {field1, field2});
        if (wrong.empty()) {
            wrong = fieldDifference(image, field1, white1, leftVisibleWidth());
        }
        if (wrong.empty()) {
            wrong = fieldDifference(image, field2, white2, field2.width);
        }
        return wrong;
    }

    XSession x;
    std::vector<std::vector<int>> covering_;
    std::unique_ptr<Program> program;
    Window panel = 0;
    Window projection = 0;
};

TEST_F(Operator, StartsWithThePanelActiveInFrontOfABlackProjectionWindow) {
    EXPECT_EQ(x.title(panel), "ZEL");
    EXPECT_EQ(x.title(projection), "Projektionsfenster");
    EXPECT_TRUE(eventually([&] { return x.activeWindow() == panel; }))
        << "the panel is not the active window";
    const FrameExtents frame = x.frameExtents(panel);
    const Point origin = x.clientOrigin(panel);
    EXPECT_EQ(origin.x - frame.left, expected().panel.left);
    EXPECT_EQ(origin.y - frame.top, expected().panel.top);
    EXPECT_EQ(x.clientSize(panel).x, expected().panel.clientWidth);
    EXPECT_EQ(x.clientSize(panel).y, expected().panel.clientHeight);
    // Maximised: the projection window takes the screen's width.
    EXPECT_EQ(x.clientSize(projection).x, DisplayWidth(x.display(), DefaultScreen(x.display())));
    EXPECT_EQ(screenEventually([&](const ScreenImage& image) { return notBlack(image); }), "");
    // Start-up is over once the projection window is black: every form has been made by then,
    // and those that start hidden must still be.
    for (const char* hidden : {"Eigenschaften", "Monitor eichen", "Form5"}) {
        EXPECT_FALSE(x.findWindow(hidden).has_value()) << hidden;
    }
}

TEST_F(Operator, ARunShowsExactlyTheFramesOfTheMotionRulesAndStoppingBlanksBothFields) {
    const OperatorChoices choices = chooseMovingDots();
    key(panel, "alt+s");

    // The run reaches the screen a field at a time: the right field first and the left one a
    // blank or, in a slow build, a few blanks later. Until the left field shows its first frame
    // it still shows the black of the stopped run, and such a screen shows no frame of the run
    // on both fields; an operator waits until both fields show the run.
    ASSERT_EQ(screenEventually([&](const ScreenImage& image) { return fieldStillBlack(image); }),
              "");
    // Up to a few seconds of frames: a loaded machine shows the run later, not differently.
    constexpr int kFramesSearched = 3000;
    int first = 0;
    std::optional<ScreenImage> firstImage;
    ASSERT_EQ(screenEventually([&](const ScreenImage& image) -> std::string {
                  const auto shown = shownFrame(image, choices, 0, kFramesSearched);
                  if (!shown) {
                      return "the fields show no frame of the run";
                  }
                  first = *shown;
                  firstImage = image;
                  return {};
              }),
              "");
    EXPECT_EQ(screenEventually([&](const ScreenImage& image) -> std::string {
                  if (sameFields(image, *firstImage)) {
                      return "the fields stand still at frame " + std::to_string(first);
                  }
                  if (!shownFrame(image, choices, first, first + kFramesSearched)) {
                      return "the run did not go on from frame " + std::to_string(first);
                  }
                  return {};
              }),
              "");

    key(panel, "alt+s");
    EXPECT_EQ(screenEventually([&](const ScreenImage& image) { return notBlack(image); }), "")
        << "after Stopp";
}

TEST_F(Operator, CalibrationLightsAndMovesBothFieldsPixelByPixel) {
    key(panel, "alt+m");
    const auto dialog = x.waitForWindow("Monitor eichen");
    ASSERT_TRUE(dialog.has_value());
    const ControlGeometry field1 = expected().DXDraw1;
    const ControlGeometry field2 = expected().DXDraw2;
    EXPECT_EQ(
        screenEventually([&](const ScreenImage& image) { return notLit(image, field1, field2); }),
        "");

    clickAt(*dialog, 112 + 12, 40 + 12, 10);  // ">"
    ControlGeometry moved1 = field1;
    ControlGeometry moved2 = field2;
    moved1.left += 10;
    moved2.left += 10;
    EXPECT_EQ(
        screenEventually([&](const ScreenImage& image) { return notLit(image, moved1, moved2); }),
        "")
        << "ten clicks on \">\"";

    clickAt(*dialog, 16 + 60, 112 + 16);  // "OK"
    EXPECT_TRUE(eventually([&] { return !x.isViewable(*dialog); }));
    EXPECT_EQ(screenEventually([&](const ScreenImage& image) { return notBlack(image); }), "");
}

TEST_F(Operator, ThePropertiesDialogHidesThePanelAndTakesTheTransferTestWidth) {
    if (!expected().full) {
        GTEST_SKIP() << "no Transfer-Test check box in this deliverable";
    }
    key(panel, "alt+t");
    key(panel, "alt+e");
    const auto dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value());
    EXPECT_TRUE(eventually([&] { return !x.isViewable(panel); })) << "the panel stays visible";
    const auto widthWithFrame = [&] {
        const FrameExtents frame = x.frameExtents(*dialog);
        return x.clientSize(*dialog).x + frame.left + frame.right;
    };
    EXPECT_TRUE(eventually([&] { return widthWithFrame() == 521; }))
        << "the dialog is " << widthWithFrame() << " wide with its frame";
    EXPECT_EQ(x.clientSize(*dialog).y, expected().dialog.clientHeight);
    key(*dialog, "Escape");
    EXPECT_TRUE(x.waitForWindow("ZEL", 5).has_value());
    EXPECT_TRUE(eventually([&] { return !x.isViewable(*dialog); }));
}

TEST_F(Operator, ClosingTheProjectionWindowOnlyHidesItAndProgrammBeendenEndsTheProgram) {
    x.closeThroughFrame(projection);
    EXPECT_TRUE(eventually([&] { return !x.isViewable(projection); }));
    // The program has handled the close; it still answers the operator afterwards.
    key(panel, "alt+e");
    const auto dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value()) << "the program no longer answers";
    EXPECT_TRUE(program->running());
    key(*dialog, "Escape");
    ASSERT_TRUE(x.waitForWindow("ZEL").has_value());
    xdotool({"windowactivate", "--sync", hex(panel)});
    clickPanelControl("Button8");
    EXPECT_EQ(program->waitForExit(5), std::optional<int>(0));
}

TEST_F(Operator, ClosingThePanelThroughItsFrameEndsTheProgramDuringARunWithOtherWindowsOpen) {
    chooseMovingDots();
    key(panel, "alt+s");
    key(panel, "alt+m");
    ASSERT_TRUE(x.waitForWindow("Monitor eichen").has_value());
    x.closeThroughFrame(panel);
    EXPECT_EQ(program->waitForExit(5), std::optional<int>(0));
}

TEST_F(Operator, AltPEndsTheProgram) {
    key(panel, "alt+p");
    EXPECT_EQ(program->waitForExit(5), std::optional<int>(0));
}

}  // namespace
}  // namespace bounce::e2e

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <deliverable> <program>\n", argv[0]);
        return 2;
    }
    bounce::e2e::deliverableName = argv[1];
    bounce::e2e::programPath = argv[2];
    return RUN_ALL_TESTS();
}
