// One whole frame step of each deliverable, on real surfaces and picture lists, presenting
// to a screen that does nothing. Also counts the heap allocations made per frame step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "engine/stimulus_engine.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "moving_dots.h"
#include "profiles/picture_lists.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Not inlined, so that the compiler pairs every delete below with this new and not with malloc.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bounce {
namespace {

class NullScreen : public Screen {
public:
    void connect(int, int) override {}
    PixelFormat pixelFormat() const override { return PixelFormat::Xrgb8888; }
    bool isLost() const override { return false; }
    bool restore() override { return true; }
    void present(const Surface& surface, PresentTiming) override {
        benchmark::DoNotOptimize(surface.scanline(0));
    }
    void moveTo(int, int) override {}
};

class StillClock : public MillisecondClock {
public:
    std::uint32_t now() const override { return 0; }
};

void frameStep(benchmark::State& state, const BuildProfile* profile) {
    NullScreen screen1;
    NullScreen screen2;
    PictureList list1 = makePictureList(*profile);
    PictureList list2 = makePictureList(*profile);
    DrawingControl draw1(screen1, list1, profile->draw1);
    DrawingControl draw2(screen2, list2, profile->draw2);
    draw1.setUp();
    draw2.setUp();
    StillClock clock;
    FrameTimer timer(clock, nullptr);
    testing::MovingDots controls(profile->directionSet);
    StimulusEngine engine(*profile, {draw1, draw2, list1, list2}, controls, timer);
    engine.ToggleRun();

    const long before = allocations.load();
    for (auto _ : state) {
        engine.DXTimer1Timer(1);
    }
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(frameStep, bounce9, &bounce9Profile);
BENCHMARK_CAPTURE(frameStep, bounce15, &bounce15Profile);
BENCHMARK_CAPTURE(frameStep, bounce3, &bounce3Profile);
BENCHMARK_CAPTURE(frameStep, bouncewide, &bouncewideProfile);

}  // namespace
}  // namespace bounce

BENCHMARK_MAIN();
