// Whether a display is found, for the settings of the environment that decide it. Runs on a
// private X server, whose DISPLAY is the reachable one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "display/window/display_check.h"

namespace bounce {
namespace {

const std::string kReachable = [] {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? std::string(display) : std::string();
}();

// An X display number that nothing listens on.
constexpr const char* kUnreachable = ":1999";

struct Case {
    const char* name;
    std::optional<std::string> platform;
    std::optional<std::string> display;
    std::optional<std::string> wayland;
    bool available;
    const char* reasonStart;
};

void setOrUnset(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

class DisplayCheck : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayCheck, AnswersWhetherQtWillFindADisplay) {
    ASSERT_FALSE(kReachable.empty()) << "run this test under scripts/with-x-server";
    const Case& c = GetParam();
    setOrUnset("QT_QPA_PLATFORM", c.platform);
    setOrUnset("DISPLAY", c.display);
    setOrUnset("WAYLAND_DISPLAY", c.wayland);

    std::string reason;
    EXPECT_EQ(displayAvailable(reason), c.available);
    EXPECT_TRUE(reason.starts_with(c.reasonStart)) << reason;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(Case{"XServerRunning", std::nullopt, kReachable, std::nullopt, true, ""},
                      Case{"XServerChosen", "xcb", kReachable, std::nullopt, true, ""},
                      Case{"NoDisplayAtAll", std::nullopt, std::nullopt, std::nullopt, false,
                           "no display: DISPLAY is not set"},
                      Case{"XServerGone", std::nullopt, kUnreachable, std::nullopt, false,
                           "cannot connect to the X display \":1999\""},
                      Case{"XChosenButGone", "xcb", kUnreachable, "wayland-0", false,
                           "cannot connect to the X display"},
                      Case{"WaylandSession", std::nullopt, std::nullopt, "wayland-0", true, ""},
                      Case{"WaylandChosenWithoutWayland", "wayland", kReachable, std::nullopt,
                           false, "no display: WAYLAND_DISPLAY is not set"},
                      Case{"OffscreenNeedsNoDisplay", "offscreen", std::nullopt, std::nullopt, true,
                           ""},
                      Case{"PlatformWithOptions", "xcb:nomitshm", kUnreachable, std::nullopt, false,
                           "cannot connect"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
