// The mouse pointer over a stimulus field, as the server draws it into its screen file: hidden
// while a run is on, since the subject would see it as part of the stimulus, and shown before
// "&Start" and after "&Stopp", so that the operator finds it. The real program on a private
// Xvfb with a window manager, driven by keys as an operator drives it.
//
//   pointer_over_fields_test <deliverable> <program>     (inside scripts/with-x-server --fbdir)
#include <gtest/gtest.h>

// Xlib comes after gtest, whose names its macros would break.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "expected_deliverables.h"
#include "operator_hand.h"
#include "program_process.h"
#include "program_under_test.h"
#include "x_session.h"
#include "xvfb_screen_file.h"

namespace bounce::screen {
namespace {

using namespace std::chrono_literals;

// The area looked at: the pointer's hotspot lies in it, and the arrow reaches right and down
// from there.
constexpr int kAreaBefore = 4;
constexpr int kAreaSize = 24;
// How many looks in a row must agree. The server takes the pointer off its screen for a moment
// whenever it draws under it, so one look that finds no pointer proves nothing.
constexpr int kLooksInARow = 10;

enum class Pointer { Shown, Hidden };

struct Area {
    int left = 0;
    int top = 0;
};

// The area's pixels as the screen file holds them, pointer and all.
std::vector<std::uint32_t> inScreenFile(const XvfbScreenFile& screen, Area area) {
    std::vector<std::uint32_t> pixels;
    for (int y = area.top; y < area.top + kAreaSize; ++y) {
        const std::byte* row = screen.pixels(area.left, y);
        for (int x = 0; x < kAreaSize; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * screen.bytesPerPixel(), screen.bytesPerPixel());
            pixels.push_back(pixel & 0xFFFFFFu);
        }
    }
    return pixels;
}

// The area's pixels as the server answers GetImage, which leaves the pointer out.
std::vector<std::uint32_t> inServersImage(Display* display, Area area) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.left, area.top, kAreaSize,
                              kAreaSize, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kAreaSize; ++y) {
        for (int x = 0; x < kAreaSize; ++x) {
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    return pixels;
}

// One look: the screen file, the server's image, the screen file again. What the look found,
// or nothing where the field changed under it and the two cannot be compared.
std::optional<Pointer> look(e2e::XSession& x, const XvfbScreenFile& screen, Area area) {
    const std::vector<std::uint32_t> before = inScreenFile(screen, area);
    const std::vector<std::uint32_t> image = inServersImage(x.display(), area);
    const std::vector<std::uint32_t> after = inScreenFile(screen, area);
    if (before != after) {
        return std::nullopt;
    }
    return before == image ? Pointer::Hidden : Pointer::Shown;
}

// Looks until `kLooksInARow` looks in a row find `expected`, or ten seconds have passed.
bool steadily(Pointer expected, e2e::XSession& x, const XvfbScreenFile& screen, Area area) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    int inARow = 0;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<Pointer> found = look(x, screen, area);
        if (found == expected) {
            if (++inARow == kLooksInARow) {
                return true;
            }
        } else if (found) {
            inARow = 0;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(ThePointerOverTheFields, IsHiddenDuringARunAndShownBeforeAndAfter) {
    const char* screenFile = std::getenv("XVFB_SCREEN_FILE");
    ASSERT_NE(screenFile, nullptr) << "to be run inside scripts/with-x-server --fbdir";
    const XvfbScreenFile screen(screenFile);
    const testing::ExpectedDeliverable& expected =
        testing::expectedDeliverable(programUnderTest().deliverable);

    e2e::XSession x;
    e2e::Program program(programUnderTest().path);
    const auto panel = x.waitForWindow("ZEL");
    const auto projection = x.waitForWindow("Projektionsfenster");
    ASSERT_TRUE(panel && projection) << "the program's windows did not appear";
    ASSERT_TRUE(
        e2e::chooseMovingDots(x, *panel, expected.full ? e2e::Build::Full : e2e::Build::Reduced))
        << "the properties dialog did not come or go";

    // The middle of the left field, clear of the panel.
    const e2e::Point origin = x.clientOrigin(*projection);
    const int hotspotX = origin.x + expected.DXDraw1.left + expected.DXDraw1.width / 2;
    const int hotspotY = origin.y + expected.DXDraw1.top + expected.DXDraw1.height / 2;
    const Area area{hotspotX - kAreaBefore, hotspotY - kAreaBefore};
    e2e::xdotool({"mousemove", "--sync", std::to_string(hotspotX), std::to_string(hotspotY)});

    EXPECT_TRUE(steadily(Pointer::Shown, x, screen, area)) << "no pointer before the run";
    e2e::typeInto(*panel, {"alt+s"});  // "&Start"
    EXPECT_TRUE(steadily(Pointer::Hidden, x, screen, area)) << "a pointer during the run";
    e2e::typeInto(*panel, {"alt+s"});  // "&Stopp"
    EXPECT_TRUE(steadily(Pointer::Shown, x, screen, area)) << "no pointer after the run";
    e2e::typeInto(*panel, {"alt+p"});  // "Programm beenden"
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0));
}

}  // namespace
}  // namespace bounce::screen

int main(int argc, char** argv) {
    return bounce::screen::runTestsOnProgram(argc, argv);
}
