// Whether the program can show itself, for the settings of the environment that decide it.
// Runs on a private X server, whose DISPLAY is the reachable one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/display_check.h"

namespace bounce {
namespace {

// Read once during static initialisation, before any test body rewrites DISPLAY; a getenv inside a
// test could return what the previous case left there. An unset DISPLAY gives an empty string,
// since a std::string must not be built from a null pointer.
const std::string kReachable = [] {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? std::string(display) : std::string();
}();

// An X display number that nothing listens on.
constexpr const char* kUnreachable = ":1999";

// No value removes the variable, which differs from setting it to an empty string. The change
// holds for the whole process and outlasts the test, so a test has to set every variable its
// result depends on.
void setOrUnset(const char* name, const std::optional<std::string>& value) {
    if (value) {
        // The 1 makes setenv overwrite; with 0 the DISPLAY inherited from the test run would stay
        // in force.
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

struct Case {
    const char* name;
    std::optional<std::string> display;
    std::optional<std::string> wayland;
    // Empty where the display can be used.
    const char* problem;
};

class DisplayCheck : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayCheck, NamesWhatKeepsTheProgramFromShowingItself) {
    // Stops before the environment is touched: without a server the two kReachable rows would test
    // nothing.
    ASSERT_FALSE(kReachable.empty()) << "run this test under scripts/with-x-server";
    const Case& c = GetParam();
    setOrUnset("DISPLAY", c.display);
    setOrUnset("WAYLAND_DISPLAY", c.wayland);

    // No problem turns into the empty string, so one comparison serves both outcomes:
    // XServerRunning expects "", XServerGone the whole message with ":1999" in it.
    EXPECT_EQ(displayProblem().value_or(""), c.problem);
}

// A Wayland session without XWayland has no X display: the program needs one.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(Case{"XServerRunning", kReachable, std::nullopt, ""},
                      Case{"WaylandSessionWithXWayland", kReachable, "wayland-0", ""},
                      Case{"NoDisplayAtAll", std::nullopt, std::nullopt,
                           "keine Anzeige: DISPLAY ist nicht gesetzt, das Programm braucht X11"},
                      Case{"WaylandSessionWithoutXWayland", std::nullopt, "wayland-0",
                           "keine Anzeige: DISPLAY ist nicht gesetzt, das Programm braucht X11"},
                      Case{"XServerGone", kUnreachable, std::nullopt,
                           "keine Anzeige: der X-Server \":1999\" ist nicht erreichbar"},
                      Case{"XServerGoneOnAWaylandSession", kUnreachable, "wayland-0",
                           "keine Anzeige: der X-Server \":1999\" ist nicht erreichbar"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlatformCase {
    const char* name;
    // Without a value the test starts with QT_QPA_PLATFORM unset.
    std::optional<std::string> setting;
    const char* chosen;
};

class Platform : public ::testing::TestWithParam<PlatformCase> {};

// The choice is read back from the environment. "wayland;xcb" has to become plain "xcb", while
// "xcb:nomitshm" has to keep its option.
TEST_P(Platform, TheX11PlatformIsChosenWhateverTheSessionSuggests) {
    setOrUnset("QT_QPA_PLATFORM", GetParam().setting);
    chooseX11Platform();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // Compares the text, not the pointers; a variable still unset counts as "" and fails against
    // every row.
    EXPECT_STREQ(chosen != nullptr ? chosen : "", GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Platform,
    ::testing::Values(PlatformCase{"Unset", std::nullopt, "xcb"},
                      PlatformCase{"Wayland", "wayland", "xcb"},
                      PlatformCase{"WaylandWithFallback", "wayland;xcb", "xcb"},
                      PlatformCase{"Offscreen", "offscreen", "xcb"},
                      PlatformCase{"X11", "xcb", "xcb"},
                      PlatformCase{"X11WithItsOptions", "xcb:nomitshm", "xcb:nomitshm"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
