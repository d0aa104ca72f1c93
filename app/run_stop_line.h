#pragma once

#include <string>

#include "display/frame_timer.h"

namespace bounce {

class TProjektionsfenster;

// The one line on how a run kept its timing, written to standard error whenever a run ends,
// for whoever started the program (a lab's script, say):
//
//   run: 1800 frame steps, 3602 presents, 0 late, 60.00 Hz, present, paused 3.2 s: another program
//   was active
//
// A run ends by "&Stopp", by "&Eigenschaften" during it, by the program's end during it
// ("Programm beenden", a termination signal) and by the loss of the X display, after which
// the line is written as far as standard error still takes it. The pause clause comes only
// for a run that paused (pause_report.h). Numbers are written the same in every locale.
class RunStopLine {
  public:
    RunStopLine(TProjektionsfenster& projektionsfenster, const FrameTimer& timer);
    ~RunStopLine();
    RunStopLine(const RunStopLine&) = delete;
    RunStopLine& operator=(const RunStopLine&) = delete;

    // A run started: its timing is counted from now.
    void runStarted();
    // The run ended, however it did: its line is written, once. Without a run, nothing.
    void runEnded();

  private:
    // The same for a run that the loss of the display ended, whose line needs nothing of it.
    void runEndedWithoutDisplay();
    void write(const std::string& line);

    TProjektionsfenster& projektionsfenster_;
    const FrameTimer& timer_;
    bool running_ = false;
};

}  // namespace bounce
