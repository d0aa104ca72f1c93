#include "field_watch.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace bounce::screen {

namespace {

using std::chrono::nanoseconds;

// Every fourth row: the smallest object of the programs watched, bounce9's patch, is 9 pixels
// high and never leaves its field by more than one step of 5 pixels, so at least one watched
// row crosses it wherever it is, and reading a quarter of the rows keeps each look short.
constexpr int kRowStep = 4;
constexpr nanoseconds kBetweenLooks = std::chrono::microseconds(200);
// Above every other real-time thread of a test run, the display servers' (20) among them: on a
// machine where other servers draw at that priority, they would otherwise keep the watcher
// from looking for many milliseconds. A look holds a processor for a few tens of
// microseconds, which delays no copy of the watched server by a part of a blank that matters.
constexpr int kPriority = 30;

nanoseconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

FieldWatch::FieldWatch(const XvfbScreenFile& screen, ScreenRect left, ScreenRect right,
                       const std::vector<ScreenRect>& covering)
    : screen_(screen) {
    fields_.push_back(watched(Field::Left, left, covering));
    fields_.push_back(watched(Field::Right, right, covering));
    // Room for every change of a long run, so that no look waits for memory.
    seen_.reserve(1 << 14);
    thread_ = std::thread([this] { look(); });
}

FieldWatch::~FieldWatch() {
    stop();
}

std::vector<FieldChange> FieldWatch::seenSoFar() {
    const std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<FieldChange> FieldWatch::stop() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    return seenSoFar();
}

FieldWatch::Watched FieldWatch::watched(Field field, ScreenRect place,
                                        const std::vector<ScreenRect>& covering) const {
    Watched result{field, {}, {}};
    const int top = std::max(place.top, 0);
    const int bottom = std::min(place.top + place.height, screen_.height());
    for (int y = top; y < bottom; y += kRowStep) {
        // The row from the field's left edge to its right one, with the covered parts cut out.
        std::vector<Span> row{
            {y, std::max(place.left, 0), std::min(place.left + place.width, screen_.width())}};
        for (const ScreenRect& cover : covering) {
            if (y < cover.top || y >= cover.top + cover.height) {
                continue;
            }
            std::vector<Span> uncovered;
            for (const Span& span : row) {
                uncovered.push_back({y, span.left, std::min(span.right, cover.left)});
                uncovered.push_back({y, std::max(span.left, cover.left + cover.width), span.right});
            }
            std::erase_if(uncovered, [](const Span& span) { return span.left >= span.right; });
            row = uncovered;
        }
        result.spans.insert(result.spans.end(), row.begin(), row.end());
    }
    std::size_t bytes = 0;
    for (const Span& span : result.spans) {
        bytes += static_cast<std::size_t>(span.right - span.left) * screen_.bytesPerPixel();
    }
    result.lastSeen.resize(bytes);
    changed(result);
    return result;
}

bool FieldWatch::changed(Watched& watched) const {
    bool differs = false;
    std::byte* last = watched.lastSeen.data();
    for (const Span& span : watched.spans) {
        const std::size_t bytes =
            static_cast<std::size_t>(span.right - span.left) * screen_.bytesPerPixel();
        const std::byte* shown = screen_.pixels(span.left, span.y);
        if (std::memcmp(last, shown, bytes) != 0) {
            std::memcpy(last, shown, bytes);
            differs = true;
        }
        last += bytes;
    }
    return differs;
}

void FieldWatch::look() {
    sched_param parameters{};
    parameters.sched_priority = kPriority;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters);
    const timespec pause{0, kBetweenLooks.count()};
    nanoseconds lastLook = now();
    while (!stopping_) {
        const nanoseconds thisLook = now();
        for (Watched& field : fields_) {
            if (changed(field)) {
                const std::lock_guard lock(mutex_);
                seen_.push_back({field.field, lastLook, thisLook});
            }
        }
        lastLook = thisLook;
        nanosleep(&pause, nullptr);
    }
}

}  // namespace bounce::screen
