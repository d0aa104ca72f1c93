// A long run of the real projection window on an X server, to show that a frame step keeps
// nothing: 100,000 frame steps driven by the event loop as in the program, with the resident
// memory after a warm-up of 1,000 steps and after the last step.
//
// At the display's refresh rate such a run would take almost an hour, so presents are shown
// as soon as the server gets them; what a frame step allocates does not depend on how long
// its presents wait. Each deliverable's soak runs in a process of its own, so that one does not
// find the other's memory:
//
//   scripts/with-x-server -- soak_bench bounce9
//   scripts/with-x-server -- soak_bench bouncewide
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "display/qt/frame_timer_driver.h"
#include "profiles/deliverables.h"
#include "window_rig.h"

namespace bounce {
namespace {

constexpr long kWarmUpSteps = 1000;
constexpr long kSoakSteps = 100000;

// The resident set of this process in MiB, as the kernel counts it right now.
double residentMiB() {
    long sizePages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> sizePages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Runs the event loop, with the engine started as by a click of Start, until the frame step
// has run `steps` times, and stops the engine again.
void runSteps(WindowRig& rig, long steps) {
    long done = 0;
    rig.onStep = [&done, steps] {
        if (++done == steps) {
            QApplication::exit();
        }
    };
    rig.start();
    QApplication::exec();
    rig.stop();
}

void soak(benchmark::State& state, const BuildProfile* profile) {
    WindowRig rig(*profile, {.waitForBlank = false});
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    FrameTimerDriver driver(rig.timer);

    // The first steps fill the caches of the driver, the window system and the allocator;
    // what comes after them is what a long presentation adds.
    runSteps(rig, kWarmUpSteps);
    const double warm = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runSteps(rig, kSoakSteps - kWarmUpSteps);
    }
    const std::chrono::duration<double, std::milli> soakTime =
        std::chrono::steady_clock::now() - start;
    const double soaked = residentMiB();

    state.counters["steps"] = static_cast<double>(kSoakSteps);
    state.counters["rss_warm_MiB"] = warm;
    state.counters["rss_end_MiB"] = soaked;
    state.counters["growth_KiB"] = (soaked - warm) * 1024.0;
    state.counters["step_ms"] = soakTime.count() / static_cast<double>(kSoakSteps - kWarmUpSteps);
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    const bounce::BuildProfile* profile = bounce::findDeliverable(name);
    if (profile == nullptr) {
        std::fprintf(stderr, "usage: soak_bench <%.*s> [benchmark options]\n",
                     static_cast<int>(bounce::kDeliverableChoice.size()),
                     bounce::kDeliverableChoice.data());
        return 2;
    }
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark(("soak/" + std::string(name)).c_str(), bounce::soak, profile)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    argv[1] = argv[0];
    --argc;
    ++argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
