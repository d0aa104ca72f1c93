#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/display_clock.h"
#include "display/drawing_control.h"
#include "display/field_backend.h"
#include "display/field_output.h"
#include "display/picture_list.h"
#include "display/present_log.h"
#include "display/present_options.h"
#include "display/projection_fields.h"
#include "display/qt/qt_field_window.h"
#include "display/stimulus_fields.h"
#include "realtime/realtime_run.h"
#include "realtime/realtime_scheduling.h"

class QScreen;
class QScrollArea;

namespace bounce {

// Whether the mouse pointer is drawn over the projection window.
enum class Pointer { Shown, Hidden };

// The projection window: a maximised black window holding the two stimulus fields, DXDraw1
// on the left and DXDraw2 on the right, each with its own picture list. Everything it shows
// comes from the drawing controls; the window itself only keeps its client area black. The
// controls stand where `fields` puts them at start-up, and both lists start as its pictures.
// The fields reach the screen through a display server's side of them (FieldBackend). The
// window opens on `monitor` where one is given, on the desktop's choice of screen otherwise.
class TProjektionsfenster : public QWidget {
    Q_OBJECT

  public:
    explicit TProjektionsfenster(const ProjectionFields& fields, const PresentOptions& options = {},
                                 QScreen* monitor = nullptr, QWidget* parent = nullptr);
    ~TProjektionsfenster() override;

    DrawingControl& DXDraw1() { return DXDraw1_; }
    DrawingControl& DXDraw2() { return DXDraw2_; }
    PictureList& DXImageList1() { return DXImageList1_; }
    PictureList& DXImageList2() { return DXImageList2_; }
    // Both fields with their picture lists, for the engine and the calibration.
    StimulusFields fields() { return {DXDraw1_, DXDraw2_, DXImageList1_, DXImageList2_}; }

    // Every present of both fields, and how they reach the screen.
    const PresentLog& presentLog() const { return backend_->log(); }
    // The display under the window and the clock that paced the current run.
    const RunClock& runClock() const { return backend_->runClock(); }
    // Whether the server reads both fields from shared memory.
    bool sharedMemory() const { return backend_->sharedMemory(); }

    // A run starts: the clock that paces it is chosen for the display under the window, its
    // timing is counted afresh, the presenting thread runs at real-time priority where
    // allowed, and the mouse pointer is no longer drawn over the window and its fields.
    void startTimedRun();
    // The run goes on after its frame timer paused: the next present aims afresh
    // (PresentTimeline::nextTarget).
    void resumeTimedRun();
    // The run has stopped: ordinary priority again, the pointer shows again so that the
    // operator finds it, and one line on how it kept its timing.
    std::string endTimedRun();
    // The same where the display is lost: the pointer is left as it is, since Qt would have to
    // ask the lost display for that, and Qt on Wayland ends the process when it finds the
    // compositor gone.
    std::string endTimedRunWithoutDisplay();
    // The real-time scheduling the last run had.
    const RealtimeScheduling& realtimeScheduling() const { return realtime_.scheduling(); }

    // Shows the window maximised and sets up both drawing controls, as the window does when
    // it first comes on the screen at start-up. A control whose set-up fails stays not set up,
    // and the other one works on; `onFailure` hears why (setUpText words it for the operator)
    // before the next control is set up.
    using SetUpFailureHandler = std::function<void(const SetUpError& error)>;
    void showMaximisedAndSetUp(const SetUpFailureHandler& onFailure = {});

    // Whether the fields lie in a window of their own on the compositor rather than in this
    // widget, which then never shows.
    bool hasOwnWindow() const { return backend_->hasOwnWindow(); }

    // Keeps `form`, one of the operator's windows, in front of this one whatever the operator
    // clicks: the window manager is told that it belongs to this window, as a dialog does.
    // Nothing where the fields lie in a window of their own, on a connection the forms do not
    // share. Call before the form first shows.
    void keepInFront(QWidget& form);
    // The descriptor of that window's connection, or -1 where the fields have none of their own.
    int ownWindowDescriptor() const { return backend_->eventDescriptor(); }

  signals:
    // The fields' own window became, or stopped being, the one the desktop's input goes to.
    void ownWindowActiveChanged(bool active);
    // A key was typed in the fields' own window, which has the keyboard after a click on it:
    // the forms are to take it as typed to them.
    void keyTypedOnOwnWindow(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // The connection to the compositor that shows the fields' own window broke; sent once.
    void displayLost();
    // A tiling window manager tiled the window, which now covers its screen full-screen.
    void filledScreen();

  protected:
    // Closing through the frame only hides the window; the program goes on.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The window tests look inside through a seam of their own
    // (tests/window/support/projection_window_seam.h).
    friend class ProjectionWindowSeam;

    void setPointer(Pointer pointer);
    // A tiling window manager (sway) tiles the window, a title bar and border around it,
    // rather than maximising it as asked: it then covers its screen, full-screen.
    void fillScreenWhereTiled();
    NativeWindow nativeWindow();
    void watchOwnWindow();
    // Hands on what the fields' own window has to say: its keys, and whether it is active.
    void followOwnWindow();
    void followScreen(QScreen& screen);
    // Puts the window back on the monitor it was asked to open on, where it is off it while
    // the monitor is there.
    void keepOnMonitor();

    PictureList DXImageList1_;
    PictureList DXImageList2_;
    const bool realtimeRuns_;
    RealtimeRun realtime_;
    QScrollArea* scrollArea_;
    QWidget* documentArea_;
    QtFieldWindow window1_;
    QtFieldWindow window2_;
    std::unique_ptr<FieldBackend> backend_;
    DrawingControl DXDraw1_;
    DrawingControl DXDraw2_;
    bool ownWindowActive_ = false;
    // The monitor the window was asked to open on; empty where the desktop chose.
    QString monitorName_;
    // Where keepOnMonitor last sent the window, until it is there.
    QRect sentTo_;
};

}  // namespace bounce
