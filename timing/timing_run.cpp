#include "timing/timing_run.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "app/before_qt.h"
#include "app/display_loss.h"
#include "display/frame_timer.h"
#include "display/qt/frame_timer_driver.h"
#include "display/qt/monitor_screen.h"
#include "display/qt/projection_window.h"
#include "display/steady_clock.h"
#include "engine/stimulus_engine.h"
#include "profiles/projection_fields.h"
#include "timing/set_up_reason.h"
#include "timing/timing_choices.h"
#include "timing/timing_outcome.h"

namespace bounce {

namespace {

int runOnDisplay(const TimingArguments& arguments, char* programName) {
    const BuildProfile& profile = *arguments.profile;
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    watchDisplayConnection();

    QScreen* monitor = nullptr;
    if (arguments.monitor) {
        monitor = screenNamed(*arguments.monitor);
        if (monitor == nullptr) {
            std::fprintf(stderr, "bounce-timing: there is no monitor \"%s\"; there are: %s\n",
                         arguments.monitor->c_str(), monitorNames().c_str());
            return kExitUsage;
        }
    }
    TProjektionsfenster window(projectionFields(profile.fields), {.method = arguments.method},
                               monitor);
    // Unlike the programs, no box shows why a field failed: a script runs the test, and nobody
    // may be there to close a box. The first reason is the one that stopped the test.
    std::optional<std::string> failure;
    window.showMaximisedAndSetUp([&failure](const SetUpError& error) {
        if (!failure) {
            failure = setUpReason(error);
        }
    });
    if (failure) {
        std::fprintf(stderr, "bounce-timing: the fields of %.*s could not be set up: %s\n",
                     static_cast<int>(profile.version.name.size()), profile.version.name.data(),
                     failure->c_str());
        return kExitCannotRun;
    }
    StimulusEngine engine(profile, window.fields());
    SteadyMillisecondClock clock;
    int steps = 0;
    FrameTimer timer(clock, [&](int lagCount) {
        engine.DXTimer1Timer(lagCount);
        if (++steps == arguments.steps) {
            QApplication::exit();
        }
    });
    timer.setInterval(1);
    // The test measures the display, whichever window has the focus.
    timer.setActiveOnly(false);
    timer.setOnResume([&window] { window.resumeTimedRun(); });
    FrameTimerDriver driver(timer);

    // The clicks of "&Start" and "&Stopp", shown as the panel shows them.
    OperatorChoices choices = timingChoices();
    const PanelChange started = engine.ToggleRun(choices);
    choices.startButtonCaption = started.startButtonCaption;
    timer.setEnabled(started.timerEnabled);
    window.startTimedRun();
    QApplication::exec();
    // The figures of the frame steps alone, before the stop presents once more.
    const RunTiming run = window.presentLog().run();
    const RunPauses pauses = timer.pauses();
    timer.setEnabled(engine.ToggleRun(choices).timerEnabled);
    window.endTimedRun();

    return reportOutcome(arguments, {.run = run,
                                     .clock = window.runClock(),
                                     .sharedMemory = window.sharedMemory(),
                                     .pauses = pauses,
                                     .realtime = window.realtimeScheduling()});
}

}  // namespace

int runTimingTest(const TimingArguments& arguments, char* programName) {
    if (!prepareForQt("bounce-timing", kExitCannotRun, DisplayServer::X11)) {
        return kExitCannotRun;
    }
    return runOnDisplay(arguments, programName);
}

}  // namespace bounce
