#pragma once

#include <string>
#include <vector>

#include "ui/alert_sound.h"

namespace bounce::testing {

// Counts the alert sounds asked for, and makes none. Where given a journal, it writes "beep"
// there, among what the recording screens write.
class RecordingAlertSound : public AlertSound {
  public:
    void play() override {
        ++requests;
        if (journal != nullptr) {
            journal->push_back("beep");
        }
    }

    int requests = 0;
    std::vector<std::string>* journal = nullptr;
};

}  // namespace bounce::testing
