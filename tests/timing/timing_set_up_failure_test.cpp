// bounce-timing whose fields cannot be set up, on a server without a window manager: it ends
// by itself with exit code 4 and the reason on standard error, and maps no window but the
// projection window. A box would wait for someone to close it, and a script that runs the
// test would wait with it.
#include <gtest/gtest.h>

// Xlib comes after gtest, whose names its macros would break.
#include <X11/Xlib.h>

#include <optional>
#include <set>
#include <string>

#include "program_process.h"
#include "x_session.h"

namespace bounce {
namespace {

const char* gProgram = nullptr;

// The windows mapped on the root since the root's substructure was selected.
std::set<Window> mappedTopLevels(Display* display) {
    XSync(display, False);
    std::set<Window> mapped;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
            mapped.insert(event.xmap.window);
        }
    }
    return mapped;
}

TEST(TimingSetUpFailure, SaysWhyOnStandardErrorAndEndsWithoutABox) {
    e2e::XSession x;
    XSelectInput(x.display(), DefaultRootWindow(x.display()), SubstructureNotifyMask);
    XSync(x.display(), True);

    e2e::Program program(gProgram, {"--steps", "60"}, {}, e2e::Output::Kept);
    const std::optional<e2e::Ending> ending = program.waitForEnd(20);
    ASSERT_TRUE(ending.has_value()) << "bounce-timing did not end: " << program.err();
    EXPECT_FALSE(ending->signalled) << e2e::describe(*ending);
    EXPECT_EQ(ending->code, 4) << program.err();
    EXPECT_EQ(program.err(),
              "bounce-timing: Der X-Server kann kein Bild von 40000 x 165 Pixeln für das "
              "Stimulusfeld anlegen.\n");
    EXPECT_EQ(program.out(), "");
    EXPECT_EQ(mappedTopLevels(x.display()).size(), 1u) << "a window beside the projection window";
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: timing_set_up_failure_test OVERSIZED_FIELD_TIMING\n");
        return 2;
    }
    bounce::gProgram = argv[1];
    return RUN_ALL_TESTS();
}
