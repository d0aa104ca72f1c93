// The real program on the desktops it meets: started with arguments, on displays it cannot
// use, on a small screen and with the desktop's scaling settings, closed and ended through
// the window manager, by signals and by losing its X server. Each suite runs as a CTest entry
// of its own, on the X server it needs (see CMakeLists.txt).
//
//   desktop_test <deliverable> <program> [--gtest_filter=Suite.*]
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eventually.h"
#include "operator_hand.h"
#include "program_process.h"
#include "screen_pixels.h"
#include "x_session.h"

// After Google Test, whose headers its macros (None, Bool) would break.
#include <X11/Xutil.h>

namespace bounce::desktop {
namespace {

using e2e::Build;
using e2e::describe;
using e2e::Ending;
using e2e::Environment;
using e2e::Point;
using e2e::Program;
using e2e::ScreenImage;
using e2e::typeInto;
using e2e::xdotool;
using e2e::XSession;
using testing::eventually;

std::string deliverable;
std::string programPath;

// How long the program may take to end once a signal has come: a second, and the time its
// sanitizers take at exit in a sanitized build.
constexpr double kSecondsToEnd = 1.0 + BOUNCE_SANITIZER_EXIT_SECONDS;

bool fullBuild() {
    return deliverable != "bouncewide";
}

// A rectangle in the projection window's client area or on the screen.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The fields' places and sizes in the projection window's client area.
std::pair<Rect, Rect> startFields() {
    if (fullBuild()) {
        return {{297, 450, 165, 165}, {600, 450, 165, 165}};
    }
    return {{0, 8, 513, 705}, {512, 8, 508, 705}};
}

// What differs from both fields lit white on black: every pixel of the fields' span and of a
// margin of eight around it, within a client area of `width` x `height` whose pixels
// `pixelAt(x, y)` reads. "" where nothing does.
template <typename PixelAt>
std::string litFieldsDifference(const Rect& left, const Rect& right, int width, int height,
                                PixelAt pixelAt) {
    const auto inside = [](const Rect& field, int cx, int cy) {
        return cx >= field.left && cx < field.left + field.width && cy >= field.top &&
               cy < field.top + field.height;
    };
    const int top = std::max(0, std::min(left.top, right.top) - 8);
    const int bottom =
        std::min(height, std::max(left.top + left.height, right.top + right.height) + 8);
    const int leftEdge = std::max(0, left.left - 8);
    const int rightEdge = std::min(width, right.left + right.width + 8);
    for (int cy = top; cy < bottom; ++cy) {
        for (int cx = leftEdge; cx < rightEdge; ++cx) {
            const std::uint32_t wanted =
                inside(left, cx, cy) || inside(right, cx, cy) ? 0xFFFFFFu : 0u;
            const std::uint32_t pixel = pixelAt(cx, cy);
            if (pixel != wanted) {
                return "pixel (" + std::to_string(cx) + ", " + std::to_string(cy) + ") is " +
                       std::to_string(pixel) + ", not " + std::to_string(wanted);
            }
        }
    }
    return "";
}

// The panel's place and client size when nothing is in its way.
Rect panelPlace() {
    if (fullBuild()) {
        return {836, 201, 170, 396};
    }
    return {849, 32, 169, 205};
}

// The program under test, its standard output and error kept for the test to read.
Program startProgram(std::vector<std::string> arguments = {}, const Environment& environment = {}) {
    return Program(programPath, std::move(arguments), environment, e2e::Output::Kept);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

std::string hex(Window window) {
    return std::to_string(window);
}

// The stop lines among what the program wrote: one for each run that ended, its rate with a
// decimal point whatever the locale.
std::vector<std::string> runLines(const std::string& err) {
    const std::regex runLine(
        "run: [0-9]+ frame steps, [0-9]+ presents, [0-9]+ late, [0-9]+\\.[0-9]{2} Hz, .+");
    std::vector<std::string> found;
    for (const std::string& line : lines(err)) {
        if (std::regex_match(line, runLine)) {
            found.push_back(line);
        }
    }
    return found;
}

// The German locale that labs run the program in, made by the test's fixture in the folder
// that LOCPATH names.
Environment germanLocale() {
    const char* folder = std::getenv("LOCPATH");
    return {{"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", folder != nullptr ? folder : ""}};
}

// ---------------------------------------------------------------------------------------------
// The command line: no display needed, nothing of it reaches Qt.

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int code;
    bool answersOnStandardOutput;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrRefusesInOneLineWithoutADisplay) {
    const CommandLineCase& c = GetParam();
    Program program =
        startProgram(c.arguments, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_FALSE(ending->signalled) << describe(*ending);
    EXPECT_EQ(ending->code, c.code) << program.err();
    const std::vector<std::string> out = lines(program.out());
    const std::vector<std::string> err = lines(program.err());
    EXPECT_EQ(out.size(), c.answersOnStandardOutput ? 1u : 0u) << program.out();
    EXPECT_EQ(err.size(), c.answersOnStandardOutput ? 0u : 1u) << program.err();
    const std::vector<std::string>& said = c.answersOnStandardOutput ? out : err;
    if (!said.empty()) {
        EXPECT_TRUE(said[0].starts_with(deliverable)) << said[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"Version", {"--version"}, 0, true},
        CommandLineCase{"Help", {"--help"}, 0, true},
        CommandLineCase{"QtsPlatformOption", {"-platform", "offscreen"}, 2, false},
        CommandLineCase{"QtsStyleSheetOption", {"-stylesheet", "/etc/passwd"}, 2, false},
        CommandLineCase{"QtsDisplayOption", {"-display", ":0"}, 2, false},
        CommandLineCase{"BothQuestions", {"--version", "--help"}, 2, false},
        CommandLineCase{"NearlyVersion", {"--versio"}, 2, false},
        CommandLineCase{"MonitorWithoutName", {"--monitor"}, 2, false},
        CommandLineCase{"MonitorWithEmptyName", {"--monitor", ""}, 2, false},
        CommandLineCase{"MonitorTwice", {"--monitor", "DUMMY0", "--monitor", "DUMMY1"}, 2, false},
        CommandLineCase{"MonitorAndVersion", {"--monitor", "DUMMY0", "--version"}, 2, false},
        CommandLineCase{"DisplayServerWithoutName", {"--display-server"}, 2, false},
        CommandLineCase{"DisplayServerUnknown", {"--display-server", "mir"}, 2, false},
        CommandLineCase{"DisplayServerTwice",
                        {"--display-server", "x11", "--display-server", "wayland"},
                        2,
                        false},
        // Asked for, a compositor that is not there ends the program as a missing display does.
        CommandLineCase{"WaylandWithoutCompositor", {"--display-server", "wayland"}, 1, false},
        CommandLineCase{"Empty", {""}, 2, false},
        CommandLineCase{"ArgumentWithNewline", {"a\nb"}, 2, false},
        CommandLineCase{
            "MonitorNameWithNewlineAndVersion", {"--monitor", "a\nb", "--version"}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineDisplayServer, AWaylandCompositorAskedForAndNotNamedIsSaidInGerman) {
    Program program = startProgram({"--display-server", "wayland"},
                                   {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->code, 1) << describe(*ending);
    EXPECT_EQ(program.err(),
              deliverable + ": Kein Wayland-Compositor: WAYLAND_DISPLAY ist nicht gesetzt.\n");
}

// An argument it refuses is named as given, on the one line, its control characters escaped so
// that none reaches the terminal.
TEST(CommandLineEscapes, AnArgumentItRefusesIsShownWithItsControlsEscaped) {
    Program program = startProgram({"\x1b[31mRED\tand\nmore\\"},
                                   {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->code, 2) << describe(*ending);
    EXPECT_EQ(program.err(), deliverable +
                                 ": nimmt keine Argumente außer --monitor NAME, --display-server "
                                 "wayland|x11, --version und --help, nicht "
                                 "\"\\e[31mRED\\tand\\nmore\\\\\"\n");
    EXPECT_EQ(program.out(), "");
}

TEST(CommandLineVersion, NamesTheDeliverableAndItsFileVersion) {
    const std::map<std::string, std::string> versions{{"bounce9", "1.0.3.15"},
                                                      {"bounce15", "1.0.3.14"},
                                                      {"bounce3", "1.0.3.17"},
                                                      {"bouncewide", "1.0.3.24"}};
    Program program = startProgram({"--version"});
    ASSERT_TRUE(program.waitForEnd().has_value());
    EXPECT_EQ(program.out(), deliverable + " " + versions.at(deliverable) + "\n");
}

// ---------------------------------------------------------------------------------------------
// A monitor there is not, named with control characters (the CTest entry runs this suite on Xvfb,
// whose one monitor is "screen"): one line naming it escaped, exit code 2, before any window.

struct MonitorNameCase {
    const char* name;
    std::string monitor;
    std::string shown;
};

class MonitorNameEscaped : public ::testing::TestWithParam<MonitorNameCase> {};

TEST_P(MonitorNameEscaped, IsSaidOnOneLineWithExitCode2) {
    Program program =
        startProgram({"--monitor", GetParam().monitor}, {{"WAYLAND_DISPLAY", std::nullopt}});
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->code, 2) << describe(*ending);
    EXPECT_EQ(program.err(), deliverable + ": Monitor \"" + GetParam().shown +
                                 "\" gibt es nicht; es gibt: screen\n");
    EXPECT_EQ(program.out(), "");
}

INSTANTIATE_TEST_SUITE_P(Names, MonitorNameEscaped,
                         ::testing::Values(MonitorNameCase{"Newline", "a\nb", "a\\nb"},
                                           MonitorNameCase{"EscapeSequence", "\x1b[31mRED",
                                                           "\\e[31mRED"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Displays the program cannot use: one line saying why, exit code 1, no abort.

struct NoDisplayCase {
    const char* name;
    Environment environment;
    std::string reason;
};

class UnusableDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(UnusableDisplay, EndsWithItsOwnReason) {
    Program program = startProgram({}, GetParam().environment);
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_FALSE(ending->signalled) << describe(*ending);
    EXPECT_EQ(ending->code, 1);
    EXPECT_EQ(program.err(), deliverable + ": " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, UnusableDisplay,
    ::testing::Values(
        // Without an X display, the compositor is all there is: why it cannot be used.
        NoDisplayCase{"WaylandWithoutXWayland",
                      {{"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", "wayland-0"},
                       {"XDG_SESSION_TYPE", "wayland"},
                       {"QT_QPA_PLATFORM", std::nullopt}},
                      "Der Wayland-Compositor, den WAYLAND_DISPLAY nennt, ist nicht zu erreichen."},
        NoDisplayCase{"WaylandWithXWaylandGone",
                      {{"DISPLAY", ":1999"},
                       {"WAYLAND_DISPLAY", "wayland-0"},
                       {"XDG_SESSION_TYPE", "wayland"},
                       {"QT_QPA_PLATFORM", "wayland"}},
                      "keine Anzeige: der X-Server \":1999\" ist nicht erreichbar"},
        // The name is the environment's: said on the one line, nothing of it obeyed.
        NoDisplayCase{"DisplayNameWithControlCharacters",
                      {{"DISPLAY", ":1999\x1b[2J\n"}, {"WAYLAND_DISPLAY", std::nullopt}},
                      "keine Anzeige: der X-Server \":1999\\e[2J\\n\" ist nicht erreichbar"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a screen the fields cannot draw exactly, nothing is shown at all: not one window is made.
// The CTest entries start such screens with no window manager: one of 8 bits, and one of 24
// bits whose default visual is DirectColor, its pixels going through colour maps.
TEST(UnusableScreen, EndsBeforeAnyWindowShows) {
    XSession x;
    const Window root = DefaultRootWindow(x.display());
    const int depth = DefaultDepth(x.display(), DefaultScreen(x.display()));
    const int visualClass = DefaultVisual(x.display(), DefaultScreen(x.display()))->c_class;
    std::string reason;
    if (depth == 8) {
        reason = "der Bildschirm hat 8 Bit Farbtiefe; das Programm braucht 15, 16, 24 oder 30 Bit";
    } else if (depth == 24 && visualClass == DirectColor) {
        reason =
            "der Bildschirm hat 24 Bit Farbtiefe, aber keine Farbdarstellung, die das Programm "
            "Pixel für Pixel zeigen kann; es braucht TrueColor mit 15, 16, 24 oder 30 Bit";
    }
    ASSERT_FALSE(reason.empty()) << "run on an 8-bit screen or a 24-bit DirectColor one";
    XSelectInput(x.display(), root, SubstructureNotifyMask);
    XSync(x.display(), True);

    Program program = startProgram();
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_FALSE(ending->signalled) << describe(*ending);
    EXPECT_EQ(ending->code, 1);
    EXPECT_EQ(program.err(), deliverable + ": " + reason + "\n");
    XSync(x.display(), False);
    EXPECT_EQ(XPending(x.display()), 0) << "the program made a window";
}

// ---------------------------------------------------------------------------------------------
// On the desktop, with a window manager.

// Picks moving dots over a background in "Eigenschaften" (the choices the dialog starts
// with show nothing but black), starts a run and waits until the left field shows it.
void startARunOn(XSession& x, Window panel, Window projection) {
    ASSERT_TRUE(e2e::chooseMovingDots(x, panel, fullBuild() ? Build::Full : Build::Reduced));
    typeInto(panel, {"alt+s"});
    const Rect field = startFields().first;
    ASSERT_TRUE(eventually([&] {
        const ScreenImage image = ScreenImage::grab(x);
        const Point origin = x.clientOrigin(projection);
        for (int cy = field.top; cy < field.top + field.height; cy += 4) {
            for (int cx = field.left; cx < field.left + field.width; cx += 4) {
                if (image.raw(origin.x + cx, origin.y + cy) != 0) {
                    return true;
                }
            }
        }
        return false;
    })) << "the run shows nothing";
}

class OnTheDesktop : public ::testing::Test {
  protected:
    // Starts the program and waits for its panel to come up active.
    void start(const Environment& environment = {}, std::vector<std::string> arguments = {}) {
        program = std::make_unique<Program>(programPath, std::move(arguments), environment,
                                            e2e::Output::Kept);
        const auto foundPanel = x.waitForWindow("ZEL");
        const auto foundProjection = x.waitForWindow("Projektionsfenster");
        ASSERT_TRUE(foundPanel && foundProjection)
            << "the windows did not appear: " << program->err();
        panel = *foundPanel;
        projection = *foundProjection;
        xdotool({"windowactivate", "--sync", hex(panel)});
        ASSERT_TRUE(eventually([&] { return x.activeWindow() == panel; }));
    }

    // A click in the middle of a control of the panel, wherever the panel is now.
    void clickOnPanel(int left, int top, int width, int height) {
        const Point origin = x.clientOrigin(panel);
        // Without --sync, which waits for a move that never comes when the pointer is there
        // already; the server takes the move before the click all the same.
        xdotool({"mousemove", std::to_string(origin.x + left + width / 2),
                 std::to_string(origin.y + top + height / 2), "click", "1"});
    }

    void clickProgrammBeenden() {
        if (fullBuild()) {
            clickOnPanel(8, 344, 153, 41);
        } else {
            clickOnPanel(8, 152, 153, 41);
        }
    }

    void startARun() { startARunOn(x, panel, projection); }

    void expectEndsWith(int code, double seconds = 10) {
        const std::optional<Ending> ending = program->waitForEnd(seconds);
        ASSERT_TRUE(ending.has_value()) << "the program did not end within " << seconds << " s";
        EXPECT_FALSE(ending->signalled) << describe(*ending);
        EXPECT_EQ(ending->code, code) << program->err();
    }

    XSession x;
    std::unique_ptr<Program> program;
    Window panel = 0;
    Window projection = 0;
};

enum class CloseThrough { AltF4, CloseBox };

class ClosingEigenschaften : public OnTheDesktop,
                             public ::testing::WithParamInterface<CloseThrough> {};

// Closing the dialog through the window manager leaves it as "Abbrechen" does: the panel comes
// back, and the program can be ended from it.
TEST_P(ClosingEigenschaften, BringsThePanelBackSoThatTheProgramCanBeEnded) {
    start();
    typeInto(panel, {"alt+e"});
    const auto dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value());
    ASSERT_TRUE(eventually([&] { return !x.isViewable(panel); }));
    if (GetParam() == CloseThrough::AltF4) {
        typeInto(*dialog, {"alt+F4"});
    } else {
        x.closeThroughFrame(*dialog);
    }
    ASSERT_TRUE(eventually([&] { return x.isViewable(panel) && !x.isViewable(*dialog); }))
        << "the panel did not come back";
    EXPECT_TRUE(eventually([&] { return x.activeWindow() == panel; }));
    clickProgrammBeenden();
    expectEndsWith(0);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, ClosingEigenschaften,
                         ::testing::Values(CloseThrough::AltF4, CloseThrough::CloseBox),
                         [](const auto& info) {
                             return info.param == CloseThrough::AltF4 ? "AltF4" : "CloseBox";
                         });

TEST_F(OnTheDesktop, EnterClicksTheFocusedPanelButton) {
    start();
    // "Monitor eichen" has the focus when the panel first comes up.
    typeInto(panel, {"Return"});
    const auto calibration = x.waitForWindow("Monitor eichen");
    ASSERT_TRUE(calibration.has_value()) << "Return did not click \"Monitor eichen\"";
    // From there Tab walks the panel's tab order to "Programm beenden".
    std::vector<std::string> sequence(fullBuild() ? 5 : 3, "Tab");
    sequence.push_back("KP_Enter");
    typeInto(panel, sequence);
    expectEndsWith(0);
}

class EndedBySignal : public OnTheDesktop, public ::testing::WithParamInterface<int> {};

TEST_P(EndedBySignal, DuringARunTheProgramEndsCleanlyAndSumsUpTheRun) {
    start();
    startARun();
    ASSERT_TRUE(runLines(program->err()).empty()) << program->err();
    kill(program->pid(), GetParam());
    expectEndsWith(0);
    EXPECT_EQ(runLines(program->err()).size(), 1u) << program->err();
}

// "Programm beenden" during a run ends the run, too, and its line is written, in the locale of
// the labs the program is written for as in any other.
TEST_F(OnTheDesktop, ProgrammBeendenDuringARunSumsUpTheRun) {
    ASSERT_NE(std::getenv("LOCPATH"), nullptr) << "the CTest entry names the test's locales";
    start(germanLocale());
    startARun();
    ASSERT_TRUE(runLines(program->err()).empty()) << program->err();
    clickProgrammBeenden();
    expectEndsWith(0);
    EXPECT_EQ(runLines(program->err()).size(), 1u) << program->err();
}

// While another program's window is active the run pauses, and its line says for how long: the
// test keeps the other window active for two seconds.
TEST_F(OnTheDesktop, ARunPausedForAnotherProgramSaysForHowLong) {
    start();
    // Bottom right, clear of the fields and the panel of every deliverable.
    const Window other = XCreateSimpleWindow(x.display(), DefaultRootWindow(x.display()), 1100, 850,
                                             120, 80, 0, 0, 0x808080);
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = 1100;
    hints.y = 850;
    XSetWMNormalHints(x.display(), other, &hints);
    XMapWindow(x.display(), other);
    XFlush(x.display());
    ASSERT_TRUE(eventually([&] { return x.isViewable(other); }));
    startARun();
    // The pause begins somewhere between asking for the other window and seeing it active, and
    // ends between asking for the panel and seeing it active: the line must lie within those
    // times as measured here, however long a loaded machine takes to switch.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point leaveAsked = Clock::now();
    xdotool({"windowactivate", "--sync", hex(other)});
    ASSERT_TRUE(eventually([&] { return x.activeWindow() == other; }));
    const Clock::time_point left = Clock::now();
    // The other window stays the active one for two seconds, looked at on every poll: the
    // pause must last long enough for its length to be told from the switches around it.
    bool stayedActive = true;
    ASSERT_TRUE(eventually([&] {
        stayedActive = stayedActive && x.activeWindow() == other;
        return !stayedActive || Clock::now() - left >= std::chrono::seconds(2);
    }));
    ASSERT_TRUE(stayedActive) << "the other window lost the focus during the pause";
    const Clock::time_point returnAsked = Clock::now();
    xdotool({"windowactivate", "--sync", hex(panel)});
    ASSERT_TRUE(eventually([&] { return x.activeWindow() == panel; }));
    const Clock::time_point returned = Clock::now();
    typeInto(panel, {"alt+s"});
    ASSERT_TRUE(eventually([&] { return runLines(program->err()).size() == 1; })) << program->err();
    const std::string line = runLines(program->err()).front();
    const std::regex pause(".*, paused ([0-9]+\\.[0-9]) s: another program was active");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pause)) << line;
    const double seconds = std::stod(match[1].str());
    const auto inSeconds = [](Clock::duration span) {
        return std::chrono::duration<double>(span).count();
    };
    // The line gives tenths of a second. The toolkit takes the program for inactive a little
    // after the window manager has moved the focus (it waits for the focus to settle), so the
    // pause may begin up to half a second after the other window was seen active.
    EXPECT_GE(seconds, inSeconds(returnAsked - left) - 0.55) << line;
    EXPECT_LE(seconds, inSeconds(returned - leaveAsked) + 0.05) << line;
    XDestroyWindow(x.display(), other);
    XFlush(x.display());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2,
                                           SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT,
                                           SIGRTMIN, SIGRTMAX),
                         [](const auto& info) {
                             return info.param == SIGRTMIN ? std::string("RTMIN")
                                    : info.param == SIGRTMAX
                                        ? std::string("RTMAX")
                                        : std::string(sigabbrev_np(info.param));
                         });

// A click on the black projection window during a run, where the operator may well click,
// leaves the panel in front of it and the keyboard with the panel: its keys still stop the run.
TEST_F(OnTheDesktop, AClickOnTheProjectionWindowLeavesThePanelInFrontAndItsKeysStopTheRun) {
    start();
    startARun();
    // Bottom right of the window: black, clear of the fields and the panel of every deliverable.
    const Point origin = x.clientOrigin(projection);
    xdotool({"mousemove", std::to_string(origin.x + 1150), std::to_string(origin.y + 900), "click",
             "1"});
    // Typed to whichever window has the keyboard now, as a person types after a click.
    xdotool({"key", "alt+s"});
    ASSERT_TRUE(eventually([&] { return runLines(program->err()).size() == 1; }))
        << "Alt+S after a click on the projection window did not stop the run: " << program->err();
    EXPECT_EQ(x.activeWindow(), panel);
    const std::vector<Window> stacking = x.stackingOrder();
    const auto placeOf = [&stacking](Window window) {
        return std::find(stacking.begin(), stacking.end(), window) - stacking.begin();
    };
    EXPECT_GT(placeOf(panel), placeOf(projection)) << "the panel lies behind the projection window";
}

// The same with "Eigenschaften" open: the dialog stays in front of the projection window.
TEST_F(OnTheDesktop, AClickOnTheProjectionWindowLeavesEigenschaftenInFront) {
    start();
    typeInto(panel, {"alt+e"});
    const std::optional<Window> dialog = x.waitForWindow("Eigenschaften");
    ASSERT_TRUE(dialog.has_value());
    const Point origin = x.clientOrigin(projection);
    xdotool({"mousemove", std::to_string(origin.x + 1150), std::to_string(origin.y + 900), "click",
             "1"});
    // Escape, typed to whichever window has the keyboard, closes the dialog and brings the
    // panel back: the click left the keyboard with the dialog.
    const std::vector<Window> stacking = x.stackingOrder();
    const auto placeOf = [&stacking](Window window) {
        return std::find(stacking.begin(), stacking.end(), window) - stacking.begin();
    };
    EXPECT_GT(placeOf(*dialog), placeOf(projection))
        << "the dialog lies behind the projection window";
    xdotool({"key", "Escape"});
    EXPECT_TRUE(eventually([&] { return !x.isViewable(*dialog) && x.isViewable(panel); }));
}

// A closed pipe means nothing to the program: SIGPIPE during a run leaves it running, and the
// run ends with its line when the program is ended.
TEST_F(OnTheDesktop, SigpipeDuringARunLeavesItRunning) {
    start();
    startARun();
    kill(program->pid(), SIGPIPE);
    // The program is still there to be ended, and its run with it.
    kill(program->pid(), SIGTERM);
    expectEndsWith(0);
    EXPECT_EQ(runLines(program->err()).size(), 1u) << program->err();
}

class EndedBySignalInTheColourDialog : public OnTheDesktop,
                                       public ::testing::WithParamInterface<int> {};

// The colour dialog waits for the operator in an event loop of its own; a signal ends the
// program all the same.
TEST_P(EndedBySignalInTheColourDialog, TheProgramEndsCleanly) {
    if (!fullBuild()) {
        GTEST_SKIP() << "this build has no colour dialogs";
    }
    start();
    typeInto(panel, {"alt+h"});
    ASSERT_TRUE(x.waitForWindow("Farbauswahl").has_value());
    kill(program->pid(), GetParam());
    expectEndsWith(0, kSecondsToEnd);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignalInTheColourDialog,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A field that cannot be set up (the CTest entry runs bounce9 with a right field wider than
// any X window) opens an error box at start, which waits for the operator in an event loop of
// its own. A signal then ends the whole program, not just the box.
class SignalDuringAStartUpErrorBox : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringAStartUpErrorBox, TheProgramEndsWithinASecond) {
    XSession x;
    Program program = startProgram();
    ASSERT_TRUE(x.waitForWindow("Tarvo").has_value()) << "no error box: " << program.err();
    kill(program.pid(), GetParam());
    const std::optional<Ending> ending = program.waitForEnd(kSecondsToEnd);
    ASSERT_TRUE(ending.has_value()) << "the program did not end within " << kSecondsToEnd << " s";
    EXPECT_FALSE(ending->signalled) << describe(*ending);
    EXPECT_EQ(ending->code, 0) << program.err();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAStartUpErrorBox,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Each stop of a run, by "&Stopp" or by "&Eigenschaften" during it, sums up in one line on
// standard error how the run kept its timing, for whoever started the program; a start says
// nothing.
TEST_F(OnTheDesktop, EveryStopOfARunSumsItUpInOneLineOnStandardError) {
    const auto count = [&] { return runLines(program->err()).size(); };
    start();
    startARun();
    EXPECT_EQ(count(), 0u) << program->err();
    typeInto(panel, {"alt+s"});
    EXPECT_TRUE(eventually([&] { return count() == 1; })) << program->err();
    typeInto(panel, {"alt+s", "alt+e"});
    EXPECT_TRUE(eventually([&] { return count() == 2; })) << program->err();
    // Xvfb's mode gives no rate: its clock paces the run, unchecked. A run without a pause
    // says nothing of one.
    for (const std::string& line : runLines(program->err())) {
        EXPECT_TRUE(line.ends_with(" Hz, present (clock not checked: the mode gives no rate)"))
            << line;
    }
}

// Xorg's dummy driver shows a mode at 74.90 Hz while its blank clock is a 60 Hz timer (the
// CTest entry runs this suite there): the run is paced by the software clock at the display's
// rate, and the stop line says so.
class DummyDisplay : public OnTheDesktop {};

// Xorg's dummy driver with a second output, DUMMY1 at 60 Hz right of DUMMY0
// (tests/support/with-second-monitor), the projection window on DUMMY1.
class SecondMonitor : public OnTheDesktop {
  protected:
    // Waits for the stop line of the run that "&Stopp" ends now, and answers it.
    std::string stopLineAfterStopp() {
        const std::size_t before = lines(program->err()).size();
        typeInto(panel, {"alt+s"});
        std::string line;
        eventually([&] {
            const std::vector<std::string> said = lines(program->err());
            for (std::size_t i = before; i < said.size(); ++i) {
                if (said[i].starts_with("run: ")) {
                    line = said[i];
                    return true;
                }
            }
            return false;
        });
        return line;
    }
};

// The subject's monitor switched off during a run: the run goes on, by the software clock, and
// its stop line says why; switched on again, it has the projection window back, and the next
// run is paced by its clock.
TEST_F(SecondMonitor, SwitchedOffDuringARunTheRunGoesOnByTheSoftwareClock) {
    start({}, {"--monitor", "DUMMY1"});
    startARun();
    ASSERT_EQ(std::system("xrandr --output DUMMY1 --off"), 0);
    EXPECT_TRUE(program->running()) << program->err();
    const std::string stopped = stopLineAfterStopp();
    EXPECT_TRUE(stopped.ends_with(", software clock (the display went away during the run)"))
        << stopped << "\n"
        << program->err();

    // Back on, the monitor has the window again, and the next run is paced for it: by the
    // dummy driver's clock of 60 Hz, or by the software clock at DUMMY1's 59.92 Hz, as the
    // measurement at the run's start finds the two one or not. On DUMMY0 it would be neither.
    ASSERT_EQ(std::system("xrandr --output DUMMY1 --mode 1024x768_60.00 --right-of DUMMY0"), 0);
    EXPECT_TRUE(eventually([&] { return x.clientOrigin(projection).x >= 1280; }))
        << "the projection window did not come back to DUMMY1: it is at x "
        << x.clientOrigin(projection).x;
    typeInto(panel, {"alt+s"});
    const std::string next = stopLineAfterStopp();
    EXPECT_TRUE(next.ends_with(", present (the display's clock)") ||
                next.ends_with(", 59.92 Hz, software clock (the server's clock is not the "
                               "display's)"))
        << next << "\n"
        << program->err();
    EXPECT_EQ(next.find("went away"), std::string::npos) << next;
    clickProgrammBeenden();
    expectEndsWith(0);
}

// The operator's monitor switched off during a run on the subject's: the subject's monitor
// never went away, so the run keeps its clock; switched on again to the left of the subject's,
// the projection window stays on the subject's monitor, and the calibration lights its fields
// exactly there.
TEST_F(SecondMonitor, TheOperatorsMonitorSwitchedOffLeavesTheStimulusOnTheSubjects) {
    start({}, {"--monitor", "DUMMY1"});
    startARun();
    ASSERT_EQ(std::system("xrandr --output DUMMY0 --off"), 0);
    EXPECT_TRUE(program->running()) << program->err();
    const std::string stopped = stopLineAfterStopp();
    EXPECT_FALSE(stopped.empty()) << program->err();
    EXPECT_EQ(stopped.find("went away"), std::string::npos) << stopped;

    ASSERT_EQ(std::system("xrandr --output DUMMY0 --mode 1280x1024_75.00 --pos 0x0 "
                          "--output DUMMY1 --right-of DUMMY0"),
              0);
    typeInto(panel, {"alt+m"});
    ASSERT_TRUE(x.waitForWindow("Monitor eichen").has_value()) << program->err();
    const auto [left, right] = startFields();
    std::string wrong;
    EXPECT_TRUE(eventually([&] {
        const Point origin = x.clientOrigin(projection);
        if (origin.x < 1280) {
            wrong = "the projection window is at x " + std::to_string(origin.x) + ", not on DUMMY1";
            return false;
        }
        const ScreenImage image = ScreenImage::grab(x);
        wrong = litFieldsDifference(
            left, right, image.width() - origin.x, image.height() - origin.y,
            [&](int cx, int cy) { return image.raw(origin.x + cx, origin.y + cy); });
        return wrong.empty();
    })) << wrong
        << program->err();
    typeInto(panel, {"Escape"});
    clickProgrammBeenden();
    expectEndsWith(0);
}

TEST_F(DummyDisplay, TheStopLineNamesTheDisplaysRateAndTheSoftwareClock) {
    const std::regex runLine(
        "run: [0-9]+ frame steps, [0-9]+ presents, [0-9]+ late, 74\\.90 Hz, software clock "
        "\\(the server's clock is not the display's\\)");
    start();
    startARun();
    typeInto(panel, {"alt+s"});
    EXPECT_TRUE(eventually([&] {
        const std::vector<std::string> said = lines(program->err());
        return std::ranges::any_of(
            said, [&](const std::string& line) { return std::regex_match(line, runLine); });
    })) << program->err();
    clickProgrammBeenden();
    expectEndsWith(0);
}

// XWayland under a headless Wayland compositor (the CTest entry runs this suite there), asked
// for with --display-server x11: the fields lie exactly at their places and show exactly what
// they are given. XWayland keeps no picture of its root window, so the projection window's own
// pixels are read.
TEST(XWayland, TheCalibrationLightsBothFieldsExactlyAtTheirPlaces) {
    XSession x;
    Program program = startProgram({"--display-server", "x11"});
    const auto panel = x.waitForWindow("ZEL");
    const auto projection = x.waitForWindow("Projektionsfenster");
    ASSERT_TRUE(panel && projection) << "the windows did not appear: " << program.err();
    xdotool({"windowactivate", "--sync", hex(*panel), "key", "alt+m"});
    ASSERT_TRUE(x.waitForWindow("Monitor eichen").has_value());

    // White on both fields, black around them.
    const auto [left, right] = startFields();
    std::string wrong;
    const bool lit = eventually([&] {
        const testing::ScreenPixels pixels = testing::readWindowPixels(x.display(), *projection);
        wrong = litFieldsDifference(left, right, pixels.width, pixels.height,
                                    [&](int cx, int cy) { return pixels.raw(cx, cy); });
        return wrong.empty();
    });
    EXPECT_TRUE(lit) << wrong;

    kill(program.pid(), SIGTERM);
    const std::optional<Ending> ending = program.waitForEnd();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(describe(*ending), "exit code 0") << program.err();
}

TEST_F(OnTheDesktop, ALostConnectionEndsTheProgramPromptlyWithAReason) {
    start();
    startARun();
    // The server closes the program's connection, as when it ends.
    xdotool({"windowkill", hex(panel)});
    expectEndsWith(1);
    const std::vector<std::string> said = lines(program->err());
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), deliverable + ": die Verbindung zur Anzeige ist abgerissen");
}

// Not asked for X, the program shows its fields on the compositor itself, in a window of their
// own there, and its forms on XWayland: the panel comes, and no projection window on X with it,
// which would have been made before the panel shows.
TEST(XWayland, UnaskedTheFieldsGoToTheCompositorAndTheFormsToXWayland) {
    XSession x;
    Program program = startProgram();
    ASSERT_TRUE(x.waitForWindow("ZEL").has_value()) << program.err();
    EXPECT_FALSE(x.findWindow("Projektionsfenster").has_value());
    EXPECT_TRUE(program.running()) << program.err();
}

// A Wayland session whose compositor the program cannot reach, beside its X display: the
// program takes X, even where Qt is told to prefer Wayland.
TEST_F(OnTheDesktop, OnAWaylandSessionItRunsOnX) {
    start({{"WAYLAND_DISPLAY", "wayland-0"},
           {"XDG_SESSION_TYPE", "wayland"},
           {"QT_QPA_PLATFORM", "wayland"}});
    clickProgrammBeenden();
    expectEndsWith(0);
}

// ---------------------------------------------------------------------------------------------
// The X server ends during a run (the CTest entry names it in XVFB_PID).

TEST(LostServer, EndsTheProgramPromptlyWithAReason) {
    const char* server = std::getenv("XVFB_PID");
    ASSERT_NE(server, nullptr) << "run under scripts/with-x-server";
    std::unique_ptr<Program> program;
    {
        // The test's own connection goes before the server does.
        XSession x;
        program = std::make_unique<Program>(programPath, std::vector<std::string>{}, Environment{},
                                            e2e::Output::Kept);
        const auto panel = x.waitForWindow("ZEL");
        const auto projection = x.waitForWindow("Projektionsfenster");
        ASSERT_TRUE(panel && projection);
        startARunOn(x, *panel, *projection);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    kill(static_cast<pid_t>(std::atol(server)), SIGTERM);
    const std::optional<Ending> ending = program->waitForEnd(10);
    ASSERT_TRUE(ending.has_value()) << "the program did not end";
    EXPECT_FALSE(ending->signalled) << describe(*ending);
    EXPECT_EQ(ending->code, 1);
    const std::vector<std::string> said = lines(program->err());
    ASSERT_GE(said.size(), 2u) << program->err();
    EXPECT_EQ(said.back(), deliverable + ": die Verbindung zur Anzeige ist abgerissen");
    // The run that the loss ended is summed up before.
    EXPECT_EQ(runLines(program->err()), std::vector<std::string>{said[said.size() - 2]})
        << program->err();
}

// ---------------------------------------------------------------------------------------------
// A screen too small for the panel's own place (the CTest entry's is 640 x 480).

TEST_F(OnTheDesktop, OnASmallScreenThePanelIsMovedJustEnoughAndCanEndTheProgram) {
    const Rect screen{0, 0, DisplayWidth(x.display(), DefaultScreen(x.display())),
                      DisplayHeight(x.display(), DefaultScreen(x.display()))};
    ASSERT_EQ(screen.width, 640) << "run on a 640 x 480 screen";
    start();
    const Rect own = panelPlace();
    // The frame's size is read with its place, once the window manager has framed the panel:
    // before, its outer size lacks the borders.
    int expectedLeft = 0;
    int expectedTop = 0;
    std::vector<int> now;
    EXPECT_TRUE(eventually([&] {
        now = x.outerRect(panel);
        expectedLeft = std::min(own.left, screen.width - now[2]);
        expectedTop = std::min(own.top, screen.height - now[3]);
        return now[2] > own.width && now[0] == expectedLeft && now[1] == expectedTop;
    })) << "the panel's frame is at "
        << now[0] << ", " << now[1] << ", not " << expectedLeft << ", " << expectedTop;
    clickProgrammBeenden();
    expectEndsWith(0);
}

// ---------------------------------------------------------------------------------------------
// The desktop's scaling settings scale the forms, as Qt would scale them, and leave the fields
// at their pixel sizes and places.

struct ScalingCase {
    const char* name;
    Environment environment;
    // The X resources the desktop sets for its scaling, if any.
    const char* resources;
    // Device pixels of the forms for one pixel of their layouts.
    double scale;
    // The scale the desktop asks for, where the forms cannot take it and say so instead.
    const char* refused = nullptr;
};

class Scaling : public OnTheDesktop, public ::testing::WithParamInterface<ScalingCase> {
  protected:
    void TearDown() override {
        XDeleteProperty(x.display(), DefaultRootWindow(x.display()),
                        XInternAtom(x.display(), "RESOURCE_MANAGER", False));
        XSync(x.display(), False);
    }

    // The screen rectangles of the panel and the calibration dialog, which cover parts of
    // the projection window.
    std::vector<std::vector<int>> coveringWindows() {
        std::vector<std::vector<int>> covering;
        for (const char* title : {"ZEL", "Monitor eichen"}) {
            if (const auto window = x.findWindow(title)) {
                covering.push_back(x.outerRect(*window));
            }
        }
        return covering;
    }

    // The panel's client size is `place`'s, and its frame's top-left corner stands at `place`'s.
    void expectPanelAt(const Rect& place) {
        const e2e::FrameExtents frame = x.frameExtents(panel);
        const Point origin = x.clientOrigin(panel);
        EXPECT_EQ(x.clientSize(panel).x, place.width);
        EXPECT_EQ(x.clientSize(panel).y, place.height);
        EXPECT_EQ(origin.x - frame.left, place.left);
        EXPECT_EQ(origin.y - frame.top, place.top);
    }

    // "Monitor eichen" lights both fields white, exactly at their places.
    void expectCalibrationLightsTheFieldsExactly() {
        typeInto(panel, {"alt+m"});
        ASSERT_TRUE(x.waitForWindow("Monitor eichen").has_value());
        std::string wrong;
        EXPECT_TRUE(eventually([&] {
            wrong = firstWrongPixel();
            return wrong.empty();
        })) << wrong;
    }

    // The first pixel of the projection window's client area that is not what the lit fields
    // should make it: white inside the fields, black elsewhere. Empty when there is none.
    std::string firstWrongPixel() {
        const std::vector<std::vector<int>> covering = coveringWindows();
        const auto covered = [&](int sx, int sy) {
            for (const std::vector<int>& r : covering) {
                if (sx >= r[0] && sx < r[0] + r[2] && sy >= r[1] && sy < r[1] + r[3]) {
                    return true;
                }
            }
            return false;
        };
        const ScreenImage image = ScreenImage::grab(x);
        const std::uint32_t white = image.depth() == 16 ? 0xFFFF : 0xFFFFFF;
        const Point origin = x.clientOrigin(projection);
        const auto [left, right] = startFields();
        const auto inside = [](const Rect& r, int cx, int cy) {
            return cx >= r.left && cx < r.left + r.width && cy >= r.top && cy < r.top + r.height;
        };
        // Each field and a margin of one pixel around it: its edges are exact.
        for (const Rect& field : {left, right}) {
            for (int cy = field.top - 1; cy <= field.top + field.height; ++cy) {
                for (int cx = field.left - 1; cx <= field.left + field.width; ++cx) {
                    const int sx = origin.x + cx;
                    const int sy = origin.y + cy;
                    if (cx < 0 || cy < 0 || sx >= image.width() || sy >= image.height() ||
                        covered(sx, sy)) {
                        continue;
                    }
                    const bool lit = inside(left, cx, cy) || inside(right, cx, cy);
                    if (image.raw(sx, sy) != (lit ? white : 0)) {
                        return "client pixel (" + std::to_string(cx) + ", " + std::to_string(cy) +
                               ") is " + (lit ? "not white" : "not black");
                    }
                }
            }
        }
        return {};
    }
};

TEST_P(Scaling, ScalesThePanelAndLeavesTheFieldsAtTheirPixelSizesAndPlaces) {
    if (GetParam().resources != nullptr) {
        const std::string resources = GetParam().resources;
        XChangeProperty(x.display(), DefaultRootWindow(x.display()),
                        XInternAtom(x.display(), "RESOURCE_MANAGER", False), XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(resources.c_str()),
                        static_cast<int>(resources.size()));
        XSync(x.display(), False);
    }
    start(GetParam().environment);
    const Rect layout = panelPlace();
    const auto scaled = [](int pixels) {
        return static_cast<int>(std::lround(pixels * GetParam().scale));
    };
    const Rect expected{scaled(layout.left), scaled(layout.top), scaled(layout.width),
                        scaled(layout.height)};
    // At its scaled place: the test's screen of 2560 x 1600 has room for it.
    expectPanelAt(expected);
    expectCalibrationLightsTheFieldsExactly();
    const std::string refusal =
        GetParam().refused == nullptr
            ? std::string()
            : deliverable + ": die Skalierung " + GetParam().refused +
                  " der Arbeitsfläche wird nicht genommen: sie muss zwischen 0.5 und 8 liegen, "
                  "und das Bedienfeld muss auf seinen Monitor passen; die Formulare bleiben in "
                  "ihrer eigenen Größe.";
    const std::vector<std::string> said = lines(program->err());
    EXPECT_EQ(std::count(said.begin(), said.end(), refusal), GetParam().refused ? 1 : 0)
        << program->err();
}

// A HiDPI operator's monitor beside a subject's monitor of 1x (the CTest entry splits its screen
// into the two, tests/desktop/with-operator-and-subject): the panel takes the operator's scale
// of 2 and stays on that monitor, the fields on the subject's are exactly their pixels.
class HiDpiOperator : public Scaling {};

TEST_F(HiDpiOperator, ThePanelIsScaledOnItsMonitorAndTheFieldsExactOnTheSubjects) {
    start({{"QT_SCREEN_SCALE_FACTORS", "OPERATOR=2;SUBJECT=1"}}, {"--monitor", "SUBJECT"});
    // At twice its layout's place from the operator's monitor's corner, which has room for it.
    const Rect layout = panelPlace();
    expectPanelAt({2 * layout.left, 2 * layout.top, 2 * layout.width, 2 * layout.height});
    EXPECT_GE(x.clientOrigin(projection).x, 2560);
    expectCalibrationLightsTheFieldsExactly();
}

// At 3 the panel's place, three times its layout's from the operator's monitor's corner, lies
// mostly on the subject's monitor: the panel is moved just enough to stand on the operator's,
// its frame's right edge at the monitors' border, and the projection window keeps the subject's.
TEST_F(HiDpiOperator, APlaceBeyondItsMonitorLeavesThePanelOnTheOperatorsMonitor) {
    start({{"QT_SCREEN_SCALE_FACTORS", "OPERATOR=3;SUBJECT=1"}}, {"--monitor", "SUBJECT"});
    const Rect layout = panelPlace();
    ASSERT_GT(3 * (layout.left + layout.width / 2), 2560)
        << "the place's middle lies on the operator's monitor";
    std::vector<int> frame;
    EXPECT_TRUE(eventually([&] {
        frame = x.outerRect(panel);
        return frame[0] + frame[2] == 2560 && frame[1] == std::min(3 * layout.top, 1600 - frame[3]);
    })) << "the panel's frame is at "
        << frame[0] << ", " << frame[1] << " with a size of " << frame[2] << " x " << frame[3];
    EXPECT_EQ(x.clientSize(panel).x, 3 * layout.width);
    EXPECT_EQ(x.clientSize(panel).y, 3 * layout.height);
    EXPECT_GE(x.clientOrigin(projection).x, 2560);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Scaling,
    ::testing::Values(
        ScalingCase{"QtScaleFactor", {{"QT_SCALE_FACTOR", "2"}}, nullptr, 2.0},
        ScalingCase{"FractionalQtScaleFactor", {{"QT_SCALE_FACTOR", "1.25"}}, nullptr, 1.25},
        ScalingCase{"ScreenScaleFactors", {{"QT_SCREEN_SCALE_FACTORS", "2"}}, nullptr, 2.0},
        ScalingCase{"XResourceDpi", {}, "Xft.dpi:\t192\n", 2.0},
        // The screen's factor stands for its dpi; the two factors multiply.
        ScalingCase{"AllAtOnce",
                    {{"QT_SCALE_FACTOR", "1.5"},
                     {"QT_ENABLE_HIGHDPI_SCALING", "1"},
                     {"QT_SCREEN_SCALE_FACTORS", "1.5"}},
                    "Xft.dpi:\t144\n",
                    2.25},
        ScalingCase{"DpiWithHighDpiScalingOff",
                    {{"QT_ENABLE_HIGHDPI_SCALING", "0"}},
                    "Xft.dpi:\t192\n",
                    1.0},
        // Settings no form can be shown at are said and left alone: the forms keep their own
        // size, and take no more memory or time than at it.
        // Times the screen's 96 dpi over 96, beyond the largest number there is.
        ScalingCase{"HugeQtScaleFactor", {{"QT_SCALE_FACTOR", "1e308"}}, nullptr, 1.0, "inf"},
        ScalingCase{"InfiniteQtScaleFactor", {{"QT_SCALE_FACTOR", "inf"}}, nullptr, 1.0, "inf"},
        ScalingCase{"TinyQtScaleFactor", {{"QT_SCALE_FACTOR", "1e-308"}}, nullptr, 1.0, "1e-308"},
        ScalingCase{"HugeScreenScaleFactor",
                    {{"QT_SCREEN_SCALE_FACTORS", "1e308"}},
                    nullptr,
                    1.0,
                    "1e+308"},
        ScalingCase{"TinyXResourceDpi", {}, "Xft.dpi:\t1\n", 1.0, "0.010416666666666666"},
        ScalingCase{"HugeXResourceDpi", {}, "Xft.dpi:\t100000\n", 1.0, "1041.6666666666667"},
        // At 8 every deliverable's panel would be taller than the test's screen of 1600 pixels.
        ScalingCase{"APanelTallerThanItsMonitor", {{"QT_SCALE_FACTOR", "8"}}, nullptr, 1.0, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Above 8 the forms keep their own size also where the panel would fit at the scale: the CTest
// entry's portrait 4K monitor of 2160 x 3840 has room for every deliverable's panel at 9.
INSTANTIATE_TEST_SUITE_P(AboveEight, Scaling,
                         ::testing::Values(ScalingCase{
                             "QtScaleFactor", {{"QT_SCALE_FACTOR", "9"}}, nullptr, 1.0, "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce::desktop

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <deliverable> <program>\n", argv[0]);
        return 2;
    }
    bounce::desktop::deliverable = argv[1];
    bounce::desktop::programPath = argv[2];
    return RUN_ALL_TESTS();
}
