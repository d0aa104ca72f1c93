#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "display/frame_timer.h"

namespace bounce {

// How long the driver rests after a tick that took `spent`, on a display refreshed every
// `period`. A tick of a run presents both fields, each on its own vertical blank, and so
// takes at least a period; one that came back sooner drew nothing (a field could not be
// drawn), and the next one waits for the rest of the period instead of following at once.
std::chrono::milliseconds restAfterTick(std::chrono::steady_clock::duration spent,
                                        std::chrono::steady_clock::duration period);

// Drives a FrameTimer from the Qt event loop's idle time. While the timer wants polling, a
// zero-interval QTimer polls it each time the loop has handled what was queued, without
// sleeping; otherwise the loop blocks as usual and costs nothing.
//
// The driver notices by itself when the timer is switched on: on every pass of the event loop
// it asks the timer whether it wants polling, which is a check of two flags. A handler that
// enables the timer therefore gets its first poll as soon as the loop is idle after it, and
// needs to tell nobody.
//
// While the ticks draw nothing, it paces them at one per refresh period (restAfterTick), so
// that a run whose fields cannot be drawn does not keep a processor busy with nothing.
//
// It also tells the timer when the program becomes active or inactive, and when a modal dialog
// opens or closes, which keeps it from ticking meanwhile: Qt runs such a dialog in a nested
// event loop in which timers go on firing, but no frame is to be drawn behind a modal colour
// dialog. The timer counts both pauses for the run's summary.
class FrameTimerDriver : public QObject {
    Q_OBJECT

  public:
    explicit FrameTimerDriver(FrameTimer& timer, QObject* parent = nullptr);

    // Whether the idle polling currently runs.
    bool polling() const { return idle_.isActive(); }

    // A window of the program that Qt does not know of (the fields' own window on a Wayland
    // compositor) became, or stopped being, the one the desktop's input goes to. The program
    // is active while that window or one of Qt's is.
    void setOtherWindowActive(bool active);

  private:
    void tellApplicationActive();

    void resumeIfWanted();
    void pollOnce();
    bool mayPoll();

    FrameTimer& timer_;
    QTimer idle_;
    bool otherWindowActive_ = false;
};

}  // namespace bounce
