#pragma once

#include <functional>
#include <stdexcept>

#include "record/arguments.h"

namespace bounce::record {

// The recording was stopped from outside before it was complete.
class Stopped : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs the engine of the settings' deliverable as a click of Start and `steps` timer ticks
// do, with the deliverable's own pictures and field places and a screen that never waits, and
// writes what the screen shows: one PNG per frame step after its presents, the positions
// after every step, and optionally a video of every display period. `stopRequested` is asked
// before every step. Throws OutputError, Stopped or std::runtime_error; nothing written is
// left behind then.
void record(const Settings& settings, const std::function<bool()>& stopRequested);

}  // namespace bounce::record
