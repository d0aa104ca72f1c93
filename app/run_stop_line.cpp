/*
 * Brackets a run between its start and its end, and joins the projection window's timing with the
 * timer's pauses into one line. The ordinary end and the end by display loss, which comes in
 * through the last-words callback, share the flag running_: whichever comes first clears it and
 * writes, and the other finds no run.
 */
#include "app/run_stop_line.h"

#include <cstdio>
#include <string>

#include "app/display_loss.h"
#include "display/pause_report.h"
#include "display/qt/projection_window.h"

namespace bounce {

RunStopLine::RunStopLine(TProjektionsfenster& projektionsfenster, const FrameTimer& timer)
    : projektionsfenster_(projektionsfenster), timer_(timer) {
    // The callback keeps this object's address, so the destructor has to take it back. There is a
    // single slot: a second object would replace this one's callback.
    setLastWordsWithoutDisplay([this] { runEndedWithoutDisplay(); });
}

RunStopLine::~RunStopLine() {
    setLastWordsWithoutDisplay(nullptr);
}

void RunStopLine::runStarted() {
    running_ = true;
    projektionsfenster_.startTimedRun();
}

void RunStopLine::runEnded() {
    if (!running_) {
        return;
    }
    running_ = false;
    write(projektionsfenster_.endTimedRun());
}

void RunStopLine::runEndedWithoutDisplay() {
    if (!running_) {
        return;
    }
    running_ = false;
    write(projektionsfenster_.endTimedRunWithoutDisplay());
}

void RunStopLine::write(const std::string& line) {
    const std::string said = line + pauseClause(timer_.pauses());
    std::fprintf(stderr, "%s\n", said.c_str());
    std::fflush(stderr);
}

}  // namespace bounce
