// bounce-timing: a display sync test with a program's own fields. It opens the projection
// window of the named program, runs frame steps through the same engine and present path as
// the program, and reports how the presents met the display's blanks.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/before_qt.h"
#include "app/display_loss.h"
#include "app/error_box.h"
#include "app/set_up_texts.h"
#include "display/frame_timer.h"
#include "display/qt/frame_timer_driver.h"
#include "display/qt/projection_window.h"
#include "display/steady_clock.h"
#include "display/timing_report.h"
#include "engine/stimulus_engine.h"
#include "profiles/projection_fields.h"
#include "timing/exit_codes.h"
#include "timing/timing_arguments.h"
#include "timing/timing_choices.h"
#include "timing/timing_outcome.h"
#include "timing/wayland_run.h"

namespace {

// The test on the X server through the projection window of the programs.
int runXTest(const bounce::TimingArguments& arguments, char* programName) {
    using namespace bounce;
    const BuildProfile& profile = *arguments.profile;
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    watchDisplayConnection();

    TProjektionsfenster window(projectionFields(profile.fields), {.method = arguments.method});
    // As in the programs, a field that cannot be set up is shown in an error box at once.
    window.showMaximisedAndSetUp([&window](const SetUpError& error) {
        showErrorBox(&window, QString::fromUtf8(setUpText(error)));
    });
    if (!window.DXDraw1().isSetUp() || !window.DXDraw2().isSetUp()) {
        std::fprintf(stderr, "bounce-timing: the fields of %.*s could not be set up\n",
                     static_cast<int>(profile.version.name.size()), profile.version.name.data());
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

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto parsed = bounce::parseTimingArguments(arguments, error);
    if (!parsed) {
        std::fprintf(stderr, "bounce-timing: %s\n%s\n", error.c_str(),
                     bounce::timingUsage().c_str());
        return bounce::kExitUsage;
    }
    if (parsed->displayServer == bounce::DisplayServer::Wayland) {
        return bounce::runWaylandTest(*parsed);
    }
    if (!bounce::prepareForQt("bounce-timing", bounce::kExitCannotRun)) {
        return bounce::kExitCannotRun;
    }
    return runXTest(*parsed, argv[0]);
}
