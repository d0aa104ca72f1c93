// Frame steps of the real projection window on an X server:
//
//   scripts/with-x-server -- present_bench
//
// - frameStepNoWait: the cost of one frame step (four draws and two presents) with presents
//   shown as soon as the server has them, so that what is measured is the drawing and the
//   presenting, not the blanks;
// - pacedRun: 3,000 frame steps driven by the event loop as in the program, every present on
//   the server's blank clock, once with the presenting thread at real-time priority (where the
//   process may have it or RealtimeKit gives it; the counters realtime and realtimekit say
//   whether it did, and dropped whether the real-time time limit took it away) and once
//   without; the counters come from the projection window's log of presents;
// - pacedStep: frame steps called one after another, every present on the server's blank
//   clock, counting the process's write calls per present: the connection writes once for
//   each request it then waits on, so the figure tells how many round trips a present takes;
// - softwareBlank: how late the waits of the software blank clock, the fallback for servers
//   without a blank clock, end after their blank.
//
// `--display-server wayland` before the benchmark's own options shows the fields on the
// Wayland compositor WAYLAND_DISPLAY names instead of the X server; the window of the forms
// still needs the X display. frameStepNoWait and pacedStep give the process's peak resident
// memory so far (peak_rss_kib), which is the run's where one benchmark runs a process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "display/qt/frame_timer_driver.h"
#include "display/vertical_blank.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "realtime/realtime_scheduling.h"
#include "window_rig.h"

namespace bounce {
namespace {

constexpr int kPacedSteps = 3000;

// Where the fields are shown, from the command line.
DisplayServer fieldsServer = DisplayServer::X11;

PresentOptions optionsWith(PresentOptions options) {
    options.server = fieldsServer;
    return options;
}

// The process's peak resident memory so far (VmHWM), in KiB.
double peakResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6));
        }
    }
    return 0;
}

void frameStepNoWait(benchmark::State& state, const BuildProfile* profile) {
    WindowRig rig(*profile, optionsWith({.waitForBlank = false}));
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    rig.toggleRun();
    for (auto _ : state) {
        rig.engine.DXTimer1Timer(1);
    }
    state.counters["peak_rss_kib"] = peakResidentKib();
}

void pacedRun(benchmark::State& state, const BuildProfile* profile, bool realtime) {
    WindowRig rig(*profile, optionsWith({.realtimeRuns = realtime}));
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    int steps = 0;
    rig.onStep = [&steps] {
        if (++steps == kPacedSteps) {
            QApplication::exit();
        }
    };
    FrameTimerDriver driver(rig.timer);

    for (auto _ : state) {
        steps = 0;
        // The Start click: the timer is switched on, and the driver notices.
        rig.start();
        QApplication::exec();
        // The run's figures, before the presents of the stop are counted.
        const RunTiming run = rig.window.presentLog().run();
        rig.stop();

        state.counters["steps"] = static_cast<double>(run.steps);
        state.counters["presents"] = static_cast<double>(run.presents);
        state.counters["late"] = static_cast<double>(run.late);
        state.counters["refresh_hz"] = run.refreshHz();
        // The frame steps that did not keep the pace of two blanks, and those whose left field
        // did not follow its right one on the very next blank.
        state.counters["steps_off_pace"] = static_cast<double>(run.steps - 1 - run.stepBlanks[2]);
        state.counters["left_not_next_blank"] =
            static_cast<double>(run.steps - run.rightBeforeLeftBlanks[1]);
        // Whether the run had real-time scheduling, whether RealtimeKit gave it, and whether
        // the real-time time limit took it away again.
        const RealtimeScheduling& scheduling = rig.window.realtimeScheduling();
        state.counters["realtime"] = scheduling.source != RealtimeSource::None ? 1 : 0;
        state.counters["realtimekit"] = scheduling.source == RealtimeSource::RealtimeKit ? 1 : 0;
        state.counters["dropped"] = scheduling.droppedByTimeLimit ? 1 : 0;
    }
}

// The write calls the process has made so far, as the kernel counts them (/proc/self/io).
std::uint64_t writeCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "syscw:") {
            return value;
        }
    }
    return 0;
}

void pacedStep(benchmark::State& state, const BuildProfile* profile) {
    WindowRig rig(*profile, optionsWith({.realtimeRuns = false}));
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    rig.start();
    const std::uint64_t writesBefore = writeCalls();
    for (auto _ : state) {
        rig.engine.DXTimer1Timer(1);
    }
    const std::uint64_t writes = writeCalls() - writesBefore;
    const RunTiming run = rig.window.presentLog().run();
    rig.stop();
    state.counters["presents"] = static_cast<double>(run.presents);
    state.counters["late"] = static_cast<double>(run.late);
    state.counters["writes_per_present"] =
        static_cast<double>(writes) / static_cast<double>(std::max<std::uint64_t>(run.presents, 1));
    state.counters["peak_rss_kib"] = peakResidentKib();
}

void softwareBlank(benchmark::State& state) {
    const SoftwareVerticalBlank blank(refreshPeriod(60.0));
    std::vector<double> lateness;
    for (auto _ : state) {
        const std::uint64_t number = blank.wait();
        const auto woke = BlankClock::now();
        // From the start of the very blank the wait returned for, so that a wait that overran
        // a whole period counts a whole period late.
        lateness.push_back(
            std::chrono::duration<double, std::micro>(woke - blank.startOf(number)).count());
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["median_late_us"] = lateness[lateness.size() / 2];
    state.counters["max_late_us"] = lateness.back();
    state.counters["late_over_1ms"] = static_cast<double>(
        std::count_if(lateness.begin(), lateness.end(), [](double us) { return us > 1000.0; }));
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--display-server") {
        bounce::fieldsServer = std::string(argv[2]) == "wayland" ? bounce::DisplayServer::Wayland
                                                                 : bounce::DisplayServer::X11;
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    // The window of the forms is an X window, as in the programs beside XWayland.
    bounce::chooseX11Platform();
    QApplication application(argc, argv);
    using bounce::bounce9Profile;
    using bounce::bouncewideProfile;
    for (const auto* profile : {&bounce9Profile, &bouncewideProfile}) {
        const std::string name(profile->version.name);
        benchmark::RegisterBenchmark(("frameStepNoWait/" + name).c_str(), bounce::frameStepNoWait,
                                     profile);
        benchmark::RegisterBenchmark(("pacedStep/" + name).c_str(), bounce::pacedStep, profile)
            ->Iterations(600)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        for (const bool realtime : {true, false}) {
            benchmark::RegisterBenchmark(
                ("pacedRun/" + name + (realtime ? "/realtime" : "/ordinary")).c_str(),
                bounce::pacedRun, profile, realtime)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kSecond);
        }
    }
    benchmark::RegisterBenchmark("softwareBlank", bounce::softwareBlank)->Iterations(600);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
