#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/field_output.h"
#include "display/surface.h"

namespace bounce::testing {

// An output that keeps a copy of every image that reaches it, with how it was asked for,
// and that can be told to fail its set-up or to lose its connection.
class RecordingOutput : public FieldOutput {
  public:
    struct Shown {
        Surface image;
        PresentTiming timing;
    };

    explicit RecordingOutput(PixelFormat format = PixelFormat::Xrgb8888) : format_(format) {}

    void connect(int width, int height) override {
        if (setUpFailure) {
            throw SetUpError(*setUpFailure);
        }
        connectedWidth = width;
        connectedHeight = height;
        connected = true;
    }
    PixelFormat pixelFormat() const override { return format_; }
    bool isLost() const override { return lost; }
    bool restore() override {
        ++restoreAttempts;
        if (restoreFails) {
            return false;
        }
        lost = false;
        return true;
    }
    void present(const Surface& surface, PresentTiming timing) override {
        shown.push_back({surface, timing});
        if (journal != nullptr) {
            journal->push_back("present " + name);
        }
    }
    void moveTo(int newLeft, int newTop) override {
        left = newLeft;
        top = newTop;
    }

    // The display now has another pixel format, as after a change of the desktop's depth.
    void changeFormat(PixelFormat format) { format_ = format; }

    // Where presents of several outputs are written in the order they happen.
    std::string name;
    std::vector<std::string>* journal = nullptr;

    std::optional<SetUpFailure> setUpFailure;
    bool connected = false;
    int connectedWidth = 0;
    int connectedHeight = 0;
    bool lost = false;
    bool restoreFails = false;
    int restoreAttempts = 0;
    int left = 0;
    int top = 0;
    std::vector<Shown> shown;

  private:
    PixelFormat format_;
};

}  // namespace bounce::testing
