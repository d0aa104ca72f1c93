// A frame of bounce-record against the screen of the real program: the operator picks moving
// dots and starts a run, then turns to another program's window, which pauses the run; the
// fields on the screen must then be exactly one of the frames bounce-record wrote for the
// same choices, black between the fields included.
//
//   record_e2e_test <deliverable> <program>     (inside scripts/with-x-server)
// Google Test before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "operator_hand.h"
#include "png_file.h"
#include "program_process.h"
#include "record_run.h"
#include "x_session.h"

namespace bounce::testing {
namespace {

std::string deliverable;
std::string programPath;

// The operator's choices in the properties dialog as keys, and the same choices as
// bounce-record takes them; the rectangle of the projection window that the fields span.
struct Scenario {
    std::vector<std::string> dialogKeys;
    std::vector<std::string> choices;
    int left;
    int top;
    int width;
    int height;
};

const Scenario& scenario() {
    static const std::map<std::string, Scenario> scenarios{
        // From "ok": to RadioGroup2, five down (the second diagonal); RadioGroup1, one down
        // (with background dots); the speed one to the right (6); RadioGroup4, four down (the
        // first diagonal); "ok".
        {"bounce9",
         {{"Tab", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab", "Down", "Tab", "Right",
           "Tab", "Down", "Down", "Down", "Down", "Return"},
          {"--left", "diagonal (links oben nach rechts unten)", "--kind",
           "einzelner Punkt mit Hintergrundpunkten", "--speed", "6", "--right",
           "diagonal (links unten nach rechts oben)"},
          297,
          450,
          468,
          165}},
        // RadioGroup2 two down (horizontal), the speed to 6, RadioGroup4 three down (vertikal).
        {"bouncewide",
         {{"Tab", "Tab", "Down", "Down", "Tab", "Right", "Tab", "Down", "Down", "Down", "Return"},
          {"--left", "horizontal", "--speed", "6", "--right", "vertikal"},
          0,
          8,
          1020,
          705}},
    };
    return scenarios.at(deliverable);
}

// How often the fields are seen to change before the operator turns away, and more steps
// than the run can have made by then.
constexpr int kChangesBeforePause = 8;
constexpr int kRecordedSteps = 200;

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string id(Window window) {
    return std::to_string(window);
}

// Asks until the answer is yes, for ten seconds at most.
template <typename Condition>
bool waitUntil(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) {
            return true;
        }
        pause(20);
    }
    return false;
}

// A window of another program, which takes the focus from the one under test.
class OtherWindow {
  public:
    explicit OtherWindow(e2e::XSession& x) : display_(x.display()) {
        // Bottom right, clear of the fields of every deliverable.
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 1100, 850, 120, 80, 0,
                                      0, 0x808080);
        XSizeHints hints{};
        hints.flags = USPosition | PPosition;
        hints.x = 1100;
        hints.y = 850;
        XSetWMNormalHints(display_, window_, &hints);
        XMapWindow(display_, window_);
        XFlush(display_);
    }
    ~OtherWindow() {
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    Window window() const { return window_; }

  private:
    Display* display_;
    Window window_;
};

class RecordedFrame : public ::testing::Test {
  protected:
    // As the operator's hand types: once the window has the keyboard focus.
    void keys(Window window, const std::vector<std::string>& sequence) {
        e2e::typeInto(window, sequence);
    }

    bool sixteenBits() { return DefaultDepth(x.display(), DefaultScreen(x.display())) == 16; }

    // A pixel of a frame as the screen holds it: 0xRRGGBB, or RGB565 at 16 bits, whose
    // widened value keeps the 565 bits on top.
    std::uint32_t onScreen(std::uint32_t rgb) {
        if (!sixteenBits()) {
            return rgb;
        }
        return (rgb >> 19 & 0x1F) << 11 | (rgb >> 10 & 0x3F) << 5 | (rgb >> 3 & 0x1F);
    }

    // The first pixel of the frame that the screen does not show, in words; empty if none.
    // Pixels under the panel and the other window are not seen and not compared.
    std::string difference(const e2e::ScreenImage& screen, const RgbImage& frame, e2e::Point origin,
                           const std::vector<std::vector<int>>& covering) {
        for (int y = 0; y < frame.height; ++y) {
            for (int x0 = 0; x0 < frame.width; ++x0) {
                const int sx = origin.x + x0;
                const int sy = origin.y + y;
                bool covered = false;
                for (const std::vector<int>& r : covering) {
                    covered = covered ||
                              (sx >= r[0] && sx < r[0] + r[2] && sy >= r[1] && sy < r[1] + r[3]);
                }
                if (!covered && screen.raw(sx, sy) != onScreen(frame.at(x0, y))) {
                    char text[96];
                    std::snprintf(text, sizeof text, "(%d, %d) shows %06X, not %06X", x0, y,
                                  screen.raw(sx, sy), onScreen(frame.at(x0, y)));
                    return text;
                }
            }
        }
        return {};
    }

    e2e::XSession x;
};

TEST_F(RecordedFrame, IsWhatTheProgramShowsAfterTheSameNumberOfSteps) {
    ScratchFolder scratch;
    std::vector<std::string> arguments{deliverable,
                                       "--out",
                                       (scratch / "frames").string(),
                                       "--steps",
                                       std::to_string(kRecordedSteps),
                                       "--depth",
                                       sixteenBits() ? "16" : "32"};
    arguments.insert(arguments.end(), scenario().choices.begin(), scenario().choices.end());
    const Outcome recorded = runRecord(arguments);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;

    e2e::Program program(programPath);
    const auto panel = x.waitForWindow("ZEL");
    const auto projection = x.waitForWindow("Projektionsfenster");
    ASSERT_TRUE(panel && projection) << "the program's windows did not appear";
    OtherWindow other(x);
    ASSERT_TRUE(waitUntil([&] { return x.isViewable(other.window()); }));

    keys(*panel, {"alt+e"});
    const auto dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value());
    keys(*dialog, scenario().dialogKeys);
    // "ok" shows the panel again.
    ASSERT_TRUE(waitUntil([&] { return !x.isViewable(*dialog) && x.isViewable(*panel); }));
    const e2e::Point client = x.clientOrigin(*projection);
    const e2e::Point origin{client.x + scenario().left, client.y + scenario().top};
    // Start, let the dots move through a few frames, then turn to the other window: a program
    // that is not the active one gets no timer ticks, so its fields stand still at some step.
    keys(*panel, {"alt+s"});
    std::vector<std::uint32_t> previous;
    int changes = 0;
    EXPECT_TRUE(waitUntil([&] {
        const e2e::ScreenImage screen = e2e::ScreenImage::grab(x);
        std::vector<std::uint32_t> probe;
        for (int y = 0; y < scenario().height; ++y) {
            for (int x0 = 0; x0 < scenario().width; ++x0) {
                probe.push_back(screen.raw(origin.x + x0, origin.y + y));
            }
        }
        changes += probe != previous;
        previous = std::move(probe);
        return changes > kChangesBeforePause;
    })) << "the left field did not change "
        << kChangesBeforePause << " times";
    e2e::xdotool({"windowactivate", "--sync", id(other.window())});

    const std::vector<std::vector<int>> covering{x.outerRect(*panel), x.outerRect(other.window())};
    const RgbImage first = readPng(scratch / "frames" / "frame-00001.png");
    ASSERT_EQ(first.width, scenario().width);
    ASSERT_EQ(first.height, scenario().height);
    std::optional<int> shown;
    std::string closest;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!shown && std::chrono::steady_clock::now() < until) {
        const e2e::ScreenImage screen = e2e::ScreenImage::grab(x);
        for (int step = 1; step <= kRecordedSteps && !shown; ++step) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%05d.png", step);
            const std::string found =
                difference(screen, readPng(scratch / "frames" / name), origin, covering);
            if (found.empty()) {
                shown = step;
            } else if (step == 1) {
                closest = found;
            }
        }
        pause(100);
    }
    ASSERT_TRUE(shown.has_value()) << "the screen shows none of the " << kRecordedSteps
                                   << " recorded frames; against the first: " << closest;
    // The run went on for at least one step before it paused.
    EXPECT_GE(*shown, 1);
    std::printf("the screen shows recorded step %d\n", *shown);
}

}  // namespace
}  // namespace bounce::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bounce9|bouncewide> <program>\n", argv[0]);
        return 2;
    }
    bounce::testing::deliverable = argv[1];
    bounce::testing::programPath = argv[2];
    return RUN_ALL_TESTS();
}
