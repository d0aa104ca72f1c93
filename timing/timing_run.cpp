#include "timing/timing_run.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/before_qt.h"
#include "app/display_loss.h"
#include "app/set_up_texts.h"
#include "app/termination_signals.h"
#include "app/unknown_monitor.h"
#include "app/wayland_texts.h"
#include "display/frame_timer.h"
#include "display/qt/frame_timer_driver.h"
#include "display/qt/monitor_screen.h"
#include "display/qt/projection_window.h"
#include "display/steady_clock.h"
#include "display/wayland/wayland_unusable.h"
#include "engine/stimulus_engine.h"
#include "profiles/profile_fields.h"
#include "timing/timing_choices.h"
#include "timing/timing_outcome.h"

namespace bounce {

namespace {

constexpr const char* kProgram = "bounce-timing";

void sayWhy(const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
}

// The projection window with its fields where the choice puts them; nothing, once the reason
// has been said, where they cannot be shown there, with the exit code in `exitCode`.
std::unique_ptr<TProjektionsfenster> openProjectionWindow(const TimingArguments& arguments,
                                                          const FieldsChoice& choice,
                                                          int& exitCode) {
    PresentOptions options;
    options.method = arguments.method;
    options.server = choice.server;
    options.fallback = choice.fallback;
    options.missingInterface = choice.missingInterface;
    options.xwaylandFallback = !choice.waylandForced;
    QScreen* monitor = nullptr;
    if (arguments.monitor) {
        if (choice.server == DisplayServer::Wayland) {
            // The fields' own window finds its output by name itself.
            options.waylandOutput = *arguments.monitor;
        } else if ((monitor = screenNamed(*arguments.monitor)) == nullptr) {
            std::fprintf(stderr, "%s\n", unknownMonitorLine(kProgram, *arguments.monitor).c_str());
            exitCode = kExitUsage;
            return nullptr;
        }
    }
    try {
        return std::make_unique<TProjektionsfenster>(projectionFields(arguments.profile->fields),
                                                     options, monitor);
    } catch (const WaylandUnusableError& error) {
        if (error.reason() == WaylandUnusable::UnknownOutput) {
            std::fprintf(stderr, "%s\n",
                         unknownMonitorLine(kProgram, *arguments.monitor, error.detail()).c_str());
            exitCode = kExitUsage;
        } else {
            sayWhy(waylandUnusableText(error));
            exitCode = kExitCannotRun;
        }
        return nullptr;
    }
}

int runOnDisplay(const TimingArguments& arguments, const FieldsChoice& choice, char* programName) {
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    watchDisplayConnection();
    // A test cut short by a signal still says what it measured up to then, and that it was cut
    // short, before it ends with the signal's code.
    TerminationSignals endingSignals;

    int exitCode = kExitCannotRun;
    const std::unique_ptr<TProjektionsfenster> window =
        openProjectionWindow(arguments, choice, exitCode);
    if (window == nullptr) {
        return exitCode;
    }
    // A compositor that goes away ends the test at once, as a lost X server does.
    watchFieldsConnection(window->ownWindowDescriptor());
    QObject::connect(window.get(), &TProjektionsfenster::displayLost, window.get(),
                     [] { endForLostDisplay(waylandLostText()); });
    // Unlike the programs, no box shows why a field failed: a script runs the test, and nobody
    // may be there to close a box. The first reason is the one that stopped the test.
    std::optional<std::string> failure;
    window->showMaximisedAndSetUp([&failure](const SetUpError& error) {
        if (!failure) {
            failure = setUpText(error);
        }
    });
    if (failure) {
        sayWhy(*failure);
        return kExitCannotRun;
    }
    StimulusEngine engine(*arguments.profile, window->fields());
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
    timer.setOnResume([&window] { window->resumeTimedRun(); });
    FrameTimerDriver driver(timer);

    // The clicks of "&Start" and "&Stopp", shown as the panel shows them.
    OperatorChoices choices = timingChoices();
    const PanelChange started = engine.ToggleRun(choices);
    choices.startButtonCaption = started.startButtonCaption;
    timer.setEnabled(started.timerEnabled);
    window->startTimedRun();
    QApplication::exec();
    // The figures of the frame steps alone, before the stop presents once more.
    const RunTiming run = window->presentLog().run();
    const RunPauses pauses = timer.pauses();
    timer.setEnabled(engine.ToggleRun(choices).timerEnabled);
    window->endTimedRun();
    watchFieldsConnection(-1);

    const int reported = reportOutcome(arguments, {.run = run,
                                                   .clock = window->runClock(),
                                                   .sharedMemory = window->sharedMemory(),
                                                   .pauses = pauses,
                                                   .realtime = window->realtimeScheduling()});
    if (!endingSignals.anyArrived()) {
        return reported;
    }
    const char* name = sigabbrev_np(endingSignals.lastArrived());
    std::fprintf(stderr, "bounce-timing: SIG%s ended the test after %llu of %d frame steps\n",
                 name != nullptr ? name : "?", static_cast<unsigned long long>(run.steps),
                 arguments.steps);
    return 128 + endingSignals.lastArrived();
}

}  // namespace

int runTimingTest(const TimingArguments& arguments, const FieldsChoice& choice, char* programName) {
    if (!prepareForQt(kProgram, kExitCannotRun, choice.server)) {
        return kExitCannotRun;
    }
    return runOnDisplay(arguments, choice, programName);
}

}  // namespace bounce
