// One whole frame step (the frame timer's handler) of each deliverable, on 32- and 16-bit
// surfaces with the deliverable's real picture lists, presenting to an output that does
// nothing: two drawability checks, four draws and two presents per step. Both sides move a dot
// over the random field, the choices that draw the most. Processor time is that of the whole
// process. That a step allocates nothing is held by
// tests/unit/engine_frame_step_allocation_test.cpp.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "display/drawing_control.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "null_output.h"
#include "profiles/deliverables.h"
#include "profiles/picture_lists.h"

namespace bounce {
namespace {

void frameStep(benchmark::State& state, const BuildProfile* profile, PixelFormat format) {
    testing::NullOutput screen1(format);
    testing::NullOutput screen2(format);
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

// frameStep/bounce9_32bit and so on: every deliverable on both depths.
void registerFrameSteps() {
    const std::pair<const char*, PixelFormat> depths[] = {{"32bit", PixelFormat::Xrgb8888},
                                                          {"16bit", PixelFormat::Rgb565}};
    for (const auto& [depth, format] : depths) {
        for (const BuildProfile* profile : kDeliverables) {
            const std::string name =
                "frameStep/" + std::string(profile->version.name) + "_" + depth;
            benchmark::RegisterBenchmark(name.c_str(), frameStep, profile, format)
                ->MeasureProcessCPUTime();
        }
    }
}

}  // namespace
}  // namespace bounce

int main(int argc, char** argv) {
    bounce::registerFrameSteps();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
