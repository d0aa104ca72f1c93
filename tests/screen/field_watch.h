#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "screen_pacing.h"
#include "xvfb_screen_file.h"

namespace bounce::screen {

// A rectangle on the screen, in pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Watches the pixels of the two stimulus fields in Xvfb's screen file from a thread of its own,
// from construction to stop(), and notes when each field changes. It looks every 200 µs, a
// small part of a blank, and at real-time priority where the process may have it, so that a
// machine busy with other work delays its looks as little as possible.
class FieldWatch {
  public:
    // The fields' places on the screen; the parts that lie under `covering` (the program's
    // other windows, whose own drawing is no change of a field) are not watched.
    FieldWatch(const XvfbScreenFile& screen, ScreenRect left, ScreenRect right,
               const std::vector<ScreenRect>& covering);
    ~FieldWatch();
    FieldWatch(const FieldWatch&) = delete;
    FieldWatch& operator=(const FieldWatch&) = delete;

    // The changes seen so far, in the order seen.
    std::vector<FieldChange> seenSoFar();
    // Stops looking and hands over the changes seen, in the order seen.
    std::vector<FieldChange> stop();

  private:
    // A run of pixels of one row, from `left` up to `right`.
    struct Span {
        int y;
        int left;
        int right;
    };

    struct Watched {
        Field field;
        std::vector<Span> spans;
        std::vector<std::byte> lastSeen;
    };

    Watched watched(Field field, ScreenRect place, const std::vector<ScreenRect>& covering) const;
    // Compares the field with what it showed at the last look, and takes in what it shows now.
    bool changed(Watched& watched) const;
    void look();

    const XvfbScreenFile& screen_;
    std::vector<Watched> fields_;
    std::mutex mutex_;
    std::vector<FieldChange> seen_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace bounce::screen
