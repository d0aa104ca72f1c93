// A frame step draws from memory made before the run: every global allocation is counted, and
// ticks of a running presentation must make none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "engine/stimulus_engine.h"
#include "expected_deliverables.h"
#include "fake_clock.h"
#include "moving_dots.h"
#include "null_output.h"
#include "profiles/picture_lists.h"

namespace {

long allocations = 0;

void* counted(std::size_t size) {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* countedOrThrow(std::size_t size) {
    if (void* p = counted(size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// Every form of new and delete that a sanitizer's runtime would otherwise supply, so that all
// of them pair with malloc and free. Not inlined, so that the compiler pairs each delete with
// these and not with a malloc it sees inside.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return countedOrThrow(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return countedOrThrow(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace bounce {
namespace {

using testing::ExpectedDeliverable;

// Without this the test below could not fail: a counter that never counts reads 0 too.
TEST(CountingAllocator, SeesAnAllocation) {
    // Through a volatile pointer, so that the compiler cannot leave the allocation out.
    static int* volatile made = nullptr;
    const long before = allocations;
    made = new int(7);
    const long after = allocations;
    delete made;
    EXPECT_EQ(after - before, 1);
}

struct Case {
    const ExpectedDeliverable* deliverable;
    PixelFormat format;
};

std::string depthName(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgb565:
            return "16bit";
        case PixelFormat::Rgb555:
            return "15bit";
        case PixelFormat::X2r10g10b10:
        case PixelFormat::X2b10g10r10:
            return "30bit";
        case PixelFormat::Xrgb8888:
            break;
    }
    return "32bit";
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.deliverable->name << " " << depthName(c.format);
}

class FrameStepAllocations : public ::testing::TestWithParam<Case> {};

// Dots moving over the random field on both sides, long enough to turn at several edges, on a
// desktop of every depth (plain and keyed copies differ per pixel size).
TEST_P(FrameStepAllocations, TicksOfARunAllocateNothing) {
    const BuildProfile& profile = *GetParam().deliverable->profile;
    testing::NullOutput screen1(GetParam().format);
    testing::NullOutput screen2(GetParam().format);
    PictureList list1 = makePictureList(profile.fields);
    PictureList list2 = makePictureList(profile.fields);
    DrawingControl DXDraw1(screen1, list1, profile.fields.draw1);
    DrawingControl DXDraw2(screen2, list2, profile.fields.draw2);
    DXDraw1.setUp();
    DXDraw2.setUp();
    testing::FakeClock clock;
    StimulusEngine running(profile, {DXDraw1, DXDraw2, list1, list2});
    FrameTimer timer(clock, [&running](int lagCount) { running.DXTimer1Timer(lagCount); });
    timer.setEnabled(
        running.ToggleRun(testing::movingDots(profile.switches.directionSet)).timerEnabled);
    const StimulusState start = running.state();

    constexpr int kTicks = 200;
    int ticks = 0;
    const long before = allocations;
    for (int i = 0; i < kTicks; ++i) {
        clock.advance(1);
        ticks += timer.poll() ? 1 : 0;
    }
    const long made = allocations - before;

    EXPECT_EQ(made, 0);
    ASSERT_EQ(ticks, kTicks);
    EXPECT_NE(running.state(), start) << "the dots did not move";
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const ExpectedDeliverable& deliverable : testing::kExpectedDeliverables) {
        for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565,
                                         PixelFormat::Rgb555, PixelFormat::X2r10g10b10}) {
            all.push_back({&deliverable, format});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FrameStepAllocations, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                             return std::string(info.param.deliverable->name) + "_" +
                                    depthName(info.param.format);
                         });

}  // namespace
}  // namespace bounce
