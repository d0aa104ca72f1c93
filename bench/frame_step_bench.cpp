// One whole frame step (the frame timer's handler) of each deliverable, on 32- and 16-bit
// surfaces with the deliverable's real picture lists, presenting to a screen that does
// nothing: two drawability checks, four draws and two presents per step. Both sides move a dot
// over the random field, the choices that draw the most. Processor time is that of the whole
// process. That a step allocates nothing is held by
// tests/unit/engine_frame_step_allocation_test.cpp.
#include <benchmark/benchmark.h>

#include "display/drawing_control.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "null_screen.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "profiles/picture_lists.h"

namespace bounce {
namespace {

void frameStep(benchmark::State& state, const BuildProfile* profile, PixelFormat format) {
    testing::NullScreen screen1(format);
    testing::NullScreen screen2(format);
    PictureList list1 = makePictureList(profile->fields);
    PictureList list2 = makePictureList(profile->fields);
    DrawingControl draw1(screen1, list1, profile->fields.draw1);
    DrawingControl draw2(screen2, list2, profile->fields.draw2);
    draw1.setUp();
    draw2.setUp();
    StimulusEngine engine(*profile, {draw1, draw2, list1, list2});
    engine.ToggleRun(testing::movingDots(profile->switches.directionSet));
    const StimulusState start = engine.state();

    for (auto _ : state) {
        engine.DXTimer1Timer(1);
    }
    // A step that found a field not drawable would return at once and time nothing.
    if (engine.state() == start) {
        state.SkipWithError("the dots did not move: no frame step was drawn");
    }
}

BENCHMARK_CAPTURE(frameStep, bounce9_32bit, &bounce9Profile, PixelFormat::Xrgb8888)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bounce15_32bit, &bounce15Profile, PixelFormat::Xrgb8888)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bounce3_32bit, &bounce3Profile, PixelFormat::Xrgb8888)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bouncewide_32bit, &bouncewideProfile, PixelFormat::Xrgb8888)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bounce9_16bit, &bounce9Profile, PixelFormat::Rgb565)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bounce15_16bit, &bounce15Profile, PixelFormat::Rgb565)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bounce3_16bit, &bounce3Profile, PixelFormat::Rgb565)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(frameStep, bouncewide_16bit, &bouncewideProfile, PixelFormat::Rgb565)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace bounce

BENCHMARK_MAIN();
