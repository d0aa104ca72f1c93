#include "timing/wayland_run.h"

#include <cstdio>
#include <memory>

#include "app/set_up_texts.h"
#include "app/wayland_texts.h"
#include "display/drawing_control.h"
#include "display/frame_timer.h"
#include "display/picture_list.h"
#include "display/steady_clock.h"
#include "display/wayland/wayland_field_backend.h"
#include "engine/stimulus_engine.h"
#include "profiles/projection_fields.h"
#include "realtime/realtime_run.h"
#include "timing/exit_codes.h"
#include "timing/timing_choices.h"
#include "timing/timing_outcome.h"

namespace bounce {

namespace {

void sayWhy(const std::string& reason) {
    std::fprintf(stderr, "bounce-timing: %s\n", reason.c_str());
}

}  // namespace

int runWaylandTest(const TimingArguments& arguments) {
    const BuildProfile& profile = *arguments.profile;
    std::unique_ptr<FieldBackend> backend;
    try {
        PresentOptions options;
        options.waylandOutput = arguments.monitor.value_or("");
        backend = makeWaylandFieldBackend(options);
    } catch (const WaylandUnusableError& error) {
        if (error.reason() == WaylandUnusable::UnknownOutput) {
            std::fprintf(stderr, "bounce-timing: there is no monitor \"%s\"; there are: %s\n",
                         arguments.monitor->c_str(), error.detail().c_str());
            return kExitUsage;
        }
        sayWhy(waylandUnusableText(error));
        return kExitCannotRun;
    }
    const ProjectionFields fields = projectionFields(profile.fields);
    PictureList pictures1(fields.pictures);
    PictureList pictures2(fields.pictures);
    DrawingControl draw1(backend->output(Field::Left), pictures1, fields.draw1);
    DrawingControl draw2(backend->output(Field::Right), pictures2, fields.draw2);
    // The fields stand at their places before they first show, as in the projection window.
    backend->output(Field::Left).moveTo(fields.draw1.left, fields.draw1.top);
    backend->output(Field::Right).moveTo(fields.draw2.left, fields.draw2.top);
    try {
        draw1.setUp();
        draw2.setUp();
    } catch (const SetUpError& error) {
        sayWhy(setUpText(error));
        return kExitCannotRun;
    }

    StimulusEngine engine(profile, {draw1, draw2, pictures1, pictures2});
    SteadyMillisecondClock clock;
    int steps = 0;
    FrameTimer timer(clock, [&](int lagCount) {
        engine.DXTimer1Timer(lagCount);
        ++steps;
    });
    timer.setInterval(1);
    timer.setActiveOnly(false);
    timer.setOnResume([&backend] { backend->resumeRun(); });

    // The clicks of "&Start" and "&Stopp", shown as the panel shows them.
    OperatorChoices choices = timingChoices();
    const PanelChange started = engine.ToggleRun(choices);
    choices.startButtonCaption = started.startButtonCaption;
    timer.setEnabled(started.timerEnabled);
    backend->startRun(NativeWindow{});
    RealtimeRun realtime;
    realtime.begin();
    // Each frame step waits for the feedback on both presents, so polling costs no more than
    // the refreshes take. Once the compositor has gone, nothing is shown any more.
    const auto lost = [&backend] { return backend->output(Field::Left).isLost(); };
    while (steps < arguments.steps && timer.enabled() && !lost()) {
        timer.poll();
    }
    realtime.end();
    if (lost()) {
        sayWhy(waylandLostText());
        return kExitCannotRun;
    }
    // The figures of the frame steps alone, before the stop presents once more.
    const RunTiming run = backend->log().run();
    const RunPauses pauses = timer.pauses();
    timer.setEnabled(engine.ToggleRun(choices).timerEnabled);
    backend->endRun();
    const TimingOutcome outcome{.run = run,
                                .clock = backend->runClock(),
                                .sharedMemory = backend->sharedMemory(),
                                .pauses = pauses,
                                .realtime = realtime.scheduling()};
    return reportOutcome(arguments, outcome);
}

}  // namespace bounce
