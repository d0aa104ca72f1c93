#include "app/application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <span>

#include "app/before_qt.h"
#include "app/command_line.h"
#include "app/desktop_bell.h"
#include "app/desktop_scale.h"
#include "app/display_loss.h"
#include "app/error_box.h"
#include "app/german_texts.h"
#include "app/projection_window_start.h"
#include "app/run_stop_line.h"
#include "app/tarvo_application.h"
#include "app/termination_signals.h"
#include "app/unknown_monitor.h"
#include "app/wayland_texts.h"
#include "display/backends/display_server_choice.h"
#include "display/qt/monitor_screen.h"
#include "display/qt/projection_window.h"
#include "display/steady_clock.h"
#include "engine/stimulus_engine.h"
#include "profiles/profile_fields.h"
#include "ui/calibration_dialog.h"
#include "ui/colour_dialog.h"
#include "ui/form5.h"
#include "ui/form_layout.h"
#include "ui/form_scale.h"
#include "ui/hauptformular.h"
#include "ui/ok_bottom_dlg.h"
#include "ui/operator_screen.h"
#include "ui/typed_to_forms.h"

namespace bounce {

namespace {

constexpr int kEnded = 0;
constexpr int kCannotShow = 1;

// The desktop's scale for the forms on `screen`.
// The desktop's scale for the forms on `screen`, where they can take it; 1 otherwise, said in
// one line, so that no setting leaves the operator a panel too small to read or too large for
// the monitor.
double formScaleOn(const ScaleSettings& settings, QScreen* screen, std::string_view program,
                   const FormLayout& panel) {
    if (screen == nullptr) {
        return 1.0;
    }
    const QByteArray name = screen->name().toUtf8();
    const double scale = desktopScale(
        settings, {.name = std::string_view(name.constData(), name.size()),
                   .index = static_cast<int>(QGuiApplication::screens().indexOf(screen)),
                   .logicalDpi = screen->logicalDotsPerInch()});
    const QRect room = screen->availableGeometry();
    if (formsFitAt(scale, panel.clientWidth, panel.clientHeight, room.width(), room.height())) {
        return scale;
    }
    std::fprintf(stderr,
                 "%.*s: die Skalierung %s der Arbeitsfläche wird nicht genommen: sie muss "
                 "zwischen %s und %s liegen, und das Bedienfeld muss auf seinen Monitor passen; "
                 "die Formulare bleiben in ihrer eigenen Größe.\n",
                 static_cast<int>(program.size()), program.data(), scaleText(scale).c_str(),
                 scaleText(kLeastFormScale).c_str(), scaleText(kMostFormScale).c_str());
    return 1.0;
}

// Tells the window manager that `dialog` belongs to `owner` (WM_TRANSIENT_FOR on X), as Qt
// says of a dialog with a parent; the dialog's window type and frame stay as they are.
void belongsTo(QWidget& dialog, QWidget& owner) {
    dialog.winId();
    owner.winId();
    dialog.windowHandle()->setTransientParent(owner.windowHandle());
}

void sayWhy(std::string_view program, const std::string& reason) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 reason.c_str());
}

// The fields' own window on a Wayland compositor counts as one of the program's windows for
// the frame timer, its keys are the forms', and a broken connection to the compositor ends the
// program as a lost X display does.
void followOwnWindow(TProjektionsfenster& projektionsfenster, THauptformular& hauptformular) {
    QObject::connect(&projektionsfenster, &TProjektionsfenster::ownWindowActiveChanged,
                     &hauptformular, &THauptformular::setProjectionWindowActive);
    // A click on the fields' window gives it the keyboard, which a window on Wayland cannot
    // decline: its keys go to the forms, so that the run can still be stopped with them.
    auto* keys = new TypedToForms(hauptformular);
    QObject::connect(&projektionsfenster, &TProjektionsfenster::keyTypedOnOwnWindow, keys,
                     &TypedToForms::type);
    QObject::connect(&projektionsfenster, &TProjektionsfenster::displayLost, &projektionsfenster,
                     [] { endForLostDisplay(waylandLostText()); });
}

// While the fields' own connection to the compositor stands, Qt's report of a lost compositor
// is recognised by it.
class WatchedFieldsConnection {
  public:
    explicit WatchedFieldsConnection(int descriptor) { watchFieldsConnection(descriptor); }
    ~WatchedFieldsConnection() { watchFieldsConnection(-1); }
    WatchedFieldsConnection(const WatchedFieldsConnection&) = delete;
    WatchedFieldsConnection& operator=(const WatchedFieldsConnection&) = delete;
};

}  // namespace

int runApplication(int argc, char** argv, const BuildProfile& profile) {
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    const CommandLine commandLine = readCommandLine(arguments, profile, stdout, stderr);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    const std::string_view program = profile.version.name;
    // Read before Qt is kept from scaling: the forms take the desktop's scale themselves.
    const ScaleSettings scaleSettings = readScaleSettings();
    FieldsChoice choice;
    try {
        choice = chooseDisplayServer(commandLine.displayServer);
    } catch (const WaylandUnusableError& error) {
        sayWhy(program, waylandUnusableText(error));
        return kCannotShow;
    }
    const DisplayServer server = choice.server;
    if (!prepareForQt(program, kCannotShow, server)) {
        return kCannotShow;
    }

    // Qt sees the program's name only: none of its own options (-platform, -display,
    // -stylesheet, ...) can come from the user.
    int qtArgumentCount = 1;
    char* qtArguments[] = {argv[0], nullptr};
    TarvoApplication application(qtArgumentCount, qtArguments);
    watchDisplayConnection();
    useGermanTexts(application);
    keepQtSettingsToThisRun();
    TerminationSignals terminationSignals;
    // The monitor is looked for before any form shows, so that a wrong name ends the program
    // before the subject sees anything of it.
    QScreen* monitor = nullptr;
    // On Wayland the fields' own window finds its output by name itself.
    if (commandLine.monitor && server == DisplayServer::X11) {
        monitor = screenNamed(*commandLine.monitor);
        if (monitor == nullptr) {
            std::fprintf(stderr, "%s\n", unknownMonitorLine(program, *commandLine.monitor).c_str());
            return kUsageError;
        }
    }
    // The panel and the dialogs keep off the subject's monitor where there is another.
    setOperatorScreen(operatorScreenBeside(monitor));
    setFormScale(formScaleOn(scaleSettings, operatorScreen(), program, profile.forms.panel));
    const std::unique_ptr<AlertSound> bell = makeDesktopBell();

    SteadyMillisecondClock clock;
    try {
        // Created in this order and destroyed in the reverse one when the loop has ended. Each
        // form gets by reference what it needs of those made before it; the panel, made first,
        // is attached to the later ones at the end.
        THauptformular hauptformular(profile, clock, *bell);

        PresentOptions options;
        options.server = server;
        options.fallback = choice.fallback;
        options.missingInterface = choice.missingInterface;
        options.xwaylandFallback = !choice.waylandForced;
        if (server == DisplayServer::Wayland && commandLine.monitor) {
            options.waylandOutput = *commandLine.monitor;
        }
        TProjektionsfenster projektionsfenster(projectionFields(profile.fields), options, monitor);
        const WatchedFieldsConnection watchedFields(projektionsfenster.ownWindowDescriptor());
        if (projektionsfenster.hasOwnWindow()) {
            followOwnWindow(projektionsfenster, hauptformular);
        }
        showProjectionWindow(projektionsfenster);

        StimulusEngine engine(profile, projektionsfenster.fields());
        hauptformular.DXTimer1.setOnTimer(
            [&engine](int lagCount) { engine.DXTimer1Timer(lagCount); });
        hauptformular.DXTimer1.setOnResume(
            [&projektionsfenster] { projektionsfenster.resumeTimedRun(); });
        // A run's timing is counted from its start; when it ends, however it does, whoever
        // started the program reads in one line whether the run kept its timing.
        RunStopLine stopLine(projektionsfenster, hauptformular.DXTimer1);
        QObject::connect(
            &hauptformular, &THauptformular::runChanged, &projektionsfenster,
            [&stopLine](bool running) { running ? stopLine.runStarted() : stopLine.runEnded(); });

        TOKBottomDlg okBottomDlg(profile, hauptformular);

        TMonitoreichen monitoreichen(projektionsfenster.fields());

        std::optional<TForm5> form5;
        if (profile.switches.hasEmptyForm) {
            form5.emplace();
        }

        hauptformular.attach(okBottomDlg, monitoreichen, engine);
        // The operator's windows stay in front of the projection window, so that a click on it
        // never hides the panel that stops a run. Where a tiling window manager has the
        // projection window cover its screen, it shows nothing in front but what belongs to it
        // (sway): the dialogs then belong to the panel, which they are opened from.
        projektionsfenster.keepInFront(hauptformular);
        const auto dialogsBelongToThePanel = [&okBottomDlg, &monitoreichen, &hauptformular] {
            belongsTo(okBottomDlg, hauptformular);
            belongsTo(monitoreichen, hauptformular);
        };
        QObject::connect(&projektionsfenster, &TProjektionsfenster::filledScreen,
                         &projektionsfenster, dialogsBelongToThePanel);
        // It may have been tiled, and so filled its screen, while it was being shown.
        if (projektionsfenster.isFullScreen()) {
            dialogsBelongToThePanel();
        }
        if (form5) {
            projektionsfenster.keepInFront(*form5);
        }
        // A signal during start-up ended no more than the loop of an error box, if one was
        // open; the program ends now as it would have from the panel, which never shows.
        if (terminationSignals.anyArrived()) {
            return kEnded;
        }
        bringToFront(hauptformular);
        const int exitCode = TarvoApplication::exec();
        // The program ends during a run: that ends the run, too.
        stopLine.runEnded();
        return exitCode;
    } catch (const WaylandUnusableError& error) {
        if (error.reason() == WaylandUnusable::UnknownOutput) {
            std::fprintf(stderr, "%s\n",
                         unknownMonitorLine(program, *commandLine.monitor, error.detail()).c_str());
            return kUsageError;
        }
        // The compositor went away, or changed, between the choice and the window.
        sayWhy(program, waylandUnusableText(error));
        return kCannotShow;
    } catch (const std::exception& error) {
        // A form that cannot be made ends the program, after saying why.
        showErrorBox(nullptr, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

}  // namespace bounce
