#pragma once

#include "ui/alert_sound.h"

namespace bounce::testing {

// Counts the alert sounds asked for, and makes none.
class RecordingAlertSound : public AlertSound {
  public:
    void play() override { ++requests; }

    int requests = 0;
};

}  // namespace bounce::testing
