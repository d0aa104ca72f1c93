// The real program on a real X server with a window manager, driven from outside with the
// keyboard and mouse as an operator drives it, and checked by what the screen shows.
//
//   operator_e2e_test <deliverable> <program>     (inside scripts/with-x-server)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "display/drawing_control.h"
#include "engine/stimulus_engine.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "profiles/picture_lists.h"
#include "x_session.h"

namespace bounce::e2e {
namespace {

std::string deliverableName;
std::string programPath;

const BuildProfile& profile() {
    static const std::map<std::string, const BuildProfile*> profiles{
        {"bounce9", &bounce9Profile},
        {"bounce15", &bounce15Profile},
        {"bounce3", &bounce3Profile},
        {"bouncewide", &bouncewideProfile}};
    return *profiles.at(deliverableName);
}

bool fullBuild() { return profile().directionSet == DirectionSet::Full; }

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The program under test, started afresh for every test and ended with it.
class Program {
public:
    explicit Program(const std::string& path) {
        pid_ = fork();
        if (pid_ == 0) {
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status once it has ended within `seconds`, or nothing.
    std::optional<int> waitForExit(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            pause(20);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

std::string hex(Window window) { return std::to_string(window); }

class ScreenWithoutWaits : public Screen {
public:
    explicit ScreenWithoutWaits(PixelFormat format) : format_(format) {}
    void connect(int, int) override {}
    PixelFormat pixelFormat() const override { return format_; }
    bool isLost() const override { return false; }
    bool restore() override { return true; }
    void present(const Surface&, PresentTiming) override {}
    void moveTo(int, int) override {}

private:
    PixelFormat format_;
};

// The frames the program should draw for the operator's choices, made headless by the same
// engine with the deliverable's own pictures.
struct ExpectedFrames {
    ExpectedFrames(PixelFormat format, const testing::FakeControls& choices)
        : screen1(format),
          screen2(format),
          list1(makePictureList(profile())),
          list2(makePictureList(profile())),
          DXDraw1(screen1, list1, profile().draw1),
          DXDraw2(screen2, list2, profile().draw2),
          timer(clock, nullptr),
          controls(choices),
          engine(profile(), {DXDraw1, DXDraw2, list1, list2}, controls, timer) {
        DXDraw1.setUp();
        DXDraw2.setUp();
        engine.ToggleRun();
    }

    ScreenWithoutWaits screen1;
    ScreenWithoutWaits screen2;
    PictureList list1;
    PictureList list2;
    DrawingControl DXDraw1;
    DrawingControl DXDraw2;
    testing::FakeClock clock;
    FrameTimer timer;
    testing::FakeControls controls;
    StimulusEngine engine;
};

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
        pause(300);
    }

    void key(Window window, const std::string& keys) { this->keys(window, {keys}); }

    // Types into the window as a person does: it is made the active window first, and the
    // keys go through the X server's input, not as events sent to the window.
    void keys(Window window, const std::vector<std::string>& sequence) {
        std::vector<std::string> arguments{"windowactivate", "--sync", hex(window),
                                           "key",            "--delay", "40"};
        arguments.insert(arguments.end(), sequence.begin(), sequence.end());
        xdotool(arguments);
        pause(150);
    }

    // Clicks the middle of a control of the panel, by its designed place.
    void clickPanelControl(std::string_view name) {
        const ControlLayout* control = profile().panel.find(name);
        ASSERT_NE(control, nullptr);
        const Point origin = x.clientOrigin(panel);
        xdotool({"mousemove", "--sync", std::to_string(origin.x + control->left + control->width / 2),
                 std::to_string(origin.y + control->top + control->height / 2), "click", "1"});
        pause(200);
    }

    void clickAt(Window window, int x0, int y0, int times = 1) {
        const Point origin = x.clientOrigin(window);
        // Without --sync: it would wait for a move that never comes when the pointer is there.
        xdotool({"mousemove", std::to_string(origin.x + x0), std::to_string(origin.y + y0)});
        pause(100);
        xdotool({"click", "--repeat", std::to_string(times), "--delay", "80", "1"});
        pause(120);
    }

    // Opens the properties dialog and picks moving dots on both sides over the random field
    // (bouncewide: left horizontal, right vertical, over its field), leaving with "ok".
    testing::FakeControls chooseMovingDots() {
        key(panel, "alt+e");
        const auto dialog = x.waitForWindow("Eigenschaften");
        EXPECT_TRUE(dialog.has_value());
        testing::FakeControls choices;
        if (fullBuild()) {
            keys(*dialog, {"Tab", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab", "Down", "Tab",
                           "Tab", "Down", "Down", "Down", "Down", "Return"});
            choices.items[RadioGroup::RadioGroup2] = 5;
            choices.items[RadioGroup::RadioGroup1] = 1;
            choices.items[RadioGroup::RadioGroup4] = 4;
        } else {
            keys(*dialog, {"Tab", "Tab", "Down", "Down", "Tab", "Tab", "Down", "Down", "Down",
                           "Return"});
            choices.items[RadioGroup::RadioGroup2] = 2;
            choices.items[RadioGroup::RadioGroup4] = 3;
        }
        // "ok" shows the panel again; an operator waits for it before going on.
        EXPECT_TRUE(x.waitForWindow("ZEL").has_value());
        return choices;
    }

    PixelFormat screenFormat() {
        return DefaultDepth(x.display(), DefaultScreen(x.display())) == 16 ? PixelFormat::Rgb565
                                                                            : PixelFormat::Xrgb8888;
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

    // Whether the field at `place` of the projection window's client area shows exactly the
    // surface, as far as the field is visible (in bouncewide DXDraw2 covers DXDraw1's column 512).
    bool fieldShows(const ScreenImage& image, const ControlGeometry& place, const Surface& surface,
                    int visibleWidth) {
        return fieldDifference(image, place, surface, visibleWidth).empty();
    }

    // The first pixel at which the field differs from the surface, in words; empty if none.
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

    int leftVisibleWidth() const {
        return std::min(profile().draw1.width, profile().draw2.left - profile().draw1.left);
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

    std::uint32_t white() { return screenFormat() == PixelFormat::Rgb565 ? 0xFFFF : 0xFFFFFF; }

    XSession x;
    std::vector<std::vector<int>> covering_;
    std::unique_ptr<Program> program;
    Window panel = 0;
    Window projection = 0;
};

TEST_F(Operator, StartsWithThePanelActiveInFrontOfABlackProjectionWindow) {
    EXPECT_EQ(x.title(panel), "ZEL");
    EXPECT_EQ(x.title(projection), "Projektionsfenster");
    EXPECT_EQ(x.activeWindow(), panel);
    const FrameExtents frame = x.frameExtents(panel);
    const Point origin = x.clientOrigin(panel);
    EXPECT_EQ(origin.x - frame.left, profile().panel.left);
    EXPECT_EQ(origin.y - frame.top, profile().panel.top);
    EXPECT_EQ(x.clientSize(panel).x, profile().panel.clientWidth);
    EXPECT_EQ(x.clientSize(panel).y, profile().panel.clientHeight);
    for (const char* hidden : {"Eigenschaften", "Monitor eichen", "Form5"}) {
        EXPECT_FALSE(x.findWindow(hidden).has_value()) << hidden;
    }
    // Maximised: the projection window takes the screen's width.
    EXPECT_EQ(x.clientSize(projection).x, DisplayWidth(x.display(), DefaultScreen(x.display())));
    const ScreenImage image = grab();
    const auto other = firstOtherPixel(image, 0, {});
    EXPECT_FALSE(other.has_value()) << "not black at " << other->x << ", " << other->y;
}

TEST_F(Operator, ARunShowsExactlyTheFramesOfTheMotionRulesAndStoppingBlanksBothFields) {
    const testing::FakeControls choices = chooseMovingDots();
    key(panel, "alt+s");
    pause(800);
    const ScreenImage first = grab();
    pause(500);
    const ScreenImage later = grab();

    // Each side alone may repeat its pictures (a dot going back and forth), so a frame counts
    // as shown only where both fields agree with it: the left field shows frame f and the
    // right one, which reaches the screen a vertical blank earlier, frame f or already f + 1.
    ExpectedFrames expected(screenFormat(), choices);
    int frame = 0;
    const auto shownFrame = [&](const ScreenImage& image, int limit) -> std::optional<int> {
        bool leftShowedPrevious = false;
        while (frame < limit) {
            expected.engine.DXTimer1Timer(1);
            ++frame;
            const bool left = fieldShows(image, profile().draw1, expected.DXDraw1.surface(),
                                         leftVisibleWidth());
            const bool right = fieldShows(image, profile().draw2, expected.DXDraw2.surface(),
                                          profile().draw2.width);
            if (leftShowedPrevious && right) {
                return frame - 1;
            }
            if (left && right) {
                return frame;
            }
            leftShowedPrevious = left;
        }
        return std::nullopt;
    };
    const std::optional<int> firstFrame = shownFrame(first, 5000);
    ASSERT_TRUE(firstFrame.has_value()) << "the fields show no frame of the run";
    const std::optional<int> laterFrame = shownFrame(later, frame + 5000);
    ASSERT_TRUE(laterFrame.has_value()) << "the run did not go on from frame " << *firstFrame;
    EXPECT_GT(*laterFrame, *firstFrame);

    key(panel, "alt+s");
    pause(300);
    const ScreenImage stopped = grab();
    const auto other = firstOtherPixel(stopped, 0, {});
    EXPECT_FALSE(other.has_value()) << "not black after Stopp at " << other->x << ", " << other->y;
}

TEST_F(Operator, CalibrationLightsAndMovesBothFieldsPixelByPixel) {
    key(panel, "alt+m");
    const auto dialog = x.waitForWindow("Monitor eichen");
    ASSERT_TRUE(dialog.has_value());
    pause(300);
    const ControlGeometry field1 = profile().draw1;
    const ControlGeometry field2 = profile().draw2;
    {
        const ScreenImage lit = grab();
        const auto black = firstOtherPixel(lit, 0, {field1, field2});
        EXPECT_FALSE(black.has_value()) << "not black at " << black->x << ", " << black->y;
        Surface whiteField(screenFormat(), field1.width, field1.height);
        whiteField.fill(0xFFFFFF);
        EXPECT_TRUE(fieldShows(lit, field1, whiteField, leftVisibleWidth()));
    }
    clickAt(*dialog, 112 + 12, 40 + 12, 10);  // ">"
    pause(300);
    ControlGeometry moved1 = field1;
    ControlGeometry moved2 = field2;
    moved1.left += 10;
    moved2.left += 10;
    const ScreenImage shifted = grab();
    const auto black = firstOtherPixel(shifted, 0, {moved1, moved2});
    EXPECT_FALSE(black.has_value()) << "not black at " << black->x << ", " << black->y;
    Surface whiteField(screenFormat(), field1.width, field1.height);
    whiteField.fill(0xFFFFFF);
    EXPECT_TRUE(fieldShows(shifted, moved1, whiteField, leftVisibleWidth()));

    clickAt(*dialog, 16 + 60, 112 + 16);  // "OK"
    pause(300);
    EXPECT_FALSE(x.isViewable(*dialog));
    const ScreenImage blank = grab();
    EXPECT_FALSE(firstOtherPixel(blank, 0, {}).has_value());
}

TEST_F(Operator, ThePropertiesDialogHidesThePanelAndTakesTheTransferTestWidth) {
    if (!profile().hasTransferTest) {
        GTEST_SKIP() << "no Transfer-Test check box in this deliverable";
    }
    key(panel, "alt+t");
    key(panel, "alt+e");
    const auto dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value());
    pause(300);
    EXPECT_FALSE(x.isViewable(panel));
    const FrameExtents frame = x.frameExtents(*dialog);
    EXPECT_EQ(x.clientSize(*dialog).x + frame.left + frame.right, 521);
    EXPECT_EQ(x.clientSize(*dialog).y, profile().dialog.clientHeight);
    key(*dialog, "Escape");
    EXPECT_TRUE(x.waitForWindow("ZEL", 5).has_value());
    EXPECT_FALSE(x.isViewable(*dialog));
}

TEST_F(Operator, ClosingTheProjectionWindowOnlyHidesItAndProgrammBeendenEndsTheProgram) {
    x.closeThroughFrame(projection);
    pause(300);
    EXPECT_FALSE(x.isViewable(projection));
    EXPECT_FALSE(program->waitForExit(0.5).has_value()) << "the program ended";
    xdotool({"windowactivate", "--sync", hex(panel)});
    clickPanelControl("Button8");
    EXPECT_EQ(program->waitForExit(5), std::optional<int>(0));
}

// A program that ends while its OpenGL windows are on the screen has Mesa's software driver
// unloaded with two small blocks of the driver's own still held; once the driver is gone, the
// leak checker of a sanitized build can no longer tell whose they are. So these programs run
// without it: the program's own code is leak-checked where it ends with its projection window
// closed, and by the widget tests.
class OperatorEndingWithWindowsShown : public Operator {
protected:
    void SetUp() override {
        const char* options = std::getenv("ASAN_OPTIONS");
        if (options != nullptr) {
            savedOptions_ = options;
        }
        // Of two settings of the same option the later one counts.
        setenv("ASAN_OPTIONS", (savedOptions_.value_or("") + ":detect_leaks=0").c_str(), 1);
        Operator::SetUp();
    }

    void TearDown() override {
        if (savedOptions_) {
            setenv("ASAN_OPTIONS", savedOptions_->c_str(), 1);
        } else {
            unsetenv("ASAN_OPTIONS");
        }
    }

private:
    std::optional<std::string> savedOptions_;
};

TEST_F(OperatorEndingWithWindowsShown,
       ClosingThePanelThroughItsFrameEndsTheProgramDuringARunWithOtherWindowsOpen) {
    chooseMovingDots();
    key(panel, "alt+s");
    key(panel, "alt+m");
    ASSERT_TRUE(x.waitForWindow("Monitor eichen").has_value());
    x.closeThroughFrame(panel);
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
