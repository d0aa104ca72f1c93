// Frame steps of the real projection window on an X server, measured two ways:
//
//   scripts/with-x-server -- env BOUNCE_VBLANK=off present_bench
//       the cost of one frame step (four draws, two uploads and swaps) with no pacing;
//   scripts/with-x-server -- present_bench
//       how late the software vertical blank's waits end, and a paced run of 3,000 frame
//       steps driven by the event loop, as in the program, with the distribution of the
//       intervals between them.
//
// Pacing is read once per process, so each run registers the benchmarks that fit it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "display/window/frame_timer_driver.h"
#include "window_rig.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

namespace bounce {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPacedSteps = 3000;
// A frame step presents both fields, so at best it takes two refresh periods; one that takes
// longer than this by more than the tolerance has missed a blank.
constexpr int kPeriodsPerStep = 2;
constexpr auto kLateTolerance = std::chrono::milliseconds(2);


void unpacedFrameStep(benchmark::State& state, const BuildProfile* profile) {
    WindowRig rig(*profile);
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    rig.engine.ToggleRun();
    for (auto _ : state) {
        rig.engine.DXTimer1Timer(1);
    }
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A run as the program makes it: the engine ticks from the event loop's idle time and every
// present waits for the (software) vertical blank.
void pacedRun(benchmark::State& state, const BuildProfile* profile) {
    WindowRig rig(*profile);
    if (!rig.isSetUp()) {
        state.SkipWithError("the drawing controls could not be set up");
        return;
    }
    const auto period = refreshPeriod(rig.window.screen()->refreshRate());
    std::vector<Clock::time_point> steps;
    steps.reserve(kPacedSteps + 1);
    rig.onStep = [&steps] {
        steps.push_back(Clock::now());
        if (steps.size() > kPacedSteps) {
            QApplication::exit();
        }
    };
    FrameTimerDriver driver(rig.timer);

    for (auto _ : state) {
        steps.clear();
        // The Start click: the engine switches the timer on, and the driver notices.
        rig.engine.ToggleRun();
        QApplication::exec();
        rig.engine.ToggleRun();
    }

    std::vector<double> intervals;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        intervals.push_back(milliseconds(steps[i] - steps[i - 1]));
    }
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                        static_cast<double>(intervals.size());
    double squares = 0.0;
    for (double interval : intervals) {
        squares += (interval - mean) * (interval - mean);
    }
    const double late = milliseconds(kPeriodsPerStep * period + kLateTolerance);
    state.counters["steps"] = static_cast<double>(intervals.size());
    state.counters["period_ms"] = milliseconds(period);
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["stddev_ms"] = std::sqrt(squares / static_cast<double>(intervals.size()));
    state.counters["min_ms"] = sorted.front();
    state.counters["max_ms"] = sorted.back();
    state.counters["late_steps"] = static_cast<double>(
        std::count_if(intervals.begin(), intervals.end(), [late](double i) { return i > late; }));
}

// How precisely the software vertical blank ends its waits: how long after each blank the
// waiting thread runs again, over a second of waits.
void blankWait(benchmark::State& state) {
    const auto period = refreshPeriod(60.0);
    const auto origin = Clock::now();
    const SoftwareVerticalBlank blank(period);
    std::vector<double> lateness;
    for (auto _ : state) {
        blank.wait();
        const auto woke = Clock::now();
        // The blank just waited for is the last grid point before waking. The grid starts at
        // the blank's own origin, a fraction of a microsecond after `origin`.
        const auto sinceBlank = (woke - origin) % period;
        lateness.push_back(std::chrono::duration<double, std::micro>(sinceBlank).count());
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
    QApplication application(argc, argv);
    using bounce::bounce9Profile;
    using bounce::bouncewideProfile;
    if (bounce::pacingFromEnvironment() == bounce::Pacing::Off) {
        benchmark::RegisterBenchmark("unpacedFrameStep/bounce9", bounce::unpacedFrameStep,
                                     &bounce9Profile);
        benchmark::RegisterBenchmark("unpacedFrameStep/bouncewide", bounce::unpacedFrameStep,
                                     &bouncewideProfile);
    } else {
        benchmark::RegisterBenchmark("blankWait", bounce::blankWait)->Iterations(600);
        benchmark::RegisterBenchmark("pacedRun/bounce9", bounce::pacedRun, &bounce9Profile)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("pacedRun/bouncewide", bounce::pacedRun, &bouncewideProfile)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
