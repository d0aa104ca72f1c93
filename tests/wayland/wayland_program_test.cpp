// The real program on a Wayland compositor drawn into a private Xvfb, whose keyboard and pointer
// are the compositor's (weston, or mutter or KWin nested), or on headless sway, whose XWayland
// takes the keys and clicks itself; its fields in their own window on the compositor or on its
// XWayland, driven with keys and clicks as an operator drives it and checked by the
// compositor's output, pixel for pixel.
//
//   wayland_program_test <deliverable> <program> <clock>
//
// inside scripts/with-weston --input (the WaylandMonitor tests with --outputs 2),
// scripts/with-compositor mutter|kwin --nested or scripts/with-compositor sway --xwayland.
// <clock> is the clock the stop line of a run must name on that compositor, in its words, e.g.
// "present (Wayland: the compositor's own timer, not the display's)".
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_window.h"
#include "eventually.h"
#include "expected_deliverables.h"
#include "expected_frames.h"
#include "moving_dots.h"
#include "operator_hand.h"
#include "program_process.h"
#include "screenshot.h"

namespace bounce {
namespace {

using testing::eventually;
using testing::Screenshot;

std::string deliverableName;
std::string programPath;
std::string stopLineClock;

const testing::ExpectedDeliverable& expected() {
    return testing::expectedDeliverable(deliverableName);
}

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xffffff;

// Where the pointer rests while the screen is read: the output's bottom right corner, outside
// every field, so that only a corner of its image shows.
constexpr int kParkX = 1279;
constexpr int kParkY = 1023;

// The X server whose keyboard and pointer the compositor reads: weston's (scripts/with-weston
// --input) or a nested compositor's (scripts/with-compositor --nested); or sway's XWayland,
// which hands them to its own clients only.
const char* inputDisplay() {
    const char* compositor = std::getenv("COMPOSITOR_INPUT_DISPLAY");
    return compositor != nullptr ? compositor : std::getenv("WESTON_INPUT_DISPLAY");
}

// xdotool on the X server whose keyboard and pointer the compositor reads. The compositor's
// output lies at that server's top left corner, so that its coordinates are the output's; sway's
// XWayland's screen is its output.
void xdotool(const std::string& arguments) {
    const char* input = inputDisplay();
    ASSERT_NE(input, nullptr)
        << "not inside scripts/with-weston --input, scripts/with-compositor --nested nor "
           "scripts/with-compositor sway --xwayland";
    const std::string command = std::string("DISPLAY=") + input + " xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The xdotool moves that take the pointer to (x, y) by way of the output's top-left corner.
// weston, now and then after one of Qt's pointer grabs on XWayland, keeps XWayland's pointer
// confined to the output and takes each move of its input server's pointer as a step from where
// its own pointer stands, clamped to the output: a move straight to (x, y) would leave its
// pointer elsewhere, drawn over what the test reads. A step to the corner ends there either
// way, and the step from the corner lands on (x, y) either way.
std::string pointerTo(int x, int y) {
    return "mousemove 0 0 mousemove " + std::to_string(x) + " " + std::to_string(y);
}

// Types into the window the compositor gives the keyboard to, with the pointer parked.
void type(const std::vector<std::string>& keys) {
    std::string line = pointerTo(kParkX, kParkY) + " key --delay 60";
    for (const std::string& key : keys) {
        line += " " + key;
    }
    xdotool(line);
}

bool inside(const ControlGeometry& place, int x, int y) {
    return x >= place.left && x < place.left + place.width && y >= place.top &&
           y < place.top + place.height;
}

bool nearPointer(int x, int y) {
    return x >= kParkX - 32 && y >= kParkY - 32;
}

// The output as the compositor shows it before the program starts, with no window on it: its
// desktop, whose colours are the compositor's own (the colour scripts/with-weston --background
// gives weston, mutter's gradient, a desktop window's), and the pointer where it then was.
std::optional<Screenshot> desktop;

// Where the compositor shows no desktop of its own, WAYLAND_TEST_DESKTOP_WINDOW (0xRRGGBB) has
// the test show one on the compositor's XWayland, as a desktop's shell would.
std::unique_ptr<testing::DesktopWindow> desktopWindow;

// The output's pixels around where the pointer rests.
std::vector<std::uint32_t> aroundThePark(const Screenshot& shot) {
    std::vector<std::uint32_t> pixels;
    for (int y = kParkY - 48; y <= kParkY && y < shot.height; ++y) {
        for (int x = kParkX - 48; x <= kParkX && x < shot.width; ++x) {
            pixels.push_back(shot.at(x, y));
        }
    }
    return pixels;
}

// Rests the pointer where it will while the screen is read. Where the compositor draws the
// pointer into its output, the pointer is moved until the output shows it move to its rest;
// where it draws none there (KWin's goes to the X server it is drawn into), the output never
// shows it, and the last move stands.
void parkPointer() {
    eventually(
        [&] {
            xdotool(pointerTo(kParkX - 40, kParkY - 40));
            const std::optional<Screenshot> before = testing::takeScreenshot();
            xdotool(pointerTo(kParkX, kParkY));
            const std::optional<Screenshot> after = testing::takeScreenshot();
            return before && after && aroundThePark(*before) != aroundThePark(*after);
        },
        3);
}

// Keeps the output as it shows before the program starts, once two screenshots in a row agree.
void takeDesktop() {
    if (const char* colour = std::getenv("WAYLAND_TEST_DESKTOP_WINDOW");
        colour != nullptr && !desktopWindow) {
        const auto rgb = static_cast<std::uint32_t>(std::strtoul(colour, nullptr, 16));
        desktopWindow = testing::DesktopWindow::show(rgb);
        ASSERT_TRUE(desktopWindow) << "no desktop window on the X server DISPLAY names";
        ASSERT_TRUE(eventually(
            [rgb] {
                const std::optional<Screenshot> shot = testing::takeScreenshot();
                return shot && shot->at(shot->width / 2, shot->height / 2) == rgb;
            },
            15))
            << "the desktop window does not show";
    }
    std::optional<Screenshot> previous;
    ASSERT_TRUE(eventually(
        [&] {
            std::optional<Screenshot> shot = testing::takeScreenshot();
            const bool steady = shot && previous && shot->rgb == previous->rgb;
            previous = std::move(shot);
            return steady;
        },
        15))
        << "the output does not settle";
    desktop = std::move(previous);
}

// Whether a colour is a grey, black and white among them, as the pointer's and the projection
// window's are; every desktop the tests show has colours.
bool isGrey(std::uint32_t colour) {
    const std::uint32_t red = colour >> 16 & 0xff;
    return red == (colour >> 8 & 0xff) && red == (colour & 0xff);
}

// Whether (x, y) shows the desktop: the pixel the desktop showed there, unless that was a grey:
// the projection window's black, a field's white, or the pointer's, which a compositor that
// missed a motion may still draw where it stood when the desktop was taken.
bool onDesktop(const Screenshot& shot, int x, int y) {
    if (!desktop || desktop->width != shot.width || desktop->height != shot.height ||
        nearPointer(x, y)) {
        return false;
    }
    const std::uint32_t shown = desktop->at(x, y);
    return !isGrey(shown) && shot.at(x, y) == shown;
}

// The bounding box of what a form shows: the pixels that are neither the projection window's
// black, nor a field's white, nor the desktop, outside the fields, whose stimuli have greys of
// their own. A form is larger than a field each way, so that what lies outside them still
// spans it.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Whether (x, y) shows what the box of the forms counts.
bool isFormPixel(const Screenshot& shot, int x, int y) {
    const std::uint32_t pixel = shot.at(x, y);
    const bool onField = inside(expected().DXDraw1, x, y) || inside(expected().DXDraw2, x, y);
    return pixel != kBlack && pixel != kWhite && !onDesktop(shot, x, y) && !nearPointer(x, y) &&
           !onField;
}

Box formsBox(const Screenshot& shot) {
    Box box{shot.width, shot.height, -1, -1};
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (isFormPixel(shot, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// Whether the row from (x, y) on shows a dotted line of `length` pixels, a dark and a light one
// by turns, as Qt draws the frame of the button that has the keyboard focus.
bool dottedLine(const Screenshot& shot, int x, int y, int length) {
    const auto dark = [](std::uint32_t pixel) {
        return (pixel >> 16 & 0xff) < 0x40 && (pixel >> 8 & 0xff) < 0x40 && (pixel & 0xff) < 0x40;
    };
    const auto light = [](std::uint32_t pixel) {
        return (pixel >> 16 & 0xff) > 0xc0 && (pixel >> 8 & 0xff) > 0xc0 && (pixel & 0xff) > 0xc0;
    };
    if (x + length > shot.width) {
        return false;
    }
    const bool darkFirst = dark(shot.at(x, y));
    for (int i = 0; i < length; ++i) {
        const std::uint32_t pixel = shot.at(x + i, y);
        if ((i % 2 == 0) == darkFirst ? !dark(pixel) : !light(pixel)) {
            return false;
        }
    }
    return true;
}

// Whether the forms show one window, the active one: the compositor gives the keyboard to the
// projection window first, which takes no keys, and then to the panel. The panel shows it by its
// title's black letters (grey where it is not active, in Qt's own frame as in weston's XWayland
// frames); the title stands in the middle of the frame's top, and the frame's buttons at its
// ends stay black. mutter's X frames write their titles in a dark grey either way, and KWin,
// whose decorations are not installed here, gives the forms no frames: there the panel shows
// it by the dotted frame of its focused button, which Qt draws only in the active window, as on
// sway, whose frame writes the panel's title in grey on a dark bar.
bool oneActiveForm(const Screenshot& shot) {
    const Box forms = formsBox(shot);
    if (forms.width() < 100) {
        return false;
    }
    for (int y = forms.top; y < forms.top + 28; ++y) {
        for (int x = forms.left + forms.width() * 35 / 100; x < forms.left + forms.width() * 6 / 10;
             ++x) {
            if (shot.at(x, y) == kBlack) {
                return true;
            }
        }
    }
    // The panel's buttons are wider than 60 pixels, their focus frames some 8 pixels less.
    constexpr int kDots = 40;
    for (int y = forms.top; y <= forms.bottom; ++y) {
        for (int x = forms.left; x + kDots <= forms.right + 1; ++x) {
            if (dottedLine(shot, x, y, kDots)) {
                return true;
            }
        }
    }
    return false;
}

// Screenshots until `check` has nothing to say of one, for up to `seconds`; its last complaint.
template <typename Check>
std::string screenEventually(Check check, double seconds = 15) {
    std::string complaint = "no screenshot";
    eventually(
        [&] {
            const std::optional<Screenshot> shot = testing::takeScreenshot();
            complaint = shot ? check(*shot) : "no screenshot";
            return complaint.empty();
        },
        seconds);
    return complaint;
}

std::string described(int x, int y, std::uint32_t shown, std::uint32_t wanted) {
    std::ostringstream text;
    text << "(" << x << ", " << y << ") shows " << std::hex << shown << " instead of " << wanted;
    return text.str();
}

class WaylandProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        parkPointer();
        takeDesktop();
        if (HasFatalFailure()) {
            return;
        }
        program = std::make_unique<e2e::Program>(programPath, std::vector<std::string>{},
                                                 e2e::Environment{}, e2e::Output::Kept);
        // The projection window covers the whole output, and the panel shows in front of it.
        ASSERT_EQ(screenEventually([](const Screenshot& shot) -> std::string {
                      for (int y = 0; y < shot.height; ++y) {
                          for (int x = 0; x < shot.width; ++x) {
                              if (onDesktop(shot, x, y)) {
                                  return described(x, y, shot.at(x, y), kBlack) + ": the desktop";
                              }
                          }
                      }
                      return oneActiveForm(shot) ? "" : "no active panel";
                  }),
                  "")
            << program->err();
    }

    // Where the operator clicks the projection window to bring it in front of the forms.
    enum class Click {
        // Where it shows black outside the fields; the pointer is parked afterwards.
        OnBlack,
        // On a field, where the pointer then rests.
        OnAField,
    };

    // Clicks the projection window where no form lies over it, which brings it in front of
    // them, unless they stay in front of it (formsStayInFront). Once the screen shows it as it
    // then must, the compositor has had the pointer's move to the click, which came before the
    // click.
    void raiseProjectionWindow(Click where = Click::OnBlack) {
        const std::optional<Screenshot> shot = testing::takeScreenshot();
        ASSERT_TRUE(shot);
        const Box forms = formsBox(*shot);
        const auto onForms = [&](int x, int y) {
            return x >= forms.left && x <= forms.right && y >= forms.top && y <= forms.bottom;
        };
        const ControlGeometry& left = expected().DXDraw1;
        const ControlGeometry& right = expected().DXDraw2;
        std::vector<std::array<int, 2>> candidates;
        if (where == Click::OnBlack) {
            candidates = {{8, 8}, {1270, 8}, {8, 1015}, {640, 1015}};
        } else {
            for (const ControlGeometry& field : {left, right}) {
                for (int y = field.top + 8; y < field.top + field.height; y += 16) {
                    for (int x = field.left + 8; x < field.left + field.width; x += 16) {
                        candidates.push_back({x, y});
                    }
                }
            }
        }
        for (const auto& [x, y] : candidates) {
            const bool onField = inside(left, x, y) || inside(right, x, y);
            const bool wanted =
                where == Click::OnBlack ? !onField && shot->at(x, y) == kBlack : !nearPointer(x, y);
            if (!onForms(x, y) && wanted) {
                std::string line = pointerTo(x, y) + " click 1";
                if (where == Click::OnBlack) {
                    line += " " + pointerTo(kParkX, kParkY);
                }
                xdotool(line);
                return;
            }
        }
        FAIL() << "no place of the projection window to click that no form covers";
    }

    // Whether the forms stay in front of the projection window, whatever is clicked: where the
    // forms and the fields are on one X server (KWin's or sway's XWayland), the panel and the
    // dialogs belong to the projection window, and the window manager keeps them in front of it,
    // sway in front of the projection window full-screen at the output's middle. Elsewhere the
    // projection window and the forms are windows of two servers, which no window manager holds
    // together, and a click brings the projection window in front.
    static bool formsStayInFront() { return std::getenv("WAYLAND_TEST_FORMS_IN_FRONT") != nullptr; }

    // What the forms cover of the projection window: where they stay in front, the box of each,
    // one of which at least must show; else nothing. Forms side by side are told apart by the
    // columns between them that show none; the panel and a dialog stand so on KWin, where the
    // dialog covers part of a field, which the rest of it still shows.
    static std::optional<std::vector<Box>> formsInFront(const Screenshot& shot) {
        if (!formsStayInFront()) {
            return std::vector<Box>{};
        }
        const Box all = formsBox(shot);
        if (all.width() <= 0) {
            return std::nullopt;
        }
        std::vector<Box> boxes;
        std::optional<Box> open;
        for (int x = all.left; x <= all.right + 1; ++x) {
            int top = shot.height;
            int bottom = -1;
            for (int y = all.top; x <= all.right && y <= all.bottom; ++y) {
                if (isFormPixel(shot, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            if (bottom >= 0) {
                if (!open) {
                    open = Box{x, top, x, bottom};
                }
                open->right = x;
                open->top = std::min(open->top, top);
                open->bottom = std::max(open->bottom, bottom);
            } else if (open) {
                boxes.push_back(*open);
                open.reset();
            }
        }
        return boxes;
    }

    // What the output must show with the projection window in front, but where `forms` lie:
    // black, and the fields where `field` says (the right one above the left). "" where it does.
    template <typename Field>
    static std::string projectionDifference(const Screenshot& shot, const std::vector<Box>& forms,
                                            Field field) {
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const bool onForms = std::any_of(forms.begin(), forms.end(), [&](const Box& box) {
                    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                });
                if (nearPointer(x, y) || onForms) {
                    continue;
                }
                const std::uint32_t wanted = field(x, y);
                if (shot.at(x, y) != wanted) {
                    return described(x, y, shot.at(x, y), wanted);
                }
            }
        }
        return "";
    }

    // Picks moving dots in "Eigenschaften" with the keys an operator types, and waits for the
    // panel to come back.
    OperatorChoices chooseMovingDots() {
        type({"alt+e"});
        const auto formsTallerThan = [](int height) {
            return [height](const Screenshot& shot) -> std::string {
                return formsBox(shot).height() > height ? "" : "not yet";
            };
        };
        const auto formsLowerThan = [](int height) {
            return [height](const Screenshot& shot) -> std::string {
                const int shown = formsBox(shot).height();
                return shown > 0 && shown < height ? "" : "not yet";
            };
        };
        // The dialog is far taller than the panel (some 420 pixels with its frame), which it
        // hides.
        EXPECT_EQ(screenEventually(formsTallerThan(500)), "") << "\"Eigenschaften\" did not open";
        const bool full = expected().full;
        std::vector<std::string> keys =
            e2e::movingDotsKeys(full ? e2e::Build::Full : e2e::Build::Reduced);
        keys.push_back("Return");
        type(keys);
        EXPECT_EQ(screenEventually(formsLowerThan(480)), "") << "the panel did not come back";
        return testing::movingDotsAsTyped(full ? DirectionSet::Full : DirectionSet::Reduced);
    }

    // Whether the fields show a frame of the run: the left one frame f and the right one, which
    // reaches the screen a refresh earlier, frame f or f + 1. Searches the first frames.
    static std::string runFrameDifference(const Screenshot& shot, const OperatorChoices& choices) {
        constexpr int kFramesSearched = 400;
        const std::optional<std::vector<Box>> forms = formsInFront(shot);
        if (!forms) {
            return "the forms do not show in front of the projection window";
        }
        testing::ExpectedFrames frames(expected(), PixelFormat::Xrgb8888, choices);
        std::string first;
        const Surface* previousLeft = nullptr;
        std::optional<Surface> kept;
        for (int frame = 1; frame <= kFramesSearched; ++frame) {
            frames.engine.DXTimer1Timer(1);
            const Surface& right = frames.DXDraw2.surface();
            const Surface& left = frames.DXDraw1.surface();
            for (const Surface* leftShown : {&left, previousLeft}) {
                if (leftShown == nullptr) {
                    continue;
                }
                const std::string difference =
                    projectionDifference(shot, *forms, [&](int x, int y) -> std::uint32_t {
                        const ControlGeometry& r = expected().DXDraw2;
                        const ControlGeometry& l = expected().DXDraw1;
                        if (inside(r, x, y)) {
                            return right.pixel(x - r.left, y - r.top) & 0xffffff;
                        }
                        if (inside(l, x, y)) {
                            return leftShown->pixel(x - l.left, y - l.top) & 0xffffff;
                        }
                        return kBlack;
                    });
                if (difference.empty()) {
                    return "";
                }
                if (first.empty()) {
                    first = difference;
                }
            }
            kept = left;
            previousLeft = &*kept;
        }
        return "no frame of the run's first " + std::to_string(kFramesSearched) +
               "; at frame 1: " + first;
    }

    // Starts a run of moving dots and waits for the fields to show its frames, exactly. With
    // `pointerOverField`, the pointer rests on a field meanwhile, where it must not show: neither
    // in the output, where weston and mutter draw it, nor on the X server whose pointer the test
    // moves, the Xvfb where a nested KWin has it drawn or sway's XWayland, whose pointer's image
    // sway would show, had it a pointer device.
    void startMovingDots(bool pointerOverField = false) {
        const OperatorChoices choices = chooseMovingDots();
        type({"alt+s"});
        raiseProjectionWindow(pointerOverField ? Click::OnAField : Click::OnBlack);
        ASSERT_EQ(screenEventually(
                      [&](const Screenshot& shot) { return runFrameDifference(shot, choices); }),
                  "")
            << program->err();
        if (pointerOverField) {
            std::optional<bool> shown;
            EXPECT_TRUE(eventually([&] {
                shown = testing::inputDisplayShowsPointer();
                return shown == std::optional<bool>(false);
            })) << (shown ? "the X server whose pointer the test moves shows it over a field"
                          : "the X server whose pointer the test moves does not say its pointer");
        }
    }

    // Whether the stop line names the clock the compositor gives the run: after the rate, the
    // clock in its words, and after it the end of the line or how long the run paused.
    static std::string stopLineClockDifference(const std::string& err) {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("run:")) {
                continue;
            }
            const std::string clock = " Hz, " + stopLineClock;
            const std::size_t at = line.find(clock);
            if (at == std::string::npos) {
                return "the stop line names another clock than \"" + stopLineClock + "\"";
            }
            const std::string after = line.substr(at + clock.size());
            return after.empty() || after.starts_with(", paused ")
                       ? ""
                       : "the clock is followed by \"" + after + "\"";
        }
        return "no stop line";
    }

    static int countOf(const std::string& text, const std::string& start) {
        int count = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            count += line.starts_with(start) ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<e2e::Program> program;
};

TEST_F(WaylandProgram, CalibrationLightsBothFieldsPixelExactAndSigtermEndsTheProgram) {
    type({"alt+m"});
    // The forms may lie over much of a field; what they leave of it is enough to see it lit.
    const auto lit = [](const Screenshot& shot) -> std::string {
        for (const ControlGeometry& field : {expected().DXDraw1, expected().DXDraw2}) {
            bool white = false;
            for (int y = field.top; y < field.top + field.height && !white; ++y) {
                for (int x = field.left; x < field.left + field.width && !white; ++x) {
                    white = shot.at(x, y) == kWhite;
                }
            }
            if (!white) {
                return "a field is not lit";
            }
        }
        return "";
    };
    ASSERT_EQ(screenEventually(lit), "") << program->err();
    raiseProjectionWindow();
    EXPECT_EQ(screenEventually([](const Screenshot& shot) -> std::string {
                  const std::optional<std::vector<Box>> forms = formsInFront(shot);
                  if (!forms) {
                      return "the forms do not show in front of the projection window";
                  }
                  return projectionDifference(shot, *forms, [](int x, int y) {
                      return inside(expected().DXDraw1, x, y) || inside(expected().DXDraw2, x, y)
                                 ? kWhite
                                 : kBlack;
                  });
              }),
              "");

    ASSERT_EQ(kill(program->pid(), SIGTERM), 0);
    EXPECT_EQ(program->waitForExit(10), std::optional<int>(0)) << program->err();
    EXPECT_EQ(countOf(program->err(), "run:"), 0) << program->err();
}

TEST_F(WaylandProgram, ARunShowsItsFramesExactlyWithNoPointerAndSigtermEndsItWithOneStopLine) {
    startMovingDots(true);
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_EQ(kill(program->pid(), SIGTERM), 0);
    EXPECT_EQ(program->waitForExit(10), std::optional<int>(0)) << program->err();
    const std::string err = program->err();
    EXPECT_EQ(countOf(err, "run:"), 1) << err;
    EXPECT_EQ(stopLineClockDifference(err), "") << err;
}

// After a click on the projection window, which then has the keyboard where the compositor
// gives it to the window clicked, the panel's keys still work: Alt+S stops the run, Alt+E opens
// "Eigenschaften", and, the projection window clicked again, Escape closes it.
TEST_F(WaylandProgram, AfterAClickOnTheProjectionWindowThePanelsKeysStillWork) {
    startMovingDots();
    if (HasFatalFailure()) {
        return;
    }
    type({"alt+s"});
    EXPECT_TRUE(eventually([&] { return countOf(program->err(), "run:") == 1; }))
        << "Alt+S did not stop the run: " << program->err();

    raiseProjectionWindow();
    type({"alt+e"});
    EXPECT_EQ(screenEventually([](const Screenshot& shot) -> std::string {
                  return formsBox(shot).height() > 500 ? "" : "not yet";
              }),
              "")
        << "Alt+E did not open \"Eigenschaften\"";
    raiseProjectionWindow();
    type({"Escape"});
    EXPECT_EQ(screenEventually([](const Screenshot& shot) -> std::string {
                  const int shown = formsBox(shot).height();
                  return shown > 0 && shown < 480 ? "" : "not yet";
              }),
              "")
        << "Escape did not close \"Eigenschaften\"";

    ASSERT_EQ(kill(program->pid(), SIGTERM), 0);
    EXPECT_EQ(program->waitForExit(10), std::optional<int>(0)) << program->err();
    EXPECT_EQ(countOf(program->err(), "run:"), 1) << program->err();
}

TEST_F(WaylandProgram, ACompositorThatGoesAwayEndsTheRunWithItsStopLineAndTheReason) {
    startMovingDots();
    if (HasFatalFailure()) {
        return;
    }
    const char* compositor = std::getenv("COMPOSITOR_PID");
    if (compositor == nullptr) {
        compositor = std::getenv("WESTON_PID");
    }
    ASSERT_NE(compositor, nullptr);
    ASSERT_EQ(kill(std::atoi(compositor), SIGKILL), 0);
    EXPECT_EQ(program->waitForExit(10), std::optional<int>(1)) << program->err();
    const std::string err = program->err();
    EXPECT_EQ(countOf(err, "run:"), 1) << err;
    // The forms on XWayland lose their X display with the compositor; on the compositor
    // itself, they lose it. Either way the reason comes after the stop line. Where the test
    // knows which is lost, WAYLAND_TEST_LOST_REASON says the reason in the program's words: on
    // sway, whose XWayland shows the fields and the forms, the X display.
    const std::string program(expected().profile->version.name);
    const std::size_t stop = err.find("run:");
    const char* lost = std::getenv("WAYLAND_TEST_LOST_REASON");
    const std::size_t reason =
        lost != nullptr
            ? err.find("\n" + program + ": " + lost + "\n")
            : std::min(
                  err.find(program + ": Die Verbindung zum Wayland-Compositor ist abgebrochen."),
                  err.find(program + ": die Verbindung zur Anzeige ist abgerissen"));
    EXPECT_NE(reason, std::string::npos) << err;
    EXPECT_LT(stop, reason) << err;
}

// On a compositor with two outputs side by side, screen0 and screen1 of 1280 x 1024 each
// (scripts/with-weston --input --outputs 2): --monitor screen1 puts the projection window on
// screen1, which it fills, and leaves screen0 to the desktop and the panel. A name the
// compositor has no output of is said with those it has, and ends the program with exit code 2.
TEST(WaylandMonitor, TheProjectionWindowFillsTheNamedOutput) {
    takeDesktop();
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    e2e::Program program(programPath, {"--monitor", "screen1"}, {}, e2e::Output::Kept);
    EXPECT_EQ(screenEventually([](const Screenshot& shot) -> std::string {
                  if (shot.width != 2560) {
                      return "a screenshot " + std::to_string(shot.width) + " wide";
                  }
                  bool desktopShows = false;
                  for (int y = 0; y < shot.height; ++y) {
                      for (int x = 0; x < shot.width; ++x) {
                          if (x >= 1280 && shot.at(x, y) != kBlack) {
                              return described(x, y, shot.at(x, y), kBlack) + " on screen1";
                          }
                          desktopShows = desktopShows || (x < 1280 && onDesktop(shot, x, y));
                      }
                  }
                  return desktopShows ? "" : "screen0 is covered";
              }),
              "")
        << program.err();
    ASSERT_EQ(kill(program.pid(), SIGTERM), 0);
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0)) << program.err();
}

TEST(WaylandMonitor, AnOutputThereIsNotIsSaidWithThoseThereAre) {
    e2e::Program program(programPath, {"--monitor", "HDMI-2"}, {}, e2e::Output::Kept);
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(2));
    EXPECT_EQ(program.err(), std::string(expected().profile->version.name) +
                                 ": Monitor \"HDMI-2\" gibt es nicht; es gibt: screen0, screen1\n");
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <deliverable> <program> <clock>\n", argv[0]);
        return 2;
    }
    bounce::deliverableName = argv[1];
    bounce::programPath = argv[2];
    bounce::stopLineClock = argv[3];
    return RUN_ALL_TESTS();
}
