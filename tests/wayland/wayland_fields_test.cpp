// The fields on a real Wayland compositor (weston, headless): each its own subsurface of the
// projection window, shown pixel for pixel at its place on a black window, and every present
// confirmed by the compositor's feedback.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>

#include "display/field_backend.h"
#include "display/surface.h"
#include "display/wayland/wayland_field_backend.h"
#include "screenshot.h"

namespace bounce {
namespace {

using testing::Screenshot;

struct Place {
    int left;
    int top;
    int width;
    int height;
};

// What a field shows, different at every pixel and for each field, so that a field shown one
// pixel off, cut, or in the other's place does not pass: 0xRRGGBB.
std::uint32_t patternAt(Field side, int x, int y) {
    const std::uint32_t red = static_cast<std::uint32_t>(x * 3) & 0xFF;
    const std::uint32_t green = static_cast<std::uint32_t>(y * 5) & 0xFF;
    const std::uint32_t blue = side == Field::Left ? 0x40 : 0xC0;
    return red << 16 | green << 8 | blue;
}

Surface patternSurface(Field side, int width, int height) {
    Surface surface(PixelFormat::Xrgb8888, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = patternAt(side, x, y);
            std::memcpy(surface.scanline(y) + static_cast<std::size_t>(x) * 4, &pixel, 4);
        }
    }
    return surface;
}

bool inside(const Place& place, int x, int y) {
    return x >= place.left && x < place.left + place.width && y >= place.top &&
           y < place.top + place.height;
}

// The first pixel of the screenshot that differs from what the fields at `left` and `right`
// must show, the right field above the left; "" where none does.
std::string firstDifference(const Screenshot& shot, const Place& left, const Place& right) {
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t expected = 0;
            if (inside(right, x, y)) {
                expected = patternAt(Field::Right, x - right.left, y - right.top);
            } else if (inside(left, x, y)) {
                expected = patternAt(Field::Left, x - left.left, y - left.top);
            }
            if (shot.at(x, y) != expected) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d) shows %06x instead of %06x", x, y,
                              shot.at(x, y), expected);
                return text;
            }
        }
    }
    return "";
}

// Takes screenshots until one shows the fields as they must be, for up to five seconds: the
// compositor draws a frame after the presents' feedback says they reached the screen.
std::string differenceOnScreen(const Place& left, const Place& right) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string difference = "no screenshot";
    do {
        const std::optional<Screenshot> shot = testing::takeScreenshot();
        if (!shot) {
            continue;
        }
        // 1280 x 1024 device pixels, twice that each way on an output scaled by 2.
        if (shot->width % 1280 != 0 || shot->height * 1280 != shot->width * 1024) {
            return "a screenshot of " + std::to_string(shot->width) + " x " +
                   std::to_string(shot->height);
        }
        difference = firstDifference(*shot, left, right);
    } while (!difference.empty() && std::chrono::steady_clock::now() < deadline);
    return difference;
}

void presentPatterns(FieldBackend& backend, const Place& left, const Place& right) {
    backend.output(Field::Right)
        .present(patternSurface(Field::Right, right.width, right.height),
                 PresentTiming::NextVerticalBlank);
    backend.output(Field::Left)
        .present(patternSurface(Field::Left, left.width, left.height),
                 PresentTiming::NextVerticalBlank);
}

struct FieldsCase {
    const char* name;
    Place left;
    Place right;
    // Where the calibration moves the fields once they show; nothing where it does not.
    std::optional<Place> leftMoved;
    std::optional<Place> rightMoved;
};

class WaylandFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(WaylandFields, ShowPixelExactAtTheirPlacesOnBlackWithFeedbackOnEveryPresent) {
    const FieldsCase& c = GetParam();
    const auto backend = makeWaylandFieldBackend();
    backend->output(Field::Left).moveTo(c.left.left, c.left.top);
    backend->output(Field::Right).moveTo(c.right.left, c.right.top);
    backend->output(Field::Left).connect(c.left.width, c.left.height);
    backend->output(Field::Right).connect(c.right.width, c.right.height);
    presentPatterns(*backend, c.left, c.right);
    EXPECT_EQ(differenceOnScreen(c.left, c.right), "");

    Place left = c.left;
    Place right = c.right;
    if (c.leftMoved && c.rightMoved) {
        left = *c.leftMoved;
        right = *c.rightMoved;
        backend->output(Field::Left).moveTo(left.left, left.top);
        backend->output(Field::Right).moveTo(right.left, right.top);
        presentPatterns(*backend, left, right);
        EXPECT_EQ(differenceOnScreen(left, right), "");
    }

    // Each field's clearing at set-up and every present since: right before left after them.
    const PresentLog& log = backend->log();
    const std::size_t presents = c.leftMoved ? 6 : 4;
    ASSERT_EQ(log.size(), presents);
    for (std::size_t n = 0; n < presents; ++n) {
        EXPECT_NE(log.newest(n).mode, PresentMode::Skip) << "present " << n;
        EXPECT_GT(log.newest(n).ust, 0u) << "present " << n;
    }
    EXPECT_EQ(log.newest(0).field, Field::Left);
    EXPECT_EQ(log.newest(1).field, Field::Right);
    EXPECT_EQ(backend->runClock().server, ServerKind::Wayland);
}

INSTANTIATE_TEST_SUITE_P(
    Weston, WaylandFields,
    ::testing::Values(
        FieldsCase{"SideBySide", {20, 30, 200, 150}, {300, 40, 160, 120}, {}, {}},
        FieldsCase{"RightOverlappingLeft", {100, 100, 300, 200}, {350, 250, 200, 100}, {}, {}},
        FieldsCase{"MovedByTheCalibration",
                   {20, 30, 200, 150},
                   {300, 40, 160, 120},
                   Place{640, 500, 200, 150},
                   Place{900, 700, 160, 120}},
        // Places and sizes that are no multiple of an output's scale of 2, and a move by one
        // pixel each way, as the calibration makes it, between such places and even ones.
        FieldsCase{"OddPlacesMovedByOnePixel",
                   {21, 31, 201, 151},
                   {301, 41, 161, 121},
                   Place{22, 30, 201, 151},
                   Place{300, 42, 161, 121}}),
    [](const auto& info) { return std::string(info.param.name); });

// Run alone, as it ends the compositor (WESTON_PID, from scripts/with-weston).
TEST(WaylandCompositorLost, BetweenTheFieldsSetUpsIsSaidAsTheCompositorsLossNotTheXServers) {
    const char* weston = std::getenv("WESTON_PID");
    ASSERT_NE(weston, nullptr);
    const auto backend = makeWaylandFieldBackend();
    backend->output(Field::Left).connect(200, 150);
    ASSERT_EQ(::kill(std::atoi(weston), SIGTERM), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!backend->connectionLost() && std::chrono::steady_clock::now() < deadline) {
        pollfd arrived{.fd = backend->eventDescriptor(), .events = POLLIN, .revents = 0};
        ::poll(&arrived, 1, 100);
        backend->handleEvents();
    }
    ASSERT_TRUE(backend->connectionLost());
    try {
        backend->output(Field::Right).connect(160, 120);
        FAIL() << "the right field was set up on a compositor that is gone";
    } catch (const SetUpError& error) {
        EXPECT_EQ(error.reason(), SetUpFailure::CompositorLost);
    }
}

}  // namespace
}  // namespace bounce
